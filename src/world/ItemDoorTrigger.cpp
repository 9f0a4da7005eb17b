#include "world/ItemDoorTrigger.hpp"

#include "platform/core/Register.hpp"
#include "platform/core/Scene.hpp"
#include "platform/physics/Collider.hpp"
#include "player/KeyHold.hpp"
#include "world/Door.hpp"

#include <algorithm>

namespace ellor {

PLATFORM_REGISTER(ItemDoorTrigger, type) {
    type.Field("door", &ItemDoorTrigger::door);
}

void ItemDoorTrigger::OnCreated() {
    // Inactive objects too: the hero may still be hidden (the story intro) when the level starts.
    const auto holds = GetScene().FindAll<KeyHold>(true);
    if (!holds.empty()) {
        keyHold = holds.front();
    }
}

void ItemDoorTrigger::OnTriggerEnter(platform::Collider& other) {
    if (Spent()) {
        return;
    }
    float& carried = Carried(*keyHold);
    if (other.Object().tag == "Player" && carried == 1) {
        Spent() = true;
        door->Open();
        if (SpendsItem()) {
            carried -= 1;
        }
    }
    carried = std::clamp(carried, 0.0f, 1.0f);
}

} // namespace ellor
