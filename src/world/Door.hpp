#pragma once
// A door that opens on request (a key door's trigger, a button, a clip event): it plays its opening
// and stops blocking `_time` seconds later, once the leaves have swung aside. Closing only plays the
// closing; the way stays free.
#include "world/AnimatedDoor.hpp"

namespace ellor {

class Door : public AnimatedDoor {
public:
    float _time = 0; // set per scene object: seconds from the start of the opening to a free way

    void Open();
    void Close();

private:
    platform::Routine StopBlockingAfter(float seconds);
};

} // namespace ellor
