/*
 * Splits the figure's control between two ticks that share the grounded flag. The physics tick
 * tests for ground and sets the horizontal velocity; the frame tick reads the flag to allow a jump
 * and to choose the animation. OnCreated must run first, and the object needs a RigidBody, since
 * both ticks use it.
 */
#include "platform/showcase/ShowcaseWalker.hpp"

#include "platform/animator/Animator.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/core/SceneObject.hpp"
#include "platform/input/InputState.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/physics/RigidBody.hpp"

#include <cmath>

namespace platform {

void ShowcaseWalker::OnCreated() {
    body = GetComponent<RigidBody>();
    animator = GetComponentInChildren<Animator>(true);
}

void ShowcaseWalker::OnPhysicsTick() {
    const Vec3 feet = Object().transform.Position();
    grounded = Physics(*this).OverlapCircle(Vec2(feet.x, feet.y), footRadius, ground) != nullptr;
    body->SetVelocityX(Input().GetAxis("Horizontal") * speed);
}

void ShowcaseWalker::OnFrameTick() {
    const float move = Input().GetAxis("Horizontal");
    const bool jump =
        Input().GetKeyDown(Key::Space) || Input().GetKeyDown(Key::W) || Input().GetKeyDown(Key::UpArrow);
    if (jump && grounded) {
        body->SetVelocityY(jumpSpeed);
        if (jumpSound) {
            jumpSound->Play();
        }
    }
    if (model && std::abs(move) > 0.01f) {
        Vec3 scale = model->transform.LocalScale();
        // Taking the absolute value first keeps the size and makes repeats harmless: a scale of -2
        // becomes 2 moving right and stays -2 moving left.
        scale.x = move < 0 ? -std::abs(scale.x) : std::abs(scale.x);
        model->transform.SetLocalScale(scale);
    }
    if (animator) {
        animator->SetBool("Walk", grounded && std::abs(move) > 0.05f);
        if (!grounded) {
            animator->SetTrigger("Jump");
        }
    }
}

} // namespace platform
