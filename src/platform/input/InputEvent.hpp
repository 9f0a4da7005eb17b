#pragma once
// What a backend (SDL, or the headless harness) hands the input layer each frame.
// Positions are window pixels, x to the right and y downwards.
#include "platform/base/Math.hpp"
#include "platform/input/Gamepad.hpp"
#include "platform/input/Key.hpp"

#include <variant>

namespace platform {

// The mouse's left button is this pointer for the UI; fingers use their own ids, 0 and up,
// assigned by the backend and unique while the finger touches.
inline constexpr int kMousePointerId = -1;
// Mouse buttons 0 (left), 1 (right), 2 (middle), 3 and 4 (side buttons).
inline constexpr int kMouseButtonCount = 5;

// Key repeats are not events: the backend drops them (a held key is one down, one up).
struct KeyDownEvent {
    Key key{};
    bool operator==(const KeyDownEvent&) const = default;
};
struct KeyUpEvent {
    Key key{};
    bool operator==(const KeyUpEvent&) const = default;
};

struct MouseButtonDownEvent {
    int button = 0;
    Vec2 position{};
    bool operator==(const MouseButtonDownEvent&) const = default;
};
struct MouseButtonUpEvent {
    int button = 0;
    Vec2 position{};
    bool operator==(const MouseButtonUpEvent&) const = default;
};
struct MouseMoveEvent {
    Vec2 position{};
    bool operator==(const MouseMoveEvent&) const = default;
};

// Touch fingers, one pointer each.
struct PointerDownEvent {
    int pointerId = 0;
    Vec2 position{};
    bool operator==(const PointerDownEvent&) const = default;
};
struct PointerMoveEvent {
    int pointerId = 0;
    Vec2 position{};
    bool operator==(const PointerMoveEvent&) const = default;
};
struct PointerUpEvent {
    int pointerId = 0;
    Vec2 position{};
    bool operator==(const PointerUpEvent&) const = default;
};

// `pad` is the controller's instance id, stable while it stays connected.
struct PadButtonDownEvent {
    int pad = 0;
    GamepadButton button{};
    bool operator==(const PadButtonDownEvent&) const = default;
};
struct PadButtonUpEvent {
    int pad = 0;
    GamepadButton button{};
    bool operator==(const PadButtonUpEvent&) const = default;
};
struct PadAxisEvent {
    int pad = 0;
    GamepadAxis axis{};
    float value = 0; // -1..1 (triggers 0..1), see GamepadAxis for directions
    bool operator==(const PadAxisEvent&) const = default;
};
struct PadAddedEvent {
    int pad = 0;
    bool operator==(const PadAddedEvent&) const = default;
};
struct PadRemovedEvent {
    int pad = 0;
    bool operator==(const PadRemovedEvent&) const = default;
};

using InputEvent =
    std::variant<KeyDownEvent, KeyUpEvent, MouseButtonDownEvent, MouseButtonUpEvent, MouseMoveEvent,
                 PointerDownEvent, PointerMoveEvent, PointerUpEvent, PadButtonDownEvent, PadButtonUpEvent,
                 PadAxisEvent, PadAddedEvent, PadRemovedEvent>;

} // namespace platform
