// SDL events to input events: keys, mouse, fingers, pads and the app's own signals.
#include "platform/backend/sdl/SdlEventTranslator.hpp"
#include "platform/backend/sdl/SdlKeyTable.hpp"

#include <gtest/gtest.h>
#include <map>
#include <set>

using namespace platform;

namespace {

// The translator goes by the scancode, the key's place on the keyboard, so the layout's own symbol
// is left at zero. A repeat other than 0 marks a key that is being held, and mod carries the
// modifiers down at that moment.
SDL_Event KeyEvent(Uint32 type, SDL_Scancode code, Uint8 repeat = 0, Uint16 mod = KMOD_NONE) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = code;
    e.key.keysym.mod = mod;
    e.key.repeat = repeat;
    return e;
}

// x and y are in window units, before the pixel scale is applied. which names the mouse, and
// SDL_TOUCH_MOUSEID there marks a click that SDL made up from a finger.
SDL_Event MouseButton(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    e.button.which = which;
    return e;
}

// x and y are fractions of the window from 0 to 1, as SDL reports touches. A finger is told apart
// by its touch device and its finger id together.
SDL_Event FingerEvent(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID touch = 1) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = touch;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event PadButton(Uint32 type, SDL_JoystickID pad, SDL_GameControllerButton button) {
    SDL_Event e{};
    e.type = type;
    e.cbutton.which = pad;
    e.cbutton.button = static_cast<Uint8>(button);
    return e;
}

// value is SDL's raw reading, from -32768 to 32767.
SDL_Event PadAxis(SDL_JoystickID pad, SDL_GameControllerAxis axis, Sint16 value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.which = pad;
    e.caxis.axis = static_cast<Uint8>(axis);
    e.caxis.value = value;
    return e;
}

// SDL gives which two meanings: a device index when a pad is added, and an instance id when it is
// removed.
SDL_Event PadDevice(Uint32 type, Sint32 which) {
    SDL_Event e{};
    e.type = type;
    e.cdevice.which = which;
    return e;
}

SDL_Event WindowEvent(SDL_WindowEventID id) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = static_cast<Uint8>(id);
    return e;
}

// Holds one translator and one set of signals for a whole test. Both keep their state from one
// Feed to the next, so a test that wants a fresh start has to reset them itself.
class Translator : public ::testing::Test {
protected:
    // Translates the events in order and returns the input events they made, which may be fewer or
    // more than went in. Signals are not returned: they pile up in the member until a test clears
    // it.
    std::vector<InputEvent> Feed(std::initializer_list<SDL_Event> events) {
        std::vector<InputEvent> out;
        for (const auto& e : events) {
            translator.Translate(e, out, signals);
        }
        return out;
    }

    SdlEventTranslator translator;
    AppSignals signals;
};

TEST_F(Translator, KeysByPhysicalPositionAndRepeatsDropped) {
    struct Case {
        SDL_Event event;
        std::optional<InputEvent> expected;
    };
    // An expected value of nullopt means the event must produce nothing, which is a different
    // check from producing the wrong key.
    const Case cases[] = {
        {KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_W), KeyDownEvent{Key::W}},
        {KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_W, 1), std::nullopt},
        {KeyEvent(SDL_KEYUP, SDL_SCANCODE_W), KeyUpEvent{Key::W}},
        {KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_SPACE), KeyDownEvent{Key::Space}},
        {KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_UP), KeyDownEvent{Key::UpArrow}},
        {KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_KP_1), KeyDownEvent{Key::Keypad1}},
        {KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_1), KeyDownEvent{Key::Digit1}},
        {KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_LSHIFT), KeyDownEvent{Key::LeftShift}},
        {KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_RETURN), KeyDownEvent{Key::Enter}},
        {KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_APOSTROPHE), KeyDownEvent{Key::Quote}},
        {KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_PRINTSCREEN), std::nullopt}, // a key the game has no name for
    };
    for (const auto& c : cases) {
        const auto out = Feed({c.event});
        if (c.expected) {
            ASSERT_EQ(out.size(), 1u) << SDL_GetScancodeName(c.event.key.keysym.scancode);
            EXPECT_EQ(out[0], *c.expected) << SDL_GetScancodeName(c.event.key.keysym.scancode);
        } else {
            EXPECT_TRUE(out.empty()) << SDL_GetScancodeName(c.event.key.keysym.scancode);
        }
    }
}

// Walks every scancode SDL has and counts how often each game key is reached. As many keys reached
// as there are keys means none is left out, and a count of 1 for each means no two scancodes share
// one.
TEST(KeyTable, EveryGameKeyHasExactlyOneScancode) {
    std::map<Key, int> reached;
    for (int code = 0; code < SDL_NUM_SCANCODES; ++code) {
        if (const auto key = KeyFromScancode(static_cast<SDL_Scancode>(code))) {
            ++reached[*key];
        }
    }
    EXPECT_EQ(reached.size(), kKeyCount);
    for (const auto& [key, count] : reached) {
        EXPECT_EQ(count, 1) << KeyName(key);
    }
}

