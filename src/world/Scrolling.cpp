/*
 * Keeps a row of child tiles around the main camera by reusing them. The first tick captures the
 * camera's object, its x and the children; each frame then applies the parallax shift before
 * testing the row's ends, so the tests see the shifted tiles. leftIndex and rightIndex mark the
 * end tiles in a ring over layers, whose own order stays as captured.
 */
#include "world/Scrolling.hpp"

#include "platform/core/Register.hpp"
#include "platform/core/Scene.hpp"
#include "platform/render/Camera.hpp"

namespace ellor {

PLATFORM_REGISTER(Scrolling, type) {
    type.Field("scrolling", &Scrolling::scrolling)
        .Field("paralax", &Scrolling::paralax)
        .Field("backgroundSize", &Scrolling::backgroundSize)
        .Field("paralaxSpeed", &Scrolling::paralaxSpeed);
}

void Scrolling::OnFirstTick() {
    cameraTransform = &platform::Camera::Main(GetScene())->Object();
    lastCameraX = cameraTransform->transform.Position().x;
    layers.clear();
    for (std::size_t i = 0; i < Object().ChildCount(); ++i) {
        layers.emplace_back(Object().Child(i));
    }
    // The ends are taken by index, not by position, so the children must be ordered from left to
    // right.
    leftIndex = 0;
    rightIndex = static_cast<std::int32_t>(layers.size()) - 1;
}

void Scrolling::OnFrameTick() {
    const float cameraX = cameraTransform->transform.Position().x;
    if (paralax) {
        Object().transform.Translate(platform::Vec3((cameraX - lastCameraX) * paralaxSpeed, 0, 0));
    }
    // Updated even with paralax off, so switching it on later does not add up the missed movement
    // into one jump.
    lastCameraX = cameraX;
    // A row without tiles has nothing to wrap.
    if (!scrolling || layers.empty()) {
        return;
    }
    if (cameraX < TileX(leftIndex) + viewZone) {
        ScrollLeft();
    }
    if (cameraX > TileX(rightIndex) - viewZone) {
        ScrollRight();
    }
}

float Scrolling::TileX(std::int32_t index) const {
    return layers[static_cast<std::size_t>(index)]->transform.Position().x;
}

void Scrolling::ScrollLeft() {
    const float x = TileX(leftIndex) - backgroundSize;
    layers[static_cast<std::size_t>(rightIndex)]->transform.SetPosition(platform::Vec3(x, 0, 0));
    // The old right end is now the left end and its neighbour in the ring becomes the right end:
    // with three tiles, left 0 and right 2 turn into left 2 and right 1.
    leftIndex = rightIndex;
    --rightIndex;
    if (rightIndex < 0) {
        rightIndex = static_cast<std::int32_t>(layers.size()) - 1;
    }
}

void Scrolling::ScrollRight() {
    const float x = TileX(rightIndex) + backgroundSize;
    layers[static_cast<std::size_t>(leftIndex)]->transform.SetPosition(platform::Vec3(x, 0, 0));
    rightIndex = leftIndex;
    ++leftIndex;
    if (leftIndex == static_cast<std::int32_t>(layers.size())) {
        leftIndex = 0;
    }
}

} // namespace ellor
