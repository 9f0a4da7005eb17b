/*
 * Returns the emerald count by reference, so ItemDoorTrigger can both clamp it and take the one
 * spent on opening.
 */
#include "world/EmeraldDoorTrigger.hpp"

#include "platform/core/Register.hpp"
#include "player/KeyHold.hpp"

namespace ellor {

PLATFORM_REGISTER(EmeraldDoorTrigger, type) {
    type.Base<ItemDoorTrigger>().Field("twoEmerald", &EmeraldDoorTrigger::twoEmerald);
}

float& EmeraldDoorTrigger::Carried(KeyHold& hold) const {
    return hold.emerald;
}

} // namespace ellor
