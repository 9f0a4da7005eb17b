/*
 * Runs all the touch ability icons from one table of member pointers, which registration, the
 * first tick and the frame tick share. A button operation only raises a request flag; the frame
 * tick finds it, starts the countdown once the controller's lock is off, advances it and lowers
 * the request when the countdown has ended. A request therefore stays up while it waits and while
 * it runs, and the slot's running flag tells the two apart.
 */
#include "player/MobileAbilities.hpp"

#include "platform/core/Clock.hpp"
#include "platform/core/Register.hpp"
#include "platform/core/Scene.hpp"
#include "platform/ui/Image.hpp"
#include "player/AbilityCountdown.hpp"
#include "player/KeyBoardController.hpp"

#include <string>

namespace ellor {

namespace {

using M = MobileAbilities;

// One slot's fields, in update order; their registered names follow from the group prefix.
struct Slot {
    const char* prefix;
    // Counts from 1 to 3 and is part of the registered names, so array lookups subtract 1.
    int number;
    platform::Ref<platform::Image> M::*icon;
    float M::*cooldown;
    bool M::*running;
    bool M::*request;
};

// The entries point to members, not into one object, so a single constant table serves any
// instance through this->*. Columns of the same type can be swapped without a compile error, so a
// new row needs each flag checked against its neighbours.
const Slot kSlots[] = {
    {"", 1, &M::abilityImage1, &M::cooldown1, &M::isCooldown, &M::j},
    {"", 2, &M::abilityImage2, &M::cooldown2, &M::isCooldown2, &M::k},
    {"", 3, &M::abilityImage3, &M::cooldown3, &M::isCooldown3, &M::l},
    {"f", 1, &M::fabilityImage1, &M::fcooldown1, &M::fisCooldown, &M::fj},
    {"f", 2, &M::fabilityImage2, &M::fcooldown2, &M::fisCooldown2, &M::fk},
    {"f", 3, &M::fabilityImage3, &M::fcooldown3, &M::fisCooldown3, &M::fl},
    {"i", 1, &M::iabilityImage1, &M::icooldown1, &M::iisCooldown, &M::ij},
    {"i", 2, &M::iabilityImage2, &M::icooldown2, &M::iisCooldown2, &M::ik},
    {"i", 3, &M::iabilityImage3, &M::icooldown3, &M::iisCooldown3, &M::il},
    {"w", 1, &M::wabilityImage1, &M::wcooldown1, &M::wisCooldown, &M::wj},
    {"w", 2, &M::wabilityImage2, &M::wcooldown2, &M::wisCooldown2, &M::wk},
    {"w", 3, &M::wabilityImage3, &M::wcooldown3, &M::wisCooldown3, &M::wl},
    {"a", 1, &M::aabilityImage1, &M::acooldown1, &M::aisCooldown, &M::aj},
    {"a", 2, &M::aabilityImage2, &M::acooldown2, &M::aisCooldown2, &M::ak},
    {"a", 3, &M::aabilityImage3, &M::acooldown3, &M::aisCooldown3, &M::al},
};

const char* const kRequestNames[] = {"j", "k", "l"};

} // namespace

PLATFORM_REGISTER(MobileAbilities, type) {
    for (const Slot& slot : kSlots) {
        const std::string prefix = slot.prefix;
        const std::string number = std::to_string(slot.number);
        // The row with prefix "f" and number 2 registers fabilityImage2, fcooldown2, fk and
        // fisCooldown2. Slot 1 leaves the digit off its running flag, as the member names do:
        // fisCooldown.
        type.Field(prefix + "abilityImage" + number, slot.icon)
            .Field(prefix + "cooldown" + number, slot.cooldown)
            .Field(prefix + kRequestNames[slot.number - 1], slot.request)
            .Field(prefix + "isCooldown" + (slot.number == 1 ? "" : number), slot.running);
    }
    type.Operation("J", &M::J)
        .Operation("K", &M::K)
        .Operation("L", &M::L)
        .Operation("FJ", &M::FJ)
        .Operation("FK", &M::FK)
        .Operation("FL", &M::FL)
        .Operation("IJ", &M::IJ)
        .Operation("IK", &M::IK)
        .Operation("IL", &M::IL)
        .Operation("WJ", &M::WJ)
        .Operation("WK", &M::WK)
        .Operation("WL", &M::WL)
        .Operation("AJ", &M::AJ)
        .Operation("AK", &M::AK)
        .Operation("AL", &M::AL);
}

void MobileAbilities::J() {
    j = true;
}
void MobileAbilities::K() {
    k = true;
}
void MobileAbilities::L() {
    l = true;
}
void MobileAbilities::FJ() {
    fj = true;
}
void MobileAbilities::FK() {
    fk = true;
}
void MobileAbilities::FL() {
    fl = true;
}
void MobileAbilities::IJ() {
    ij = true;
}
void MobileAbilities::IK() {
    ik = true;
}
void MobileAbilities::IL() {
    il = true;
}
void MobileAbilities::WJ() {
    wj = true;
}
void MobileAbilities::WK() {
    wk = true;
}
void MobileAbilities::WL() {
    wl = true;
}
void MobileAbilities::AJ() {
    aj = true;
}
void MobileAbilities::AK() {
    ak = true;
}
void MobileAbilities::AL() {
    al = true;
}

void MobileAbilities::OnFirstTick() {
    // Fetched once and kept; OnFrameTick reads the lock through it before it starts a slot, so the
    // scene has to hold a KeyBoardController.
    _controller = GetScene().FindFirst<KeyBoardController>();
    // Slots without a request are skipped by the frame tick, so their icons have to be emptied
    // here.
    for (const Slot& slot : kSlots) {
        (this->*slot.icon)->SetFillAmount(0);
    }
}

void MobileAbilities::OnFrameTick() {
    const float deltaTime = Time().DeltaTime();
    for (const Slot& slot : kSlots) {
        bool& request = this->*slot.request;
        if (!request) {
            continue;
        }
        platform::Image& icon = *(this->*slot.icon);
        bool& running = this->*slot.running;
        if (!running) {
            // The lock is looked at only before a start; a countdown already running goes on
            // through it.
            if (_controller->_blockAllMove) {
                continue; // the request waits until the lock ends
            }
            AbilityCountdown::Start(icon, running);
        }
        // Also reached in the frame that starts the countdown, so that frame's time counts towards
        // the cooldown.
        AbilityCountdown::RunDown(icon, this->*slot.cooldown, running, deltaTime);
        // Not running at this point means the countdown is over. Lowering the request frees the
        // slot for a new press; left up, it would start the countdown again on the next frame.
        if (!running) {
            request = false;
        }
    }
}

} // namespace ellor
