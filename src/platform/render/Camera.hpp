#pragma once
// The orthographic world camera. It looks down -z at its object's (x, y); `size` is half the view's
// height in world units. The render module tells it the output size each frame (1920x1080 until then),
// which fixes the width and the pixels per world unit.
#include "platform/base/Color.hpp"
#include "platform/base/Math.hpp"
#include "platform/core/Component.hpp"

namespace platform {

inline constexpr float kDefaultCameraSize = 5.5f;

class Camera : public Component {
public:
    float size = kDefaultCameraSize;
    Color backgroundColor{0, 0, 0, 1};

    // The first enabled camera on an active object tagged "MainCamera", else the first such camera
    // of any tag; empty when there is none.
    static Ref<Camera> Main(const Scene& scene);

    Vec2 Viewport() const { return viewport; }
    void SetViewport(Vec2 pixels);

    Vec2 Centre() const;
    float PixelsPerUnit() const;
    // Width and height of the view in world units.
    Vec2 ViewSize() const;

    // Screen pixels: origin top-left, y down. World z is ignored going to the screen and 0 coming back.
    Vec2 WorldToScreen(Vec3 world) const;
    Vec3 ScreenToWorld(Vec2 screen) const;
    // The same about an explicit view centre (drawing uses the frame's centre).
    Vec2 WorldToScreen(Vec2 world, Vec2 centre) const;

private:
    Vec2 viewport{1920, 1080};
};

} // namespace platform
