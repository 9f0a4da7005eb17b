#pragma once
// A backdrop that moves with the camera by a fraction of the camera's motion: factor 0 stays put in
// the world like the level, 1 stays fixed on the screen like a sky. At the camera position `anchor`
// the layer is drawn exactly where it is placed. The shift is applied when drawing, to the layer's
// object and everything under it; transforms are never changed. With repeatX, the sprite on the
// layer's own object is drawn again side by side to fill the view's width.
#include "platform/base/Math.hpp"
#include "platform/core/Component.hpp"

namespace platform {

class ParallaxLayer : public Component {
public:
    Vec2 factor{0.5f, 0.5f};
    Vec2 anchor{0, 0};
    bool repeatX = false;
    // Distance between repeats in world units; 0 = the drawn width of the layer's sprite.
    float repeatWidth = 0;

    // The drawing shift for a camera looking at `cameraCentre`.
    Vec2 Offset(Vec2 cameraCentre) const { return (cameraCentre - anchor) * factor; }
};

} // namespace platform
