/*
 * Keeps the hero's heart count and runs what follows from it: hurt effects, death, revival and the
 * heart display. Damage that brings the count below one locks movement and shows the game-over
 * screen after a delay. A revival takes coins through PlayerController, restores a heart and
 * starts two timers, one for control and one for the end of invulnerability. Changes to the count
 * are capped and drawn on the physics tick, not where they happen.
 */
#include "player/PlayerHealth.hpp"

#include "platform/animator/Animator.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/core/Register.hpp"
#include "platform/core/Resources.hpp"
#include "platform/core/RunContext.hpp"
#include "platform/core/Scene.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/physics/RigidBody.hpp"
#include "platform/render/RenderCodecs.hpp"
#include "platform/ui/Image.hpp"
#include "player/KeyBoardController.hpp"
#include "player/MobileController.hpp"
#include "player/PlayerController.hpp"
#include "ui/MobAdsSimple.hpp"

#include <algorithm>

namespace ellor {

namespace {
// Must equal the amount PlayerController subtracts, or the test here would allow a revival that
// the score cannot cover.
constexpr int kRessurectionCost = 15;
constexpr float kHeavyMass = 10000; // enemies cannot push the revived hero
constexpr float kHeroMass = 1.67f;
constexpr float kGameOverDelaySeconds = 2.0f;
constexpr float kControlBackSeconds = 1.5f;
// Longer than the control delay on purpose of play: movement is back at 1.5 seconds, leaving 6
// seconds in which the hero can move and still take no ordinary damage.
constexpr float kInvulnerableSeconds = 7.5f;
} // namespace

PLATFORM_REGISTER(PlayerHealth, type) {
    type.Field("_mobAdsSimple", &PlayerHealth::_mobAdsSimple)
        .Field("gameOverCanvas", &PlayerHealth::gameOverCanvas)
        .Field("poisonPanel", &PlayerHealth::poisonPanel)
        .Field("_poisonShield", &PlayerHealth::_poisonShield)
        .Field("animator", &PlayerHealth::animator)
        .Field("health", &PlayerHealth::health)
        .Field("numOfHearts", &PlayerHealth::numOfHearts)
        .Field("hearts", &PlayerHealth::hearts)
        .Field("HeartFull", &PlayerHealth::HeartFull)
        .Field("HeartEmpty", &PlayerHealth::HeartEmpty)
        .Field("PickUp", &PlayerHealth::PickUp)
        .Field("explosion", &PlayerHealth::explosion)
        .Field("poisonExplosion", &PlayerHealth::poisonExplosion)
        .Field("_keyBoardController", &PlayerHealth::_keyBoardController)
        .Field("_mobileController", &PlayerHealth::_mobileController)
        .Field("_ressShieldBack", &PlayerHealth::_ressShieldBack)
        .Field("_ressShieldFont", &PlayerHealth::_ressShieldFont)
        .Field("_playerController", &PlayerHealth::_playerController)
        .Field("rb", &PlayerHealth::rb)
        .Field("_godMode", &PlayerHealth::_godMode)
        .Field("_ress1", &PlayerHealth::_ress1)
        .Field("_ress2", &PlayerHealth::_ress2)
        .Operation("TakeDamage", &PlayerHealth::TakeDamage)
        .Operation("TakePoisonDamage", &PlayerHealth::TakePoisonDamage)
        .Operation("ChangeHealth", &PlayerHealth::ChangeHealth)
        .Operation("Ressurection", &PlayerHealth::Ressurection);
}

// Both effects are looked up by name here, replacing whatever the registered fields held before.
void PlayerHealth::OnCreated() {
    explosion = Context().Assets().FindResource("PlayerDamage");
    poisonExplosion = Context().Assets().FindResource("PlayerPoisonDamage");
    animator = GetComponent<platform::Animator>();
}

// The controllers and the coin keeper are searched for across the scene, while the body and the ad
// component are taken from the hero itself.
void PlayerHealth::OnFirstTick() {
    _playerController = GetScene().FindFirst<PlayerController>();
    _keyBoardController = GetScene().FindFirst<KeyBoardController>();
    _mobileController = GetScene().FindFirst<MobileController>();
    rb = GetComponent<platform::RigidBody>();
    _mobAdsSimple = GetComponent<MobAdsSimple>();
}

// The test for a count below one makes death run once: further hits on a dead hero return before
// reaching Die. A hit of 3 at 2 hearts leaves -1, and that overkill stays until a revival.
void PlayerHealth::TakeDamage(int damage) {
    if (_godMode || health < 1) {
        return;
    }
    health -= damage;
    SpawnAtHero(explosion);
    if (health < 1) {
        Die();
    }
}

void PlayerHealth::TakePoisonDamage(int poisonDamage) {
    // Poison never kills: at one heart it only shows the shield.
    if (health >= 2) {
        poisonPanel->SetActive(true);
        SpawnAtHero(poisonExplosion);
        // A hit bigger than the hearts above the last one stops at the last one: a hero poisoned to
        // zero would live on with no hearts and never be hurt again.
        health = std::max(health - poisonDamage, 1);
        // With 3 hearts and a poison hit of 5, the count is max(-2, 1) = 1, so the shield appears
        // on this same hit.
        if (health == 1) {
            _poisonShield->SetActive(true);
        }
    } else if (health == 1) {
        _poisonShield->SetActive(true);
    }
}

// A gain may pass `numOfHearts` for a moment; the next physics tick brings it back down.
void PlayerHealth::ChangeHealth(int healthValue) {
    health += healthValue;
}

// With too few coins nothing changes at all. Otherwise the price is paid first, and a count of 0
// or -3 alike ends at 1, which lets TakeDamage work again once `_godMode` is off.
void PlayerHealth::Ressurection() {
    if (_playerController->score < kRessurectionCost) {
        return;
    }
    _playerController->ReduceCoinFromRessurection();
    rb->SetMass(kHeavyMass);
    _godMode = true;
    _ressShieldBack->SetActive(true);
    _ressShieldFont->SetActive(true);
    // One heart back, whatever overkill came before: revived from below zero, the hero would be
    // alive yet ignore every hurt for the rest of the level.
    health = std::max(health + 1, 1);
    RandomStatePickerSound();
    animator->SetTrigger("Ress");
    // The two routines run side by side from the same moment, so their delays are not added
    // together.
    StartRoutine(GiveControlBackAfter(kControlBackSeconds));
    StartRoutine(EndInvulnerabilityAfter(kInvulnerableSeconds));
}

// Any route back above one heart, such as a potion, hides the shield here, so the healing code
// need not do it.
void PlayerHealth::OnFrameTick() {
    if (health > 1) {
        _poisonShield->SetActive(false);
    }
}

// Capped before drawing, so the row never shows a count above the limit.
void PlayerHealth::OnPhysicsTick() {
    health = std::min(health, numOfHearts);
    ShowHearts();
}

void PlayerHealth::OnTriggerEnter(platform::Collider& other) {
    platform::SceneObject& potion = other.Object();
    // A potion does not bring a dead hero back; it stays where it is.
    if (potion.tag != "Potion" || health < 1) {
        return;
    }
    PickUp->Play();
    // At full hearts the potion is still used up, and the cap removes the extra heart.
    health += 1;
    Destroy(potion);
}

// Undone in two steps after a revival: GiveControlBackAfter lifts the lock and the sideways
// freeze, while the game-over screen is shown by its own timer.
void PlayerHealth::Die() {
    if (_mobAdsSimple->IsLoaded()) {
        _mobAdsSimple->ShowAd();
    }
    animator->SetTrigger("Death");
    // One flag is enough for both movers, since the touch mover obeys the keyboard mover's lock.
    _keyBoardController->_blockAllMove = true;
    // The hero can still fall, but not be pushed sideways.
    rb->SetConstraints(platform::BodyConstraints::FreezePositionX |
                       platform::BodyConstraints::FreezeRotation);
    StartRoutine(ShowGameOverAfter(kGameOverDelaySeconds));
}

void PlayerHealth::RandomStatePickerSound() {
    if (Rand().Range(0, 2) == 0) {
        _ress1->Play();
    } else {
        _ress2->Play();
    }
}

void PlayerHealth::SpawnAtHero(const platform::TemplateRef& effect) {
    Instantiate(effect, Object().transform.Position(), platform::Quat(1, 0, 0, 0));
}

// With 8 images, 4 health and `numOfHearts` 6, slots 0 to 3 are full, 4 and 5 empty, and 6 and 7
// hidden.
void PlayerHealth::ShowHearts() {
    for (std::size_t i = 0; i < hearts.size(); ++i) {
        const int slot = static_cast<int>(i);
        platform::Image& heart = *hearts[i];
        heart.SetSprite(slot < health ? HeartFull : HeartEmpty);
        heart.SetEnabled(slot < numOfHearts);
    }
}

platform::Routine PlayerHealth::ShowGameOverAfter(float seconds) {
    co_await platform::Seconds(seconds);
    gameOverCanvas->SetActive(true);
}

platform::Routine PlayerHealth::GiveControlBackAfter(float seconds) {
    co_await platform::Seconds(seconds);
    // Replaces the whole set of constraints: sideways movement is free again, and rotation stays
    // frozen so the hero does not tip over.
    rb->SetConstraints(platform::BodyConstraints::FreezeRotation);
    _keyBoardController->_blockAllMove = false;
}

// Ends protection, the heavy mass and both shields together, so what the player sees matches
// whether damage counts.
platform::Routine PlayerHealth::EndInvulnerabilityAfter(float seconds) {
    co_await platform::Seconds(seconds);
    _godMode = false;
    rb->SetMass(kHeroMass);
    _ressShieldBack->SetActive(false);
    _ressShieldFont->SetActive(false);
}

} // namespace ellor
