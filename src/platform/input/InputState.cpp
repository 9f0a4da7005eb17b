/*
 * Turns a frame's device events into held states and down/up edges, then moves the smoothed axes
 * on. Two layers are kept: the devices as they are (keyboard, mouseHeld, each pad's buttons and
 * axes) and the game's keys, which keyboard and pads press and release through tables built from
 * the bindings. Device state filters out repeated events, so a press passed on to a game key is
 * matched by one release. The tables may only be swapped between ReleaseBoundKeys and BindKeys, or
 * a held control would later release keys it never pressed.
 */
#include "platform/input/InputState.hpp"

#include "platform/base/Log.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// Merges the lambdas' call operators into one overload set, so std::visit picks the lambda by
// event type. An event type that no lambda accepts fails to compile.
template <typename... F> struct Overloaded : F... { using F::operator()...; };
template <typename... F> Overloaded(F...) -> Overloaded<F...>;

bool Passes(float value, float threshold) {
    return threshold > 0 ? value >= threshold : value <= threshold;
}

} // namespace

InputState::InputState(InputBindings b, Log* l) : bindings(std::move(b)), log(l) {
    BindKeys();
}

void InputState::SetBindings(InputBindings b) {
    // Must run before the bindings are replaced, because it finds the keys to let go through the
    // tables built from the old ones.
    ReleaseBoundKeys();
    bindings = std::move(b);
    BindKeys();
}

void InputState::SetGameKeysBlocked(bool blocked) {
    gameKeysBlocked = blocked;
    // Blocking hides this frame's edges at once. Unblocking leaves edgesHidden as it is until
    // BeginFrame copies the new state.
    edgesHidden = edgesHidden || blocked;
}

void InputState::BeginFrame(std::span<const InputEvent> events, float unscaledDelta) {
    ClearEdges();
    edgesHidden = gameKeysBlocked;
    for (const InputEvent& event : events) {
        Apply(event);
    }
    // Comes after the events, so a key pressed this frame already pulls its axis.
    UpdateAxes(unscaledDelta);
}

void InputState::ClearEdges() {
    for (ButtonEdges& e : keys) {
        e.ClearEdges();
    }
    for (ButtonEdges& e : keyboard) {
        e.ClearEdges();
    }
    pressed.clear();
    for (ButtonEdges& e : mouse) {
        e.ClearEdges();
    }
    for (ButtonEdges& e : padButtons) {
        e.ClearEdges();
    }
    pointers.BeginFrame();
}

void InputState::Apply(const InputEvent& event) {
    std::visit(Overloaded{
                   [&](const KeyDownEvent& e) { OnKeyDown(e.key); },
                   [&](const KeyUpEvent& e) { OnKeyUp(e.key); },
                   [&](const MouseButtonDownEvent& e) { OnMouseButton(e.button, e.position, true); },
                   [&](const MouseButtonUpEvent& e) { OnMouseButton(e.button, e.position, false); },
                   [&](const MouseMoveEvent& e) {
                       mousePosition = e.position;
                       pointers.Move(kMousePointerId, e.position);
                   },
                   [&](const PointerDownEvent& e) { OnPointerDown(e.pointerId, e.position); },
                   [&](const PointerMoveEvent& e) { OnPointerMove(e.pointerId, e.position); },
                   [&](const PointerUpEvent& e) { OnPointerUp(e.pointerId, e.position); },
                   [&](const PadButtonDownEvent& e) { OnPadButton(e.pad, e.button, true); },
                   [&](const PadButtonUpEvent& e) { OnPadButton(e.pad, e.button, false); },
                   [&](const PadAxisEvent& e) { OnPadAxis(Pad(e.pad), e.axis, e.value); },
                   [&](const PadAddedEvent& e) { Pad(e.pad); },
                   [&](const PadRemovedEvent& e) { OnPadRemoved(e.pad); },
               },
               event);
}

void InputState::OnKeyDown(Key key) {
    // The range check guards the array index. A repeated down for a held key is dropped, since the
    // single up that follows could not undo two presses.
    if (KeyIndex(key) >= kKeyCount || keyboard[KeyIndex(key)].Held()) {
        return;
    }
    keyboard[KeyIndex(key)].Press();
    pressed.emplace_back(key);
    PressKeyboardTargets(key);
}

void InputState::OnKeyUp(Key key) {
    if (KeyIndex(key) >= kKeyCount || !keyboard[KeyIndex(key)].Held()) {
        return;
    }
    keyboard[KeyIndex(key)].Release();
    ReleaseKeyboardTargets(key);
}

void InputState::PressKeyboardTargets(Key key) {
    for (Key target : keyboardTargets[KeyIndex(key)]) {
        KeyEdges(target).Press();
    }
}

