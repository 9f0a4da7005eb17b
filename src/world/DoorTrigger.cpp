/*
 * Returns the key count by reference, so ItemDoorTrigger can lower it from 1 to 0 on opening.
 */
#include "world/DoorTrigger.hpp"

#include "platform/core/Register.hpp"
#include "player/KeyHold.hpp"

namespace ellor {

PLATFORM_REGISTER(DoorTrigger, type) {
    type.Base<ItemDoorTrigger>().Field("twokey", &DoorTrigger::twokey);
}

float& DoorTrigger::Carried(KeyHold& hold) const {
    return hold.key;
}

} // namespace ellor
