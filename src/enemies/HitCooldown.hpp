#pragma once
// The re-arming of anything that hurts at most once per cooldown (contact attacks, poison shots):
// once disarmed, its countdown runs down by the frame time; when it reaches 0 it is armed again and
// the countdown starts over from the full cooldown.
namespace ellor {

inline void CountDownToReArm(bool& armed, float& countdown, float cooldown, float delta) {
    if (armed) {
        return;
    }
    countdown -= delta;
    if (countdown <= 0) {
        armed = true;
        countdown = cooldown;
    }
}

} // namespace ellor
