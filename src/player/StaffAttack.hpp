#pragma once
// One attack of a staff, the behaviour all fifteen staff weapon components share. On its input
// button (the keyboard entry point, read in its frame tick) or on ShootButtonDown (the touch entry
// point) it refuses while its cooldown runs or the hero's movement is locked; otherwise it fires
// the hero's "Shoot" trigger, starts its cooldown, creates its projectile at each of its fire points
// and plays its shot sound once. Keyboard and touch share the one cooldown. Which attacks are live
// is decided elsewhere: the equipped staff enables its basic shot, scrolls enable the skills; a
// disabled attack ignores its key, yet its touch entry still works.
//
// The members differ only in which of their fields they shoot with (see StaffBasicShot,
// StaffSkillL, StaffSkillJ); their references are all fetched when they are created, so a skill
// that is still disabled can already be fired from its touch button.
#include "platform/core/Component.hpp"
#include "platform/core/Ref.hpp"
#include "platform/core/Template.hpp"

#include <string_view>
#include <vector>

namespace platform {
class Animator;
class AudioSource;
} // namespace platform

namespace ellor {

class KeyBoardController;

class StaffAttack : public platform::Component {
public:
    platform::Ref<platform::Animator> animator;
    float nextTime = 0; // game time before which the attack refuses
    float timeRate = 1; // cooldown between two shots, in seconds
    platform::Ref<KeyBoardController> _controller;

    // The touch entry point, bound to the on-screen attack buttons.
    void ShootButtonDown();

    void OnCreated() override;
    void OnFrameTick() override;

protected:
    // What one attack creates and sounds: the template at each fire point, in order, then the sound.
    struct Shots {
        std::vector<platform::Ref<platform::SceneObject>> firePoints;
        platform::TemplateRef bullet;
        platform::Ref<platform::AudioSource> sound;
    };

    explicit StaffAttack(std::string_view button) : button(button) {}

    virtual Shots Loadout() const = 0;

private:
    void Request();
    void Shoot();

    std::string_view button; // "Fire1", "Fire2" or "Fire3"
};

} // namespace ellor
