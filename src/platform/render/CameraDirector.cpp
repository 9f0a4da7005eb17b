/*
 * Updates every live shot each frame, picks one and moves the main camera to it. The scene's
 * director state remembers the chosen shot and any running blend between calls. A change of shot
 * captures the camera's present centre and size, and later frames ease from there to the new shot.
 */
#include "platform/render/CameraDirector.hpp"

#include <algorithm>
#include <memory>

namespace platform {

CameraDirectorState& CameraDirectorState::Of(Scene& scene) {
    if (auto* state = scene.System<CameraDirectorState>()) {
        return *state;
    }
    return scene.AddSystem(std::make_unique<CameraDirectorState>());
}

void DirectCameras(Scene& scene, float deltaTime, const DrawnPosition& drawnPosition) {
    CameraDirectorState& state = CameraDirectorState::Of(scene);
    const Ref<Camera> main = Camera::Main(scene);
    // Without a main camera the shots are still updated, at 16:9.
    const Vec2 viewport = main ? main->Viewport() : Vec2(16, 9);
    const float aspect = viewport.x / viewport.y;

    VirtualCamera* best = nullptr;
    for (VirtualCamera* shot : scene.ComponentsOf<VirtualCamera>()) {
        if (!shot->IsLive()) {
            continue;
        }
        shot->UpdateView(deltaTime, aspect, drawnPosition);
        if (!best || shot->priority > best->priority ||
            (shot->priority == best->priority && shot->ActivationSerial() > best->ActivationSerial())) {
            best = shot;
        }
    }
    if (!best) {
        // Forgetting the shot makes the next one cut in, since a blend needs a previous shot.
        state.live.Reset();
        state.blending = false;
        return;
    }
    if (!main) {
        state.live = Ref<VirtualCamera>(best);
        return;
    }
    Transform& cameraTransform = main->Object().transform;
    if (state.live.Get() != best) {
        const bool hadShot = static_cast<bool>(state.live);
        state.live = Ref<VirtualCamera>(best);
        state.blending = hadShot && best->blendTime > 0;
        if (state.blending) {
            // Starting from the camera itself, not the old shot, avoids a jump when one blend
            // interrupts another.
            const Vec3 from = cameraTransform.Position();
            state.blendFromCentre = Vec2(from.x, from.y);
            state.blendFromSize = main->size;
            state.blendElapsed = 0;
            state.blendDuration = best->blendTime;
        }
    }
    Vec2 centre = best->ViewCentre();
    float size = best->size;
    if (state.blending) {
        state.blendElapsed += deltaTime;
        const float t = std::clamp(state.blendElapsed / state.blendDuration, 0.0f, 1.0f);
        // Smoothstep, slow at both ends: t = 0.25 gives about 0.156.
        const float eased = t * t * (3 - 2 * t);
        // The target is this frame's centre, so the blend follows a moving shot and ends exactly
        // on it.
        centre = state.blendFromCentre + (centre - state.blendFromCentre) * eased;
        size = state.blendFromSize + (size - state.blendFromSize) * eased;
        state.blending = t < 1;
    }
    const Vec3 at = cameraTransform.Position();
    // Depth stays as it was; only x and y are directed.
    cameraTransform.SetPosition(Vec3(centre, at.z));
    main->size = size;
}

} // namespace platform
