#pragma once
// What the backend tells the game about the window and the pads, refreshed before every frame. Read
// through RunContext::Current().Static<AppActivity>() (header only: any backend may fill it, and a
// run without one leaves the defaults). The game decides whether to pause on these.
namespace platform {

struct AppActivity {
    bool focused = true;              // the window has input focus (always true headless)
    bool focusLostThisFrame = false;  // focus went away since the last frame
    bool padRemovedThisFrame = false; // a connected pad went away in this frame's input
    // The device has a touch screen: one was there at the start (a replay: in the recorded run), or
    // a finger has touched since. Headless runs start without one.
    bool touchScreen = false;
};

} // namespace platform
