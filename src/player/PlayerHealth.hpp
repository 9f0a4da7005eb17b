#pragma once
// The hero's hearts: the one entry point for every hurt (ordinary and poison), the heart row of the
// display, the death sequence into the game-over screen, and the paid revival with its time of
// invulnerability. Potions add a heart.
#include "platform/core/Component.hpp"
#include "platform/core/Ref.hpp"
#include "platform/core/Routine.hpp"
#include "platform/core/Template.hpp"
#include "platform/render/Sprite.hpp"

#include <vector>

namespace platform {
class Animator;
class AudioSource;
class Collider;
class Image;
class RigidBody;
} // namespace platform

namespace ellor {

class KeyBoardController;
class MobAdsSimple;
class MobileController;
class PlayerController;

class PlayerHealth : public platform::Component {
public:
    platform::Ref<MobAdsSimple> _mobAdsSimple;
    platform::Ref<platform::SceneObject> gameOverCanvas;
    platform::Ref<platform::SceneObject> poisonPanel; // "/AllCanvas/MobileCanvas/PoisonPanel"
    platform::Ref<platform::SceneObject> _poisonShield;
    platform::Ref<platform::Animator> animator;
    int health = 6;
    int numOfHearts = 0;
    std::vector<platform::Ref<platform::Image>> hearts;
    platform::Sprite HeartFull;
    platform::Sprite HeartEmpty;
    platform::Ref<platform::AudioSource> PickUp;
    platform::TemplateRef explosion;       // "PlayerDamage"
    platform::TemplateRef poisonExplosion; // "PlayerPoisonDamage"
    platform::Ref<KeyBoardController> _keyBoardController;
    platform::Ref<MobileController> _mobileController;
    platform::Ref<platform::SceneObject> _ressShieldBack;
    platform::Ref<platform::SceneObject> _ressShieldFont;
    platform::Ref<PlayerController> _playerController;
    platform::Ref<platform::RigidBody> rb;
    bool _godMode = false;
    platform::Ref<platform::AudioSource> _ress1;
    platform::Ref<platform::AudioSource> _ress2;

    void TakeDamage(int damage);
    void TakePoisonDamage(int poisonDamage);
    void ChangeHealth(int healthValue);
    void Ressurection();

    void OnCreated() override;
    void OnFirstTick() override;
    void OnFrameTick() override;
    void OnPhysicsTick() override;
    void OnTriggerEnter(platform::Collider& other) override;

private:
    void Die();
    void RandomStatePickerSound();
    void SpawnAtHero(const platform::TemplateRef& effect);
    void ShowHearts();
    platform::Routine ShowGameOverAfter(float seconds);
    platform::Routine GiveControlBackAfter(float seconds);
    platform::Routine EndInvulnerabilityAfter(float seconds);
};

} // namespace ellor
