// The read side of InputState: what game components and menus ask each frame.
#include "platform/input/InputState.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// An empty range gives false, so a binding without keys or pad buttons reads as not pressed.
template <typename Range, typename Pred> bool Any(const Range& range, Pred pred) {
    return std::any_of(std::begin(range), std::end(range), pred);
}

// The larger magnitude wins; ties go to the first.
float Stronger(float a, float b) {
    return std::fabs(b) > std::fabs(a) ? b : a;
}

// These three are handed to AnySource as the question to ask of each bound control: held, went
// down or went up.
bool IsHeld(const ButtonEdges& e) {
    return e.Held();
}
bool WentDown(const ButtonEdges& e) {
    return e.down;
}
bool WentUp(const ButtonEdges& e) {
    return e.up;
}

} // namespace

// Opposite directions held together cancel out to 0, and several keys for one direction still give
// just 1. Reads the game's keys, so pad controls bound to those keys count too.
float InputState::DigitalTarget(const AxisBinding& axis) const {
    const auto keyHeld = [&](Key k) { return KeyEdges(k).Held(); };
    const auto padHeld = [&](GamepadButton b) { return padButtons[ButtonIndex(b)].Held(); };
    const bool positive = Any(axis.positiveKeys, keyHeld) || Any(axis.positivePadButtons, padHeld);
    const bool negative = Any(axis.negativeKeys, keyHeld) || Any(axis.negativePadButtons, padHeld);
    return (positive ? 1.0f : 0.0f) - (negative ? 1.0f : 0.0f);
}

// The stick of whichever pad is pushed furthest, rescaled so it rises from 0 at the dead zone's
// edge (a stick just past it creeps, as a key's first frames do).
float InputState::StickValue(const AxisBinding& axis) const {
    if (!axis.padAxis) {
        return 0;
    }
    float best = 0;
    for (const PadState& pad : pads) {
        float v = pad.axes[AxisIndex(*axis.padAxis)];
        if (axis.invertPadAxis) {
            v = -v;
        }
        const float magnitude = std::fabs(v);
        // Readings are clamped to -1..1 when they arrive, so a dead zone of 1 always ends here and
        // the division below never sees a zero divisor.
        if (magnitude <= axis.padDeadZone) {
            continue;
        }
        // With a dead zone of 0.2, a push of 0.6 gives (0.6 - 0.2) / 0.8 = 0.5, and a push of -0.6
        // gives -0.5.
        const float scaled = std::min(1.0f, (magnitude - axis.padDeadZone) / (1.0f - axis.padDeadZone));
        best = Stronger(best, v < 0 ? -scaled : scaled);
    }
    return best;
}

float InputState::GetAxis(std::string_view name) const {
    // Looked up before the binding, so a test can set an axis that isn't bound, and reading it
    // raises no warning.
    if (const auto it = overrides.find(name); it != overrides.end()) {
        return it->second;
    }
    const AxisBinding* axis = Axis(name);
    if (!axis) {
        return 0;
    }
    // No entry exists until the first BeginFrame after the axis was bound, so the keys count as 0
    // until then.
    const auto it = smoothed.find(name);
    const float keys = it == smoothed.end() ? 0.0f : it->second;
    return ApplyDeadZone(Stronger(keys, StickValue(*axis)), axis->smoothing.deadZone);
}

float InputState::GetAxisRaw(std::string_view name) const {
    if (const auto it = overrides.find(name); it != overrides.end()) {
        return it->second;
    }
    const AxisBinding* axis = Axis(name);
    if (!axis) {
        return 0;
    }
    // Takes the keys' target directly, so a press reads as full at once. On a tie the keys win:
    // key right with the stick fully left gives 1.
    return Stronger(DigitalTarget(*axis), StickValue(*axis));
}

void InputState::SetAxisOverride(std::string_view name, float value) {
    overrides.insert_or_assign(std::string(name), value);
}

void InputState::ClearAxisOverride(std::string_view name) {
    if (const auto it = overrides.find(name); it != overrides.end()) {
        overrides.erase(it);
    }
}

// The caller picks the key table: the game's buttons pass keys, which follow the bindings, and
// menu actions pass keyboard, the device as it is. Pad buttons come from the same shared table in
// both cases.
template <typename Edge>
bool InputState::AnySource(const ButtonBinding& b, const KeyTable& keyTable, Edge edge) const {
    return Any(b.keys, [&](Key k) { return edge(keyTable[KeyIndex(k)]); }) ||
           Any(b.padButtons, [&](GamepadButton p) { return edge(padButtons[ButtonIndex(p)]); });
}