void InputState::ReleaseKeyboardTargets(Key key) {
    for (Key target : keyboardTargets[KeyIndex(key)]) {
        KeyEdges(target).Release();
    }
}

void InputState::OnMouseButton(int button, Vec2 position, bool down) {
    mousePosition = position;
    if (button < 0 || button >= kMouseButtonCount) {
        return;
    }
    const auto i = static_cast<std::size_t>(button);
    // Compared with the mouse's own state, not with mouse[0].Held(), because a finger may be
    // holding button 0 at the same time and the real button must still count.
    if (mouseHeld[i] == down) {
        return;
    }
    mouseHeld[i] = down;
    if (down) {
        mouse[i].Press();
    } else {
        mouse[i].Release();
    }
    if (button == 0) {
        if (down) {
            pointers.Down(kMousePointerId, position);
        } else {
            pointers.Up(kMousePointerId, position);
        }
    }
}

// The mouse's pointer id is the mouse's own; finger events that use it are ignored.
void InputState::OnPointerDown(int id, Vec2 position) {
    if (id == kMousePointerId) {
        return;
    }
    pointers.Down(id, position);
    // Only one finger works button 0. If finger 7 touches and then finger 8, 8 is just a pointer;
    // when 7 lifts, 8 does not take over, but the next finger to touch does.
    if (!mouseFinger) {
        mouseFinger = id;
        mouse[0].Press();
    }
    if (mouseFinger == id) {
        mousePosition = position;
    }
}

void InputState::OnPointerMove(int id, Vec2 position) {
    if (id == kMousePointerId) {
        return;
    }
    pointers.Move(id, position);
    if (mouseFinger == id) {
        mousePosition = position;
    }
}

void InputState::OnPointerUp(int id, Vec2 position) {
    if (id == kMousePointerId) {
        return;
    }
    pointers.Up(id, position);
    if (mouseFinger == id) {
        mousePosition = position;
        mouse[0].Release();
        mouseFinger.reset();
    }
}

// Finds the pad or adds it, so input from a pad that was never announced still works. The
// reference holds only until pads gains or loses an entry.
InputState::PadState& InputState::Pad(int id) {
    for (PadState& pad : pads) {
        if (pad.id == id) {
            return pad;
        }
    }
    PadState& pad = pads.emplace_back();
    pad.id = id;
    pad.axisPressActive.assign(virtualAxisPresses.size(), false);
    return pad;
}

void InputState::OnPadButton(int padId, GamepadButton button, bool down) {
    const std::size_t b = ButtonIndex(button);
    if (b >= kGamepadButtonCount) {
        return;
    }
    PadState& pad = Pad(padId);
    // Repeats are judged per pad, while padButtons is shared by all pads: two pads holding the
    // same button each add their own press and release.
    if (pad.buttons[b] == down) {
        return;
    }
    pad.buttons[b] = down;
    if (down) {
        padButtons[b].Press();
        pressed.emplace_back(button);
    } else {
        padButtons[b].Release();
    }
    for (const VirtualButtonPress& v : virtualButtonPresses) {
        if (v.button == button) {
            if (down) {
                KeyEdges(v.key).Press();
            } else {
                KeyEdges(v.key).Release();
            }
        }
    }
}

void InputState::OnPadAxis(PadState& pad, GamepadAxis axis, float value) {
    const std::size_t a = AxisIndex(axis);
    if (a >= kGamepadAxisCount) {
        return;
    }
    // A NaN or infinite reading counts as a centred stick, so it can't reach the comparisons or
    // the axis values.
    value = std::isfinite(value) ? std::clamp(value, -1.0f, 1.0f) : 0.0f;
    pad.axes[a] = value;
    for (std::size_t i = 0; i < virtualAxisPresses.size(); ++i) {
        const VirtualAxisPress& v = virtualAxisPresses[i];
        if (v.axis != axis) {
            continue;
        }
        const bool active = Passes(value, v.threshold);
        // Only crossing the threshold acts. With a threshold of 0.5, the readings 0.3, 0.6, 0.8,
        // 0.2 press the key at 0.6, do nothing at 0.8 and release it at 0.2.
        if (active == pad.axisPressActive[i]) {
            continue;
        }
        pad.axisPressActive[i] = active;
        if (active) {
            KeyEdges(v.key).Press();
        } else {
            KeyEdges(v.key).Release();
        }
    }
}

