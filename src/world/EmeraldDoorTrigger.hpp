#pragma once
// The trigger in front of an emerald door: the hero's emerald opens the door and is spent.
#include "world/ItemDoorTrigger.hpp"

namespace ellor {

class EmeraldDoorTrigger : public ItemDoorTrigger {
public:
    bool twoEmerald = false; // set per scene object (normally false); true once the door is open

    bool& Spent() override { return twoEmerald; }

protected:
    float& Carried(KeyHold& hold) const override;
};

} // namespace ellor
