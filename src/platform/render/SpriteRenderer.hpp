#pragma once
// Draws a sprite with its object's full world matrix: rotation, and negative scale or a half turn
// about y mirror it. Disabled (or on an inactive object) it draws nothing.
#include "platform/base/Color.hpp"
#include "platform/core/Component.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/SortingLayer.hpp"
#include "platform/render/Sprite.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

class SpriteRenderer : public Component {
public:
    Sprite sprite;
    bool flipX = false; // mirrors about the pivot, whatever the transform does
    bool flipY = false;
    Color color; // multiplies the art; alpha fades it
    SortingLayer sortingLayer = kPropsLayer;
    int orderInLayer = 0;

    // The renderer's own material instance, made on first use.
    platform::Material& Material();
    // Null until Material() was first called.
    const platform::Material* MaterialIfAny() const { return material.get(); }

    // Switches the sprite by frame name (Sprite.hpp, ReadSpriteFrame): what animation sprite tracks
    // call. A frame that cannot be found is logged once and the sprite stays as it was.
    void SetSpriteFrame(std::string_view frame);

private:
    std::unique_ptr<platform::Material> material;
    // Frames already read, so an animation flipping between a few costs no file reads.
    std::vector<std::pair<std::string, Sprite>> frames;
};

} // namespace platform
