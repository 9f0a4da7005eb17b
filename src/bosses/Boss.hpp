#pragma once
// What every boss fight shares, written once: the boss health bar, the switch from the level's music
// to the boss music and, at the end, to the victory music, the hero looked up by name, contact
// damage at most once per `timeToDamage`, the chase step, the rate-limited shot, the turn, and the
// rigid-body constraint operations its animation clips call. Each boss is a thin type on top that
// adds its moves and says how it starts, steps and dies through the hooks below.
//
// A boss falls once: the first hit that empties its health runs its death; later hits, and its
// body's touch, do nothing (a fallen boss could otherwise be farmed for loot and would go on
// hurting the hero). `death` is its own flag, which others may set to stop the boss moving.
#include "platform/base/Math.hpp"
#include "platform/core/Component.hpp"
#include "platform/core/Ref.hpp"
#include "platform/core/Routine.hpp"
#include "platform/core/Template.hpp"

namespace platform {
class Animator;
class AudioSource;
class RigidBody;
class Slider;
} // namespace platform

namespace ellor {

class EnemyLoot;

class Boss : public platform::Component {
public:
    float totalHealth = 100;
    platform::Ref<platform::Slider> healthSlider;
    platform::Ref<platform::SceneObject> slider; // the bar's object, shown for the fight; may be empty
    float _health = 0;
    platform::Ref<platform::SceneObject> firePoint;
    int damage = 1;
    float timeToDamage = 2;
    float damageTime = 0;
    bool isDamage = true;
    platform::TemplateRef bullet;
    float nextTime = 0; // game time before which AttackShoot does nothing
    float timeRate = 1;
    platform::Ref<platform::SceneObject> playerTransform;
    platform::Ref<platform::AudioSource> MainMusic;
    platform::Ref<platform::AudioSource> BossMusic;
    platform::Ref<platform::AudioSource> Win;
    platform::Ref<platform::RigidBody> rb;
    platform::Ref<platform::Animator> animator;
    platform::Ref<EnemyLoot> _enemyLoot;
    platform::Vec2 nextPoint{0, 0}; // this physics tick's chase step
    bool isFacingRight = true;
    float speed = 4;
    float minDistancetoPlayer = 1.5f;
    bool death = false; // stops the boss's moves

    bool IsFacingRight() const { return isFacingRight; }
    bool Fallen() const { return fallen; }

    void TakeDamage(int damage);

    // Animation events.
    // A shot 1 s after the call, at most one call accepted per `timeRate`.
    void AttackShoot();
    void Shoot();
    // Turns about: the facing flag and a half turn of the whole boss about its vertical axis.
    void Flip();
    void FreeAll();
    void FreeX();
    void FreeRotaion();

    void OnFirstTick() override;
    void OnFrameTick() override;
    void OnCollisionStay(const platform::Collision& hit) override;

protected:
    Boss() = default;

    // What the boss does at its start, after the shared start (bar, hero, boss music).
    virtual void OnFightStarted() {}
    // What its fall changes, after the shared part (bar hidden, `death`, "death", loot, music).
    virtual void OnFallen() {}
    // Whether this tick's chase step may move the body (ground-bound bosses: only on the ground).
    virtual bool MayStep() const { return true; }

    // Faces the target and steps towards it by nextPoint (flipped when the target is to the left).
    // The turn uses 0.2 on both sides: a target less than 0.2 to the right turns the boss left.
    void ChaseStep(float dx);
    // Hero x − boss x.
    float HeroDx() const;

private:
    void RefreshBar();
    void Fall();
    platform::Routine ShootAfter(float seconds);

    bool fallen = false;
};

} // namespace ellor
