/*
 * Hands ItemDoorTrigger the hero's key count, which must be exactly 1 but is not lowered on
 * opening.
 */
#include "world/CastleRightDoor.hpp"

#include "platform/core/Register.hpp"
#include "player/KeyHold.hpp"

namespace ellor {

PLATFORM_REGISTER(CastleRightDoor, type) {
    type.Base<ItemDoorTrigger>().Field("twokey", &CastleRightDoor::twokey);
}

float& CastleRightDoor::Carried(KeyHold& hold) const {
    return hold.key;
}

} // namespace ellor
