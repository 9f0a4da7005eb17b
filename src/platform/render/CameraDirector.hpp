#pragma once
// The camera director: in the late phase, after game code moved things, the live virtual camera with
// the highest priority (ties: the most recently activated) positions the main camera and sets its
// size, blending over that shot's blend time when the live shot changes.
#include "platform/core/Scene.hpp"
#include "platform/render/VirtualCamera.hpp"

namespace platform {

class CameraDirectorState : public SceneSystem {
public:
    // The scene's director state, made on first use.
    static CameraDirectorState& Of(Scene& scene);

    long long NextActivation() { return ++activations; }
    // The shot that drove the main camera last frame.
    Ref<VirtualCamera> Live() const { return live; }

private:
    friend void DirectCameras(Scene& scene, float deltaTime, const DrawnPosition& drawnPosition);

    long long activations = 0;
    Ref<VirtualCamera> live;
    bool blending = false;
    float blendElapsed = 0;
    float blendDuration = 0;
    Vec2 blendFromCentre{0, 0};
    float blendFromSize = kDefaultCameraSize;
};

void DirectCameras(Scene& scene, float deltaTime, const DrawnPosition& drawnPosition);

} // namespace platform
