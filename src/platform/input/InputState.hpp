#pragma once
// The input the game reads in a frame: named axes and buttons, keys, mouse buttons, pointers.
// The frame loop feeds it once per rendered frame; "down/up this frame" flags last until the next
// feed, so they are read in frame ticks.
#include "platform/input/ButtonEdges.hpp"
#include "platform/input/InputBindings.hpp"
#include "platform/input/InputEvent.hpp"
#include "platform/input/PointerTracker.hpp"

#include <array>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

class Log;

// A keyboard key or a pad button, as the player pressed it.
using PressedControl = std::variant<Key, GamepadButton>;

class InputState {
public:
    // Unknown axis, button, action or key names are reported once each: kept in Warnings() and,
    // when a log is given, written to it as engine warnings.
    explicit InputState(InputBindings bindings = {}, Log* log = nullptr);

    // Keys and pad controls held under the old bindings are let go and pressed again under the new
    // ones.
    void SetBindings(InputBindings bindings);
    const InputBindings& Bindings() const { return bindings; }
    void SetLog(Log* log) { this->log = log; }

    // Clears last frame's edges, applies the events in order, then moves the smoothed axes on by
    // the unscaled frame time (menus and a paused game still read them).
    void BeginFrame(std::span<const InputEvent> events, float unscaledDelta);

    // Named axes, -1..1. Keys and pad buttons are smoothed, an analog stick is read as it is;
    // the larger of the two wins.
    float GetAxis(std::string_view name) const;
    // -1, 0 or 1 from keys and pad buttons, or the stick's value past its dead zone.
    float GetAxisRaw(std::string_view name) const;
    // Tests inject an axis value directly; both readings return it until cleared.
    void SetAxisOverride(std::string_view name, float value);
    void ClearAxisOverride(std::string_view name);
    void ClearAxisOverrides() { overrides.clear(); }

    // Named buttons: any bound key or pad button.
    bool GetButtonDown(std::string_view name) const;
    bool GetButton(std::string_view name) const;
    bool GetButtonUp(std::string_view name) const;

    // Keys as the game reads them: held by the keyboard keys bound to them (by default each by its
    // own) and by the pad controls bound to them (pad A held reads as Space held). A key pressed
    // and let go within one frame is down and up that frame and not held.
    bool GetKeyDown(Key key) const;
    bool GetKey(Key key) const;
    bool GetKeyUp(Key key) const;
    bool GetKeyDown(std::string_view name) const;
    bool GetKey(std::string_view name) const;
    bool GetKeyUp(std::string_view name) const;

    // Mouse buttons 0..4. The first finger to touch also works button 0 (phones).
    bool GetMouseButtonDown(int button) const;
    bool GetMouseButton(int button) const;
    bool GetMouseButtonUp(int button) const;
    Vec2 MousePosition() const { return mousePosition; }

    // Any keyboard key, mouse button, pad button or finger went down this frame.
    bool AnyKeyDown() const;

    // The keyboard keys and pad buttons that went down this frame, in order, as they are on the
    // device: a keyboard key bound to another key reads here as itself. Never hidden by a menu's
    // focus, so a menu can learn which key the player wants for something.
    std::span<const PressedControl> PressedThisFrame() const { return pressed; }

    std::span<const Pointer> Pointers() const { return pointers.All(); }
    const Pointer* FindPointer(int id) const { return pointers.Find(id); }

    // While a menu panel has focus the game must not see key and button edges: otherwise the key
    // that opens or works a menu also reaches the hero (a press meant for the pause menu queues a
    // jump). The down/up queries above and AnyKeyDown then read false; held state, axes and
    // pointers stay visible, and the menu reads its own actions below. Blocking applies at once,
    // unblocking from the next frame on, so the key that closes a menu is not seen by the game
    // later in the same frame (Escape closing the pause menu would open it again).
    void SetGameKeysBlocked(bool blocked);
    bool GameKeysBlocked() const { return gameKeysBlocked; }

