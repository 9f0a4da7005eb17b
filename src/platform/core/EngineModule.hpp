#pragma once
// An engine folder's part in the frame (physics, UI, animation, cameras, audio, drawing). The
// engine loop calls each module at its fixed place in the frame order; see Scene.hpp.
namespace platform {

class Scene;

class EngineModule {
public:
    virtual ~EngineModule() = default;

    // A new scene is about to be built: add its systems.
    virtual void SceneCreated(Scene& /*scene*/) {}
    // After the physics ticks of one fixed step: move bodies, step, dispatch contacts.
    virtual void PhysicsStep(Scene& /*scene*/) {}
    // After all physics steps of the frame: pointer and UI events.
    virtual void UiEvents(Scene& /*scene*/) {}
    // After routines: advance animators.
    virtual void Animate(Scene& /*scene*/) {}
    // After the late ticks: cameras and anything that follows them.
    virtual void LateUpdate(Scene& /*scene*/) {}
    // Draw the frame.
    virtual void Render(Scene& /*scene*/) {}
};

} // namespace platform
