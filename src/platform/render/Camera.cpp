/*
 * Picks the scene's main camera and converts between world units and screen pixels. The
 * conversions share one scale, viewport height over twice `size`, so a wider viewport shows more
 * world instead of stretching it. World y grows upwards and screen y downwards, hence the flipped
 * subtraction both ways.
 */
#include "platform/render/Camera.hpp"

#include "platform/core/Scene.hpp"

namespace platform {

Ref<Camera> Camera::Main(const Scene& scene) {
    Camera* firstAny = nullptr;
    for (Camera* camera : scene.ComponentsOf<Camera>()) {
        if (!camera->Enabled() || !camera->Object().ActiveInHierarchy()) {
            continue;
        }
        if (camera->Object().tag == "MainCamera") {
            return Ref<Camera>(camera);
        }
        // Only a fallback: the loop goes on, since a tagged camera may come later.
        if (!firstAny) {
            firstAny = camera;
        }
    }
    return Ref<Camera>(firstAny);
}

void Camera::SetViewport(Vec2 pixels) {
    // An empty output keeps the last good size, so the scale never becomes zero.
    if (pixels.x > 0 && pixels.y > 0) {
        viewport = pixels;
    }
}

Vec2 Camera::Centre() const {
    const Vec3 p = Object().transform.Position();
    return {p.x, p.y};
}

float Camera::PixelsPerUnit() const {
    // Size 5.5 at 1080 pixels gives about 98.2. A size of zero or less gives 1, which keeps the
    // divisions by this value finite.
    return size > 0 ? viewport.y / (2 * size) : 1.0f;
}

Vec2 Camera::ViewSize() const {
    const float ppu = PixelsPerUnit();
    return viewport / ppu;
}

Vec2 Camera::WorldToScreen(Vec2 world, Vec2 centre) const {
    const float ppu = PixelsPerUnit();
    return {(world.x - centre.x) * ppu + viewport.x / 2, viewport.y / 2 - (world.y - centre.y) * ppu};
}

Vec2 Camera::WorldToScreen(Vec3 world) const {
    return WorldToScreen(Vec2(world.x, world.y), Centre());
}

Vec3 Camera::ScreenToWorld(Vec2 screen) const {
    const float ppu = PixelsPerUnit();
    const Vec2 c = Centre();
    return {(screen.x - viewport.x / 2) / ppu + c.x, (viewport.y / 2 - screen.y) / ppu + c.y, 0.0f};
}

} // namespace platform
