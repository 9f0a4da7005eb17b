#pragma once
// Removes an effect object by itself, since no game code destroys effect templates:
//
//   {"type": "AutoDestroy", "seconds": 0.6}                        after 0.6 s of game time
//   {"type": "AutoDestroy", "whenClipEnds": true}                  when its animation has played out
//   {"type": "AutoDestroy", "seconds": 2, "whenClipEnds": true}    whichever comes first
//
// Time counts while the component is active and enabled, scaled like the game (paused at time
// scale 0). The clip is that of the first Animator on the object or below it: once its playing
// state's clip does not loop and has reached its end. The check runs in the late tick, after the
// frame's animation, and the object goes at the end of that frame.
#include "platform/core/Component.hpp"

namespace platform {

class AutoDestroy : public Component {
public:
    float seconds = 0;         // above 0: the lifetime; 0 or less: no time limit
    bool whenClipEnds = false; // also go when the animation has played out

    void OnFirstTick() override;
    void OnLateTick() override;

private:
    float elapsed = 0;
    bool requested = false;
};

} // namespace platform
