#pragma once
// Keyboard keys as the game and its data name them, independent of any window system.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {

// clang-format off
enum class Key : std::uint8_t {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Space, Enter, Escape, Backspace, Tab, Delete, Insert, Home, End, PageUp, PageDown, CapsLock,
    UpArrow, DownArrow, LeftArrow, RightArrow,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Keypad0, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9,
    KeypadPeriod, KeypadDivide, KeypadMultiply, KeypadMinus, KeypadPlus, KeypadEnter, KeypadEquals,
    Minus, Equals, LeftBracket, RightBracket, Backslash, Semicolon, Quote, BackQuote, Comma, Period, Slash,
};
// clang-format on

inline constexpr std::size_t kKeyCount = static_cast<std::size_t>(Key::Slash) + 1;

constexpr std::size_t KeyIndex(Key key) {
    return static_cast<std::size_t>(key);
}

// The enum spelling: "Space", "UpArrow", "W", "Digit1", "Keypad1", "LeftShift".
std::string_view KeyName(Key key);

// The short name game data uses: "space", "up", "w", "1", "[1]", "left shift".
std::string_view KeyDataName(Key key);

// Accepts either spelling (and "return", "esc", "left control"...), ignoring letter case.
std::optional<Key> KeyFromName(std::string_view name);

} // namespace platform
