/*
 * Runs fifteen cooldown icons from one table of member pointers, so registration, reset and the
 * frame loop share the same code. The first tick finds the controller and empties the icons; each
 * frame then starts the countdowns whose keys are held and lets AbilityCountdown run down those in
 * progress. A slot's state lives in its icon's fill and its running flag, and both must change
 * together.
 */
#include "player/Abilities.hpp"

#include "platform/core/Clock.hpp"
#include "platform/core/Register.hpp"
#include "platform/core/Scene.hpp"
#include "platform/input/InputState.hpp"
#include "platform/ui/Image.hpp"
#include "player/AbilityCountdown.hpp"
#include "player/KeyBoardController.hpp"

#include <string>

namespace ellor {

namespace {

// One slot's fields, in update order; their registered names follow from the group prefix.
struct Slot {
    const char* prefix;
    int number;
    // These are pointers to members, not to data: `this->*slot.icon` picks the field from the
    // instance at hand, so one constant table serves every Abilities object.
    platform::Ref<platform::Image> Abilities::*icon;
    float Abilities::*cooldown;
    bool Abilities::*running;
    std::optional<platform::Key> Abilities::*key;
};

// The row order is both the registration order and the update order. A new slot needs its members
// in the class and a row here.
const Slot kSlots[] = {
    {"", 1, &Abilities::abilityImage1, &Abilities::cooldown1, &Abilities::isCooldown, &Abilities::ability1},
    {"", 2, &Abilities::abilityImage2, &Abilities::cooldown2, &Abilities::isCooldown2, &Abilities::ability2},
    {"", 3, &Abilities::abilityImage3, &Abilities::cooldown3, &Abilities::isCooldown3, &Abilities::ability3},
    {"f", 1, &Abilities::fabilityImage1, &Abilities::fcooldown1, &Abilities::fisCooldown,
     &Abilities::fability1},
    {"f", 2, &Abilities::fabilityImage2, &Abilities::fcooldown2, &Abilities::fisCooldown2,
     &Abilities::fability2},
    {"f", 3, &Abilities::fabilityImage3, &Abilities::fcooldown3, &Abilities::fisCooldown3,
     &Abilities::fability3},
    {"i", 1, &Abilities::iabilityImage1, &Abilities::icooldown1, &Abilities::iisCooldown,
     &Abilities::iability1},
    {"i", 2, &Abilities::iabilityImage2, &Abilities::icooldown2, &Abilities::iisCooldown2,
     &Abilities::iability2},
    {"i", 3, &Abilities::iabilityImage3, &Abilities::icooldown3, &Abilities::iisCooldown3,
     &Abilities::iability3},
    {"w", 1, &Abilities::wabilityImage1, &Abilities::wcooldown1, &Abilities::wisCooldown,
     &Abilities::wability1},
    {"w", 2, &Abilities::wabilityImage2, &Abilities::wcooldown2, &Abilities::wisCooldown2,
     &Abilities::wability2},
    {"w", 3, &Abilities::wabilityImage3, &Abilities::wcooldown3, &Abilities::wisCooldown3,
     &Abilities::wability3},
    {"a", 1, &Abilities::aabilityImage1, &Abilities::acooldown1, &Abilities::aisCooldown,
     &Abilities::aability1},
    {"a", 2, &Abilities::aabilityImage2, &Abilities::acooldown2, &Abilities::aisCooldown2,
     &Abilities::aability2},
    {"a", 3, &Abilities::aabilityImage3, &Abilities::acooldown3, &Abilities::aisCooldown3,
     &Abilities::aability3},
};

} // namespace

PLATFORM_REGISTER(Abilities, type) {
    for (const Slot& slot : kSlots) {
        // The names must match the scene data. Prefix "f" with number 2 gives fabilityImage2,
        // fcooldown2, fisCooldown2 and fability2; number 1 drops the digit from the flag only,
        // giving fisCooldown.
        const std::string prefix = slot.prefix;
        const std::string number = std::to_string(slot.number);
        type.Field(prefix + "abilityImage" + number, slot.icon)
            .Field(prefix + "cooldown" + number, slot.cooldown)
            .Field(prefix + "isCooldown" + (slot.number == 1 ? "" : number), slot.running)
            .Field(prefix + "ability" + number, slot.key);
    }
}

// Every icon is dereferenced without a test, here and in each frame, so all fifteen must be set.
void Abilities::OnFirstTick() {
    _controller = GetScene().FindFirst<KeyBoardController>();
    for (const Slot& slot : kSlots) {
        (this->*slot.icon)->SetFillAmount(0);
    }
}

void Abilities::OnFrameTick() {
    const float deltaTime = Time().DeltaTime();
    for (const Slot& slot : kSlots) {
        platform::Image& icon = *(this->*slot.icon);
        bool& running = this->*slot.running;
        const std::optional<platform::Key>& key = this->*slot.key;
        // `key` is tested first because an empty optional must not be dereferenced. GetKey reports
        // a held key, so holding it starts the next countdown in the frame after the last one
        // ended.
        if (key && Input().GetKey(*key) && !running && !_controller->_blockAllMove) {
            AbilityCountdown::Start(icon, running);
        }
        // Runs in the starting frame too: with a cooldown of 5 and a frame of 0.02 seconds, a
        // fresh icon shows 0.996 and not 1.
        AbilityCountdown::RunDown(icon, this->*slot.cooldown, running, deltaTime);
    }
}

} // namespace ellor
