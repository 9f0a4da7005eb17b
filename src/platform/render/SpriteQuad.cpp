/*
 * Builds a sprite's four world-space corners with matching texture coordinates, and measures the
 * scale of a world matrix.
 */
#include "platform/render/SpriteQuad.hpp"

#include <algorithm>
#include <glm/geometric.hpp>

namespace platform {

SpriteQuad MakeSpriteQuad(const Sprite& sprite, bool flipX, bool flipY, const glm::mat4& world) {
    float left = -sprite.pivot.x * sprite.size.x;
    float right = (1 - sprite.pivot.x) * sprite.size.x;
    float bottom = -sprite.pivot.y * sprite.size.y;
    float top = (1 - sprite.pivot.y) * sprite.size.y;
    // Flipping mirrors about the pivot and leaves the texture coordinates alone: with pivot x 0.25
    // and width 2, edges -0.5 and 1.5 become 0.5 and -1.5.
    if (flipX) {
        left = -left;
        right = -right;
    }
    if (flipY) {
        bottom = -bottom;
        top = -top;
    }
    const Vec2 lo = sprite.UvMin();
    const Vec2 hi = sprite.UvMax();
    const Vec2 local[4] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
    SpriteQuad quad;
    // Texture v runs down, so the smaller v goes with the top corners.
    quad.uvs[0] = {lo.x, lo.y};
    quad.uvs[1] = {hi.x, lo.y};
    quad.uvs[2] = {hi.x, hi.y};
    quad.uvs[3] = {lo.x, hi.y};
    for (int i = 0; i < 4; ++i) {
        const glm::vec4 p = world * glm::vec4(local[i], 0.0f, 1.0f);
        quad.corners[i] = {p.x, p.y};
    }
    return quad;
}

float MatrixScale(const glm::mat4& world) {
    // The longer of the x and y axes counts: scaling by 2 and 3 gives 3.
    return std::max(glm::length(glm::vec3(world[0])), glm::length(glm::vec3(world[1])));
}

} // namespace platform
