/*
 * Keeps an icon's fill and its running flag in step: Start sets both, and RunDown lowers the fill
 * each frame until it clears both.
 */
#include "player/AbilityCountdown.hpp"

#include "platform/ui/Image.hpp"

namespace ellor::AbilityCountdown {

void Start(platform::Image& icon, bool& running) {
    running = true;
    icon.SetFillAmount(1);
}

void RunDown(platform::Image& icon, float duration, bool& running, float deltaTime) {
    if (!running) {
        return;
    }
    // Takes the frame's share of the whole: 0.5 seconds of a duration of 5 lowers the fill by 0.1.
    // Testing the duration first avoids dividing by zero.
    const float left = duration > 0 ? icon.FillAmount() - (1 / duration) * deltaTime : 0;
    icon.SetFillAmount(left);
    if (left <= 0) {
        icon.SetFillAmount(0);
        running = false;
    }
}

} // namespace ellor::AbilityCountdown
