#pragma once
// The countdown of an ability's cooldown icon, shared by the keyboard and touch indicators. The
// icon's fill is the state: 1 right after the ability was used, falling linearly to 0 (ready).
namespace platform {
class Image;
} // namespace platform

namespace ellor::AbilityCountdown {

// The flag goes up and the icon fills.
void Start(platform::Image& icon, bool& running);

// While `running`, takes `deltaTime` off a countdown of `duration` seconds; at 0 the icon is empty
// and the flag down. A duration of 0 or less ends the countdown at once.
void RunDown(platform::Image& icon, float duration, bool& running, float deltaTime);

} // namespace ellor::AbilityCountdown
