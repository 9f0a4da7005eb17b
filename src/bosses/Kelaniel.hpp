#pragma once
// Kelaniel, the Crystal Cave's boss: a ground-bound fighter that walks at the hero and fires
// "attack" while the hero is within `minDistancetoPlayer`. Her animation clips run her moves through
// the operations below: a random pick between teleporting onto the hero (only from the ground), a
// pause, a ghost and a crow; the jump dash her sensor starts; the shots her trigger zone starts.
// When she falls, "death" and the victory music, and 2 s later her body box goes off and the door
// that vanished at the start of the fight comes back.
#include "bosses/Boss.hpp"
#include "platform/core/LayerMask.hpp"

namespace platform {
class BoxCollider;
class CircleCollider;
} // namespace platform

namespace ellor {

class Kelaniel final : public Boss {
public:
    platform::Ref<platform::SceneObject> spawnCrow;
    platform::Ref<platform::SceneObject> spawnGhost;
    platform::TemplateRef crow;
    platform::TemplateRef ghost;
    platform::Ref<platform::Animator> doorAnimator; // may be empty
    platform::Ref<platform::SceneObject> door;
    float jumpForce = 20;
    bool isGround = false;
    platform::Ref<platform::SceneObject> groundCheck;
    float chekRadius = 0;
    platform::LayerMask whatIsGround = platform::LayerMask::Nothing();
    bool jump = false; // the jump dash is under way
    platform::Ref<platform::SceneObject> jumpPoint;
    platform::Ref<platform::CircleCollider> _col;
    platform::Ref<platform::BoxCollider> _boxCol;
    platform::Ref<platform::SceneObject> blackGradon;

    // The hero walked into her trigger zone: "shoot", and her circle off for 5 s.
    void OnTrigger();

    // Animation events.
    void RandomStatePicker();
    void TeleportAttack();
    void Teleport();
    void Jump();
    void SpawnCrow();
    void SpawnGhost();

    void OnPhysicsTick() override;

protected:
    void OnFightStarted() override;
    void OnFallen() override;
    bool MayStep() const override { return !jump && isGround; }

private:
    platform::Routine EndJumpAfter(float seconds);
    platform::Routine CircleBackAfter(float seconds);
    platform::Routine OpenTheWayAfter(float seconds);
};

} // namespace ellor
