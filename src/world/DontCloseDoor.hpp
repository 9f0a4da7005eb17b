#pragma once
// A door that other scene elements open (a lever's clip, a button): the way is free at once, then
// the opening plays. Closing only plays the closing; the way stays free.
#include "world/AnimatedDoor.hpp"

namespace ellor {

class DontCloseDoor : public AnimatedDoor {
public:
    void Open();
    void Close();
};

} // namespace ellor
