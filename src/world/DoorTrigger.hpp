#pragma once
// The trigger in front of a key door: the hero's key opens the door and is spent.
#include "world/ItemDoorTrigger.hpp"

namespace ellor {

class DoorTrigger : public ItemDoorTrigger {
public:
    bool twokey = false; // set per scene object (normally false); true once the door is open

    bool& Spent() override { return twokey; }

protected:
    float& Carried(KeyHold& hold) const override;
};

} // namespace ellor