// A pad that goes away lets go of everything it held, so no key stays stuck down.
void InputState::OnPadRemoved(int id) {
    const auto it = std::find_if(pads.begin(), pads.end(), [&](const PadState& p) { return p.id == id; });
    if (it == pads.end()) {
        return;
    }
    // Releases go through the normal handlers, which skip buttons that are not down. The pad is
    // still in the list here, so OnPadButton finds it instead of adding one, and the iterator
    // stays valid until the erase.
    for (std::size_t b = 0; b < kGamepadButtonCount; ++b) {
        OnPadButton(id, static_cast<GamepadButton>(b), false);
    }
    for (std::size_t a = 0; a < kGamepadAxisCount; ++a) {
        OnPadAxis(*it, static_cast<GamepadAxis>(a), 0.0f);
    }
    pads.erase(it);
}

// Everything the current bindings hold is let go, so new bindings start from the devices' state.
void InputState::ReleaseBoundKeys() {
    // Only the game's keys are let go. The device states stay untouched, as BindKeys reads them to
    // press the new keys.
    for (std::size_t k = 0; k < kKeyCount; ++k) {
        if (keyboard[k].Held()) {
            ReleaseKeyboardTargets(static_cast<Key>(k));
        }
    }
    for (PadState& pad : pads) {
        for (const VirtualButtonPress& v : virtualButtonPresses) {
            if (pad.buttons[ButtonIndex(v.button)]) {
                KeyEdges(v.key).Release();
            }
        }
        for (std::size_t i = 0; i < virtualAxisPresses.size(); ++i) {
            if (pad.axisPressActive[i]) {
                KeyEdges(virtualAxisPresses[i].key).Release();
            }
        }
    }
}

void InputState::BindKeys() {
    for (auto& targets : keyboardTargets) {
        targets.clear();
    }
    for (std::size_t k = 0; k < kKeyCount; ++k) {
        const Key key = static_cast<Key>(k);
        for (Key source : bindings.KeyboardKeysFor(key)) {
            // The bindings list the sources of each game key; this table is the reverse, from a
            // keyboard key to the game keys it holds. A source listed twice for one key is entered
            // once, so one press counts once.
            auto& targets = keyboardTargets[KeyIndex(source)];
            if (std::find(targets.begin(), targets.end(), key) == targets.end()) {
                targets.push_back(key);
            }
        }
    }
    for (std::size_t k = 0; k < kKeyCount; ++k) {
        if (keyboard[k].Held()) {
            PressKeyboardTargets(static_cast<Key>(k));
        }
    }

    virtualButtonPresses.clear();
    virtualAxisPresses.clear();
    for (const auto& [key, binding] : bindings.VirtualKeys()) {
        for (GamepadButton b : binding.padButtons) {
            virtualButtonPresses.push_back({b, key});
        }
        for (const PadAxisPress& p : binding.padAxes) {
            virtualAxisPresses.push_back({p.axis, p.threshold, key});
        }
    }
    for (PadState& pad : pads) {
        for (const VirtualButtonPress& v : virtualButtonPresses) {
            if (pad.buttons[ButtonIndex(v.button)]) {
                KeyEdges(v.key).Press();
            }
        }
        // The flags are matched to virtualAxisPresses by index, so they are resized and reset
        // whenever that list is rebuilt, then set again for sticks already past their threshold.
        pad.axisPressActive.assign(virtualAxisPresses.size(), false);
        for (std::size_t i = 0; i < virtualAxisPresses.size(); ++i) {
            const VirtualAxisPress& v = virtualAxisPresses[i];
            if (Passes(pad.axes[AxisIndex(v.axis)], v.threshold)) {
                pad.axisPressActive[i] = true;
                KeyEdges(v.key).Press();
            }
        }
    }
}

void InputState::UpdateAxes(float deltaSeconds) {
    for (const auto& [name, axis] : bindings.Axes()) {
        // An axis seen for the first time starts at 0. Sticks are left out here and joined in when
        // the axis is read.
        float& value = smoothed[name];
        value = StepAxis(value, DigitalTarget(axis), axis.smoothing, deltaSeconds);
    }
}

std::vector<int> InputState::ConnectedPads() const {
    std::vector<int> ids;
    for (const PadState& pad : pads) {
        ids.push_back(pad.id);
    }
    return ids;
}

void InputState::Warn(std::string_view kind, std::string_view name) const {
    // The kind is part of the key, so a name missing both as an axis and as a button is reported
    // once for each. A warning raised while no log is set is not repeated to a log set later.
    std::string key = std::string(kind) + ":" + std::string(name);
    if (!warned.insert(std::move(key)).second) {
        return;
    }
    std::string text = "Input: no " + std::string(kind) + " named \"" + std::string(name) + "\"";
    if (log) {
        log->Warning(text);
    }
    warnings.push_back(std::move(text));
}

} // namespace platform
