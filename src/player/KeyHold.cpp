#include "player/KeyHold.hpp"

#include "platform/audio/AudioSource.hpp"
#include "platform/core/Register.hpp"
#include "platform/physics/Collider.hpp"

#include <algorithm>

namespace ellor {

namespace {

// One of the two items: its count, flags, sound and icons. The icon goes to the right slot when the
// other item is held already.
struct Item {
    float& count;
    bool& hold;
    bool& has;
    const platform::Ref<platform::AudioSource>& sound;
    const platform::Ref<platform::SceneObject>& panelLeft;
    const platform::Ref<platform::SceneObject>& panelRight;
};

void PickUp(const Item& item, float otherCount) {
    item.count += 1;
    // Only the first of its kind is heard and shown: a second one held over it is wasted, and its
    // icon would cover the other item's slot with nothing ever hiding it.
    if (item.count == 1) {
        item.hold = true;
        item.has = true;
        item.sound->Play();
        (otherCount == 1 ? item.panelRight : item.panelLeft)->SetActive(true);
    }
    item.count = std::clamp(item.count, 0.0f, 1.0f);
}

// With its item spent, the item's icons go and the other item, if held, takes the left slot.
void KeepSlots(const Item& item, const Item& other) {
    item.count = std::clamp(item.count, 0.0f, 1.0f);
    if (item.count != 0) {
        return;
    }
    item.hold = false;
    item.has = false;
    item.panelRight->SetActive(false);
    item.panelLeft->SetActive(false);
    if (other.count == 1) {
        other.panelLeft->SetActive(true);
        other.panelRight->SetActive(false);
    }
}

} // namespace

PLATFORM_REGISTER(KeyHold, type) {
    type.Field("hold", &KeyHold::hold)
        .Field("hasKey", &KeyHold::hasKey)
        .Field("key", &KeyHold::key)
        .Field("emerald", &KeyHold::emerald)
        .Field("holdEmerald", &KeyHold::holdEmerald)
        .Field("hasEmerald", &KeyHold::hasEmerald)
        .Field("KeyPanelLeft", &KeyHold::KeyPanelLeft)
        .Field("EmeraldPanelLeft", &KeyHold::EmeraldPanelLeft)
        .Field("KeyPanelRight", &KeyHold::KeyPanelRight)
        .Field("EmeraldPanelRight", &KeyHold::EmeraldPanelRight)
        .Field("soundKey", &KeyHold::soundKey)
        .Field("soundEmerald", &KeyHold::soundEmerald);
}

void KeyHold::OnTriggerEnter(platform::Collider& other) {
    platform::SceneObject& touched = other.Object();
    // Taken already this step (touched by two of the hero's colliders): counted once.
    if (touched.IsDestroyed()) {
        return;
    }
    const Item keyItem{key, hold, hasKey, soundKey, KeyPanelLeft, KeyPanelRight};
    const Item emeraldItem{emerald,      holdEmerald,      hasEmerald,
                           soundEmerald, EmeraldPanelLeft, EmeraldPanelRight};
    if (touched.tag == "key") {
        PickUp(keyItem, emerald);
        Destroy(touched);
    }
    if (touched.tag == "emerald") {
        PickUp(emeraldItem, key);
        Destroy(touched);
    }
}

void KeyHold::OnPhysicsTick() {
    const Item keyItem{key, hold, hasKey, soundKey, KeyPanelLeft, KeyPanelRight};
    const Item emeraldItem{emerald,      holdEmerald,      hasEmerald,
                           soundEmerald, EmeraldPanelLeft, EmeraldPanelRight};
    KeepSlots(keyItem, emeraldItem);
    KeepSlots(emeraldItem, keyItem);
}

} // namespace ellor
