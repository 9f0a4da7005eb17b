#pragma once
// Physical keys (SDL scancodes) to the game's keys, so WASD stays where it is on any layout.
#include "platform/input/Gamepad.hpp"
#include "platform/input/Key.hpp"

#include <SDL.h>
#include <optional>

namespace platform {

std::optional<Key> KeyFromScancode(SDL_Scancode scancode);
std::optional<GamepadButton> PadButtonFromSdl(Uint8 button);
std::optional<GamepadAxis> PadAxisFromSdl(Uint8 axis);
// Mouse buttons as the input layer numbers them: 0 left, 1 right, 2 middle, 3 and 4 the sides.
std::optional<int> MouseButtonFromSdl(Uint8 button);

} // namespace platform