TEST_F(Translator, FullscreenChordsToggleAndNeverReachTheGame) {
    auto out = Feed({KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_F11), KeyEvent(SDL_KEYUP, SDL_SCANCODE_F11)});
    EXPECT_TRUE(out.empty());
    EXPECT_TRUE(signals.toggleFullscreen);

    // Cleared so that the flag F11 set cannot pass for the one Alt and Enter must set.
    signals = {};
    out = Feed(
        {KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_LALT), KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_RETURN, 0, KMOD_LALT),
         KeyEvent(SDL_KEYUP, SDL_SCANCODE_RETURN, 0, KMOD_LALT), KeyEvent(SDL_KEYUP, SDL_SCANCODE_LALT)});
    EXPECT_TRUE(signals.toggleFullscreen);
    // Both halves of the Enter press are swallowed, its up included, while Alt itself still
    // reaches the game.
    const std::vector<InputEvent> altOnly{KeyDownEvent{Key::LeftAlt}, KeyUpEvent{Key::LeftAlt}};
    EXPECT_EQ(out, altOnly);

    // Enter without Alt is a key like any other, and its up is not swallowed by the earlier chord.
    signals = {};
    out = Feed({KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_RETURN), KeyEvent(SDL_KEYUP, SDL_SCANCODE_RETURN)});
    EXPECT_FALSE(signals.toggleFullscreen);
    EXPECT_EQ(out, (std::vector<InputEvent>{KeyDownEvent{Key::Enter}, KeyUpEvent{Key::Enter}}));
}

TEST_F(Translator, MouseInDrawablePixelsAndFingerClicksIgnored) {
    // Two drawable pixels to each window unit, as on a high density screen: a click at (10, 20)
    // arrives as (20, 40).
    translator.SetPixelScale({2, 2});
    const auto out = Feed({
        MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20),
        MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 5, 6),
        MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE, 0, 0),
        MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_X2, 0, 0),
        MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 1, 1, SDL_TOUCH_MOUSEID),
    });
    // The game's button numbers are not SDL's: left is 0, right 1, middle 2, and X2 is 4. The
    // fifth click came from a finger and is missing here, since that finger is already reported as
    // a pointer and would otherwise act twice.
    const std::vector<InputEvent> expected{
        MouseButtonDownEvent{0, {20, 40}},
        MouseButtonUpEvent{1, {10, 12}},
        MouseButtonDownEvent{2, {0, 0}},
        MouseButtonDownEvent{4, {0, 0}},
    };
    EXPECT_EQ(out, expected);

    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.x = 7;
    move.motion.y = 9;
    EXPECT_EQ(Feed({move}), (std::vector<InputEvent>{MouseMoveEvent{{14, 18}}}));
}

TEST_F(Translator, EachFingerIsItsOwnPointerAndIdsAreReused) {
    translator.SetDrawableSize({1000, 500});
    const auto out = Feed({
        FingerEvent(SDL_FINGERDOWN, 71, 0.1f, 0.5f), FingerEvent(SDL_FINGERDOWN, 93, 0.9f, 0.5f),
        FingerEvent(SDL_FINGERMOTION, 71, 0.2f, 0.4f), FingerEvent(SDL_FINGERUP, 71, 0.2f, 0.4f),
        FingerEvent(SDL_FINGERDOWN, 12, 0.5f, 0.0f),    // takes the freed id 0
        FingerEvent(SDL_FINGERMOTION, 555, 0.5f, 0.5f), // never touched down: ignored
        FingerEvent(SDL_FINGERDOWN, 71, 0.3f, 0.3f, 2), // same finger id on another touch device
    });
    // Fingers 71 and 93 get ids 0 and 1. Lifting 71 frees 0 for finger 12, so the 71 on the other
    // device gets 2. Positions are the fraction times the drawable size: (0.1, 0.5) of 1000 by 500
    // is (100, 250).
    const std::vector<InputEvent> expected{
        PointerDownEvent{0, {100, 250}}, PointerDownEvent{1, {900, 250}}, PointerMoveEvent{0, {200, 200}},
        PointerUpEvent{0, {200, 200}},   PointerDownEvent{0, {500, 0}},   PointerDownEvent{2, {300, 150}},
    };
    EXPECT_EQ(out, expected);
    // Finger 93, finger 12 and the second device's 71; the finger that never touched down is not
    // counted.
    EXPECT_EQ(translator.FingersDown(), 3u);
}

