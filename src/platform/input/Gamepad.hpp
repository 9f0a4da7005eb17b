#pragma once
// Gamepad buttons and axes in the common controller layout (A at the bottom of the face buttons).
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {

enum class GamepadButton : std::uint8_t {
    A,
    B,
    X,
    Y,
    Back,
    Start,
    LeftShoulder,
    RightShoulder,
    DPadUp,
    DPadDown,
    DPadLeft,
    DPadRight,
    LeftStick,
    RightStick,
};
inline constexpr std::size_t kGamepadButtonCount = static_cast<std::size_t>(GamepadButton::RightStick) + 1;

// Stick values run -1..1 as the controller reports them: x positive to the right, y positive
// downwards. Triggers run 0..1.
enum class GamepadAxis : std::uint8_t { LeftX, LeftY, RightX, RightY, TriggerLeft, TriggerRight };
inline constexpr std::size_t kGamepadAxisCount = static_cast<std::size_t>(GamepadAxis::TriggerRight) + 1;

constexpr std::size_t ButtonIndex(GamepadButton b) {
    return static_cast<std::size_t>(b);
}
constexpr std::size_t AxisIndex(GamepadAxis a) {
    return static_cast<std::size_t>(a);
}

// Enum spellings ("DPadDown", "LeftX"); the readers ignore letter case.
std::string_view GamepadButtonName(GamepadButton button);
std::optional<GamepadButton> GamepadButtonFromName(std::string_view name);
std::string_view GamepadAxisName(GamepadAxis axis);
std::optional<GamepadAxis> GamepadAxisFromName(std::string_view name);

} // namespace platform
