#pragma once
// The showcase's playable figure: runs from the "Horizontal" axis, jumps on Space, W or Up while
// its feet touch the ground, mirrors its model towards its motion and tells its animator.
#include "platform/core/Component.hpp"
#include "platform/core/LayerMask.hpp"

namespace platform {

class RigidBody;
class Animator;
class AudioSource;

class ShowcaseWalker : public Component {
public:
    float speed = 4;
    float jumpSpeed = 7;
    LayerMask ground; // what counts as ground under the feet
    float footRadius = 0.2f;
    Ref<SceneObject> model; // the child that is mirrored; the body keeps its own transform
    Ref<AudioSource> jumpSound;

    void OnCreated() override;
    void OnPhysicsTick() override;
    void OnFrameTick() override;

    bool Grounded() const { return grounded; }

private:
    Ref<RigidBody> body;
    Ref<Animator> animator;
    bool grounded = false;
};

} // namespace platform
