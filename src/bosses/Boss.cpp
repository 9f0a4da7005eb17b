/*
 * Runs the shared course of a boss fight. The first tick gathers the components and shows the bar,
 * each frame advances the contact-damage timer, and hits go through TakeDamage, which lowers the
 * health until Fall ends the fight. Shots go from AttackShoot through a delayed routine to Shoot.
 * Derived bosses plug in through OnFightStarted, MayStep and OnFallen, and set nextPoint before
 * they call ChaseStep.
 */
#include "bosses/Boss.hpp"

#include "enemies/EnemyLoot.hpp"
#include "enemies/HitCooldown.hpp"
#include "platform/animator/Animator.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/core/Clock.hpp"
#include "platform/core/Register.hpp"
#include "platform/core/Scene.hpp"
#include "platform/physics/Collision.hpp"
#include "platform/physics/RigidBody.hpp"
#include "platform/ui/Slider.hpp"
#include "player/PlayerHealth.hpp"

namespace ellor {

namespace {
constexpr std::string_view kHeroName = "Ellor";
constexpr float kTurnThreshold = 0.2f;
constexpr float kShotDelay = 1;
} // namespace

// Running state such as _health, nextTime and isFacingRight is left out of the fields; it starts
// from the header's defaults or from OnFirstTick.
PLATFORM_REGISTER(Boss, type) {
    type.Field("totalHealth", &Boss::totalHealth)
        .Field("healthSlider", &Boss::healthSlider)
        .Field("slider", &Boss::slider)
        .Field("firePoint", &Boss::firePoint)
        .Field("damage", &Boss::damage)
        .Field("timeToDamage", &Boss::timeToDamage)
        .Field("bullet", &Boss::bullet)
        .Field("timeRate", &Boss::timeRate)
        .Field("MainMusic", &Boss::MainMusic)
        .Field("BossMusic", &Boss::BossMusic)
        .Field("Win", &Boss::Win)
        .Field("speed", &Boss::speed)
        .Field("minDistancetoPlayer", &Boss::minDistancetoPlayer)
        .Operation("TakeDamage", &Boss::TakeDamage)
        .Operation("AttackShoot", &Boss::AttackShoot)
        .Operation("Shoot", &Boss::Shoot)
        .Operation("Flip", &Boss::Flip)
        .Operation("FreeAll", &Boss::FreeAll)
        .Operation("FreeX", &Boss::FreeX)
        .Operation("FreeRotaion", &Boss::FreeRotaion);
}

void Boss::OnFirstTick() {
    if (slider) {
        slider->SetActive(true);
    }
    _enemyLoot = GetComponent<EnemyLoot>();
    _health = totalHealth;
    animator = GetComponent<platform::Animator>();
    rb = GetComponent<platform::RigidBody>();
    damageTime = timeToDamage;
    RefreshBar();
    // The hook runs before the hero is looked up and before the music changes, so an override may
    // use animator, rb and the full health but not yet playerTransform.
    OnFightStarted();
    playerTransform = GetScene().Find(kHeroName);
    if (MainMusic && BossMusic) {
        MainMusic->Stop();
        BossMusic->Play();
    }
}

void Boss::OnFrameTick() {
    CountDownToReArm(isDamage, damageTime, timeToDamage, Time().DeltaTime());
}

void Boss::OnCollisionStay(const platform::Collision& hit) {
    if (fallen || !isDamage) {
        return;
    }
    if (auto hero = hit.OtherObject().GetComponent<PlayerHealth>()) {
        hero->TakeDamage(damage);
        // Cleared only when the hero was touched, so contact with a floor or wall does not use up
        // the hit.
        isDamage = false;
    }
}

void Boss::TakeDamage(int amount) {
    if (fallen) {
        return;
    }
    _health -= static_cast<float>(amount);
    animator->SetTrigger("takeDamage");
    RefreshBar();
    if (_health <= 0) {
        Fall();
    }
}

void Boss::RefreshBar() {
    if (healthSlider) {
        healthSlider->SetValue(_health / totalHealth);
    }
}

void Boss::Fall() {
    // Set before anything else, so a hit that arrives during the steps below returns early from
    // TakeDamage and the loot is counted once.
    fallen = true;
    if (slider) {
        slider->SetActive(false);
    }
    death = true;
    animator->SetTrigger("death");
    if (_enemyLoot) {
        _enemyLoot->CalculateLoot();
    }
    if (BossMusic) {
        BossMusic->Stop();
    }
    if (Win) {
        Win->Play();
    }
    OnFallen();
}

void Boss::AttackShoot() {
    const float now = Time().Time();
    // With timeRate 1, a call accepted at 10.0 s sets nextTime to 11.0, and a call at exactly 11.0
    // is still refused.
    if (!(now > nextTime)) {
        return;
    }
    nextTime = now + timeRate;
    StartRoutine(ShootAfter(kShotDelay));
}

platform::Routine Boss::ShootAfter(float seconds) {
    co_await platform::Seconds(seconds);
    Shoot();
}

void Boss::Shoot() {
    const platform::Transform& muzzle = firePoint->transform;
    Instantiate(bullet, muzzle.Position(), muzzle.Rotation());
}

void Boss::Flip() {
    isFacingRight = !isFacingRight;
    Object().transform.Rotate(platform::Vec3(0, 180, 0));
}

void Boss::FreeAll() {
    rb->SetConstraints(platform::BodyConstraints::FreezeAll);
}

void Boss::FreeX() {
    rb->SetConstraints(platform::BodyConstraints::FreezePositionX);
}

void Boss::FreeRotaion() {
    rb->SetConstraints(platform::BodyConstraints::FreezeRotation);
}

float Boss::HeroDx() const {
    return playerTransform->transform.Position().x - Object().transform.Position().x;
}

void Boss::ChaseStep(float dx) {
    // Only the sign changes here, so the caller must give a fresh, positive nextPoint.x every
    // tick; a kept value would swap direction on each call.
    if (dx < 0) {
        nextPoint.x = -nextPoint.x;
    }
    if (dx > kTurnThreshold && !isFacingRight) {
        Flip();
    } else if (dx < kTurnThreshold && isFacingRight) {
        Flip();
    }
    // Turning comes first, so a boss that may not step still faces its target.
    if (!MayStep()) {
        return;
    }
    rb->MovePositionX(rb->Position().x + nextPoint.x);
}

} // namespace ellor
