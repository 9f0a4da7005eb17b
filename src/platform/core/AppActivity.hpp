#pragma once
// What the backend tells the game about the window and the pads, refreshed before every frame. Read
// through RunContext::Current().Static<AppActivity>() (any backend fills it through NextFrame, the
// test harness too; a run without one leaves the defaults). The game decides whether to pause.
#include "platform/input/InputEvent.hpp"

#include <span>

namespace platform {

// What became of the window's input focus since the last frame.
struct WindowFocusChange {
    bool lost = false;
    bool gained = false;
};

struct AppActivity {
    bool focused = true;              // the window has input focus (always true headless)
    bool focusLostThisFrame = false;  // focus went away since the last frame
    bool padRemovedThisFrame = false; // a connected pad went away in this frame's input
    // The device has a touch screen: one was there at the start (a replay: in the recorded run), or
    // a finger has touched since. Headless runs start without one.
    bool touchScreen = false;

    // Before each frame, from the window's focus changes and the frame's input events. A replay
    // passes the recorded run's focus changes, never the live window's.
    void NextFrame(WindowFocusChange focus, std::span<const InputEvent> events);
};

} // namespace platform
