#pragma once
// The trigger in front of a castle's right door: the hero's key opens it and stays with the hero,
// so it can open a further door.
#include "world/ItemDoorTrigger.hpp"

namespace ellor {

class CastleRightDoor : public ItemDoorTrigger {
public:
    bool twokey = false; // set per scene object (normally false); true once the door is open

    bool& Spent() override { return twokey; }

protected:
    float& Carried(KeyHold& hold) const override;
    bool SpendsItem() const override { return false; }
};

} // namespace ellor
