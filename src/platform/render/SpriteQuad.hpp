#pragma once
// A sprite's four corners in the world, through its object's full matrix.
#include "platform/base/Math.hpp"
#include "platform/render/Sprite.hpp"

#include <glm/mat4x4.hpp>

namespace platform {

struct SpriteQuad {
    // Top-left, top-right, bottom-right, bottom-left of the art as drawn unmirrored.
    Vec2 corners[4];
    Vec2 uvs[4];
};

// flipX / flipY mirror about the pivot in the sprite's own space, before the matrix.
SpriteQuad MakeSpriteQuad(const Sprite& sprite, bool flipX, bool flipY, const glm::mat4& world);

// How much the matrix enlarges the sprite (the larger of its x and y scales).
float MatrixScale(const glm::mat4& world);

} // namespace platform