    // Menu navigation ("Submit", "Cancel", "Up", "Down", "Left", "Right"), never blocked. Menu
    // actions read the keyboard and pad buttons as they are, whatever the game's keys are bound to.
    bool MenuActionDown(std::string_view name) const;
    bool MenuAction(std::string_view name) const;
    bool MenuActionUp(std::string_view name) const;

    // Instance ids of the connected pads, in the order they arrived.
    std::vector<int> ConnectedPads() const;

    const std::vector<std::string>& Warnings() const { return warnings; }

private:
    struct PadState {
        int id = 0;
        std::array<bool, kGamepadButtonCount> buttons{};
        std::array<float, kGamepadAxisCount> axes{};
        std::vector<bool> axisPressActive; // per entry of virtualAxisPresses
    };
    struct VirtualButtonPress {
        GamepadButton button;
        Key key;
    };
    struct VirtualAxisPress {
        GamepadAxis axis;
        float threshold;
        Key key;
    };

    void ClearEdges();
    void Apply(const InputEvent& event);
    void OnKeyDown(Key key);
    void OnKeyUp(Key key);
    void OnMouseButton(int button, Vec2 position, bool down);
    void OnPointerDown(int id, Vec2 position);
    void OnPointerMove(int id, Vec2 position);
    void OnPointerUp(int id, Vec2 position);
    PadState& Pad(int id);
    void OnPadButton(int pad, GamepadButton button, bool down);
    void OnPadAxis(PadState& pad, GamepadAxis axis, float value);
    void OnPadRemoved(int id);
    void ReleaseBoundKeys();
    void BindKeys();
    void UpdateAxes(float deltaSeconds);

    ButtonEdges& KeyEdges(Key key) { return keys[KeyIndex(key)]; }
    const ButtonEdges& KeyEdges(Key key) const { return keys[KeyIndex(key)]; }
    float DigitalTarget(const AxisBinding& axis) const;
    float StickValue(const AxisBinding& axis) const;
    const AxisBinding* Axis(std::string_view name) const;
    const ButtonBinding* Button(std::string_view name) const;
    const ButtonBinding* Action(std::string_view name) const;
    std::optional<Key> NamedKey(std::string_view name) const;
    using KeyTable = std::array<ButtonEdges, kKeyCount>;
    template <typename Edge>
    bool AnySource(const ButtonBinding& b, const KeyTable& keyTable, Edge edge) const;
    void PressKeyboardTargets(Key key);
    void ReleaseKeyboardTargets(Key key);
    void Warn(std::string_view kind, std::string_view name) const;

    InputBindings bindings;
    Log* log = nullptr;

    KeyTable keys{};                                         // as the game reads them
    KeyTable keyboard{};                                     // as the keyboard has them
    std::array<std::vector<Key>, kKeyCount> keyboardTargets; // per keyboard key: the keys it holds
    std::array<ButtonEdges, kMouseButtonCount> mouse{};
    std::array<bool, kMouseButtonCount> mouseHeld{};
    std::array<ButtonEdges, kGamepadButtonCount> padButtons{}; // summed over every pad
    Vec2 mousePosition{};
    PointerTracker pointers;
    std::optional<int> mouseFinger; // the finger working mouse button 0

    std::vector<PadState> pads;
    std::vector<VirtualButtonPress> virtualButtonPresses;
    std::vector<VirtualAxisPress> virtualAxisPresses;
    std::vector<PressedControl> pressed; // this frame's, in order

    std::map<std::string, float, std::less<>> smoothed; // per axis name: the keys' smoothed value
    std::map<std::string, float, std::less<>> overrides;
    bool gameKeysBlocked = false;
    bool edgesHidden = false; // this frame's edges are hidden from the game

    mutable std::vector<std::string> warnings;
    mutable std::set<std::string, std::less<>> warned;
};

} // namespace platform
