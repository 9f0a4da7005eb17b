#pragma once
// What the trigger zones in front of key, castle and emerald doors share. On each entry, while the
// trigger is armed: the hero carrying exactly one of the door's item opens the door, which spends
// the trigger for good (and the item, unless the door lets the hero keep it); then, whatever
// entered, the hero's count of the item is brought back into 0..1. A spent trigger ignores
// everything.
#include "platform/core/Component.hpp"
#include "platform/core/Ref.hpp"

namespace ellor {

class Door;
class KeyHold;

class ItemDoorTrigger : public platform::Component {
public:
    platform::Ref<Door> door;       // set per scene object
    platform::Ref<KeyHold> keyHold; // the level's one, found when the trigger is created

    void OnCreated() override;
    void OnTriggerEnter(platform::Collider& other) override;

    // The trigger's once-flag (`twokey` / `twoEmerald`): set once the door has been opened.
    virtual bool& Spent() = 0;

protected:
    // The hero's count of this door's item.
    virtual float& Carried(KeyHold& hold) const = 0;
    // False for a door that leaves the item with the hero.
    virtual bool SpendsItem() const { return true; }
};

} // namespace ellor