// Another app took the screen: the system may never send these fingers' ups, so they are lifted where
// they were (a held touch button lets go), and a late up of one of them is not a second release.
TEST_F(Translator, FingersStillDownAreLiftedWhenTheFocusOrTheAppGoes) {
    SDL_Event background{};
    background.type = SDL_APP_WILLENTERBACKGROUND;
    for (const SDL_Event& leaving : {WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST), background}) {
        SCOPED_TRACE(leaving.type);
        // A new translator for each way of leaving, so that ids start at 0 again and no finger is
        // left from the round before.
        translator = SdlEventTranslator{};
        translator.SetDrawableSize({1000, 500});
        Feed({FingerEvent(SDL_FINGERDOWN, 7, 0.1f, 0.5f), FingerEvent(SDL_FINGERDOWN, 8, 0.9f, 0.5f),
              FingerEvent(SDL_FINGERMOTION, 8, 0.8f, 0.4f)});
        const auto out = Feed({leaving, FingerEvent(SDL_FINGERUP, 7, 0.1f, 0.5f)});
        // Each finger is lifted at its last known place: finger 8 went down at (900, 250) but had
        // moved to (800, 200). The late up of finger 7 adds nothing.
        const std::vector<InputEvent> expected{PointerUpEvent{0, {100, 250}}, PointerUpEvent{1, {800, 200}}};
        EXPECT_EQ(out, expected);
        EXPECT_EQ(translator.FingersDown(), 0u);
    }
}

TEST_F(Translator, PadsAreKnownByInstanceIdFromArrivalToRemoval) {
    std::vector<int> opened;
    std::vector<int> closed;
    std::set<int> open;
    // Stands in for opening and closing real pads. The first handler turns a device index into an
    // instance id, 0 into 100, or returns nullopt when the pad will not open; the second says
    // whether the pad was open. The differing numbers show up any mix of index and instance id.
    translator.SetPadHandlers(
        [&](int deviceIndex) -> std::optional<int> {
            opened.push_back(deviceIndex);
            if (deviceIndex == 5) {
                return std::nullopt;
            }
            open.insert(100 + deviceIndex);
            return 100 + deviceIndex;
        },
        [&](int instance) {
            closed.push_back(instance);
            return open.erase(instance) > 0;
        });
    const auto out = Feed({
        PadDevice(SDL_CONTROLLERDEVICEADDED, 0),
        PadDevice(SDL_CONTROLLERDEVICEADDED, 5), // cannot be opened: no event
        PadButton(SDL_CONTROLLERBUTTONDOWN, 100, SDL_CONTROLLER_BUTTON_A),
        PadButton(SDL_CONTROLLERBUTTONUP, 100, SDL_CONTROLLER_BUTTON_DPAD_LEFT),
        PadButton(SDL_CONTROLLERBUTTONDOWN, 100, SDL_CONTROLLER_BUTTON_GUIDE), // not a game button
        PadAxis(100, SDL_CONTROLLER_AXIS_LEFTX, 32767), PadAxis(100, SDL_CONTROLLER_AXIS_LEFTY, -32768),
        PadAxis(100, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0), PadDevice(SDL_CONTROLLERDEVICEREMOVED, 100),
        PadDevice(SDL_CONTROLLERDEVICEREMOVED, 100), // twice: the second is not a pad any more
    });
    // SDL's range has one more step below zero than above, yet both ends must come out as exactly
    // 1 and -1. The guide button, the pad that would not open and the second removal leave no
    // event.
    const std::vector<InputEvent> expected{
        PadAddedEvent{100},
        PadButtonDownEvent{100, GamepadButton::A},
        PadButtonUpEvent{100, GamepadButton::DPadLeft},
        PadAxisEvent{100, GamepadAxis::LeftX, 1.0f},
        PadAxisEvent{100, GamepadAxis::LeftY, -1.0f},
        PadAxisEvent{100, GamepadAxis::TriggerRight, 0.0f},
        PadRemovedEvent{100},
    };
    EXPECT_EQ(out, expected);
    EXPECT_EQ(opened, (std::vector<int>{0, 5}));
    // The close handler is asked both times; its false for the second is what keeps a second
    // removal from the game.
    EXPECT_EQ(closed, (std::vector<int>{100, 100}));
}

TEST_F(Translator, WindowAndAppEventsBecomeSignals) {
    struct Case {
        SDL_Event event;
        // A pointer to the member of AppSignals that the event must set, so one loop can check a
        // different flag for each case.
        bool AppSignals::*flag;
    };
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_Event background{};
    background.type = SDL_APP_WILLENTERBACKGROUND;
    const Case cases[] = {
        {quit, &AppSignals::quit},
        {background, &AppSignals::toBackground},
        {WindowEvent(SDL_WINDOWEVENT_MINIMIZED), &AppSignals::toBackground},
        {WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST), &AppSignals::focusLost},
        {WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED), &AppSignals::focusGained},
        {WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED), &AppSignals::resized},
    };
    for (const auto& c : cases) {
        // Reset for each case, because two of them expect the same flag and the earlier one would
        // hide a failure of the later.
        signals = {};
        EXPECT_TRUE(Feed({c.event}).empty());
        EXPECT_TRUE(signals.*c.flag) << c.event.type;
    }
}

} // namespace