bool InputState::GetButtonDown(std::string_view name) const {
    const ButtonBinding* b = Button(name);
    // The name is looked up before the hidden check, so an unknown button is reported even while a
    // menu blocks the game.
    return b && !edgesHidden && AnySource(*b, keys, WentDown);
}

bool InputState::GetButton(std::string_view name) const {
    const ButtonBinding* b = Button(name);
    return b && AnySource(*b, keys, IsHeld);
}

bool InputState::GetButtonUp(std::string_view name) const {
    const ButtonBinding* b = Button(name);
    return b && !edgesHidden && AnySource(*b, keys, WentUp);
}

bool InputState::GetKeyDown(Key key) const {
    return !edgesHidden && KeyEdges(key).down;
}
bool InputState::GetKey(Key key) const {
    return KeyEdges(key).Held();
}
bool InputState::GetKeyUp(Key key) const {
    return !edgesHidden && KeyEdges(key).up;
}

bool InputState::GetKeyDown(std::string_view name) const {
    // An unknown name has no key and reads as false, after one warning from NamedKey.
    const auto key = NamedKey(name);
    return key && GetKeyDown(*key);
}

bool InputState::GetKey(std::string_view name) const {
    const auto key = NamedKey(name);
    return key && GetKey(*key);
}

bool InputState::GetKeyUp(std::string_view name) const {
    const auto key = NamedKey(name);
    return key && GetKeyUp(*key);
}

bool InputState::GetMouseButtonDown(int button) const {
    // Checked before the cast, which would turn a negative number into a huge index. Each bad
    // number is reported once.
    if (button < 0 || button >= kMouseButtonCount) {
        Warn("mouse button", std::to_string(button));
        return false;
    }
    return !edgesHidden && mouse[static_cast<std::size_t>(button)].down;
}

bool InputState::GetMouseButton(int button) const {
    if (button < 0 || button >= kMouseButtonCount) {
        Warn("mouse button", std::to_string(button));
        return false;
    }
    return mouse[static_cast<std::size_t>(button)].Held();
}

bool InputState::GetMouseButtonUp(int button) const {
    if (button < 0 || button >= kMouseButtonCount) {
        Warn("mouse button", std::to_string(button));
        return false;
    }
    return !edgesHidden && mouse[static_cast<std::size_t>(button)].up;
}

bool InputState::AnyKeyDown() const {
    if (edgesHidden) {
        return false;
    }
    const auto down = [](const ButtonEdges& e) { return e.down; };
    // Asks the devices and not the game's keys, so a keyboard key bound to nothing still counts. A
    // stick push that presses a game key does not, since it sets no edge in these tables.
    return Any(keyboard, down) || Any(mouse, down) || Any(padButtons, down) || pointers.AnyDownThisFrame();
}

bool InputState::MenuActionDown(std::string_view name) const {
    const ButtonBinding* b = Action(name);
    // Leaves edgesHidden out on purpose: the menu that blocks the game's edges must still get its
    // own.
    return b && AnySource(*b, keyboard, WentDown);
}

bool InputState::MenuAction(std::string_view name) const {
    const ButtonBinding* b = Action(name);
    return b && AnySource(*b, keyboard, IsHeld);
}

bool InputState::MenuActionUp(std::string_view name) const {
    const ButtonBinding* b = Action(name);
    return b && AnySource(*b, keyboard, WentUp);
}

// The lookups from here on warn on a miss and hand back an empty result, which the queries above
// turn into 0 or false.
const AxisBinding* InputState::Axis(std::string_view name) const {
    const AxisBinding* axis = bindings.FindAxis(name);
    if (!axis) {
        Warn("axis", name);
    }
    return axis;
}

const ButtonBinding* InputState::Button(std::string_view name) const {
    const ButtonBinding* button = bindings.FindButton(name);
    if (!button) {
        Warn("button", name);
    }
    return button;
}

const ButtonBinding* InputState::Action(std::string_view name) const {
    const ButtonBinding* action = bindings.FindMenuAction(name);
    if (!action) {
        Warn("menu action", name);
    }
    return action;
}

std::optional<Key> InputState::NamedKey(std::string_view name) const {
    const auto key = KeyFromName(name);
    if (!key) {
        Warn("key", name);
    }
    return key;
}

} // namespace platform
