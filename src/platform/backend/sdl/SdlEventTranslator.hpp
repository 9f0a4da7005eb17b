#pragma once
// SDL events to the input layer's events, and to what the app itself acts on (quit, full screen,
// focus, going to the background). Positions come out in drawable pixels, the renderer's own
// units: mouse coordinates are scaled from window points, touch positions from 0..1. Each finger
// gets the smallest pointer id not in use while it touches. Key repeats are dropped. When the window
// loses the focus or the app goes to the background, every finger still down is lifted where it
// was: the system may never send their ups (another app took the screen), and a held touch button
// would hold on.
#include "platform/input/InputEvent.hpp"

#include <SDL.h>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace platform {

struct AppSignals {
    bool quit = false;
    bool toggleFullscreen = false; // F11 or Alt+Enter (neither reaches the game)
    bool focusLost = false;
    bool focusGained = false;
    bool toBackground = false; // minimised, or the system is about to suspend the app
    bool resized = false;
};

class SdlEventTranslator {
public:
    // Opens the pad at an SDL device index and gives its instance id (nullopt: not opened).
    using PadOpener = std::function<std::optional<int>(int deviceIndex)>;
    // Closes the pad with this instance id; false when it was not open.
    using PadCloser = std::function<bool(int instanceId)>;

    void SetPadHandlers(PadOpener open, PadCloser close);
    // Drawable pixels per window point (2 on a high-density screen).
    void SetPixelScale(Vec2 scale) { pixelScale = scale; }
    // The drawable size, for touch positions.
    void SetDrawableSize(Vec2 size) { drawableSize = size; }

    void Translate(const SDL_Event& event, std::vector<InputEvent>& out, AppSignals& signals);

    std::size_t FingersDown() const { return fingers.size(); }

private:
    void OnKey(const SDL_KeyboardEvent& key, bool down, std::vector<InputEvent>& out, AppSignals& signals);
    void OnFinger(const SDL_TouchFingerEvent& finger, Uint32 type, std::vector<InputEvent>& out);
    void OnWindow(const SDL_WindowEvent& window, AppSignals& signals);
    void LiftFingers(std::vector<InputEvent>& out);
    Vec2 FromWindow(float x, float y) const { return {x * pixelScale.x, y * pixelScale.y}; }
    int FreePointerId() const;

    PadOpener openPad;
    PadCloser closePad;
    Vec2 pixelScale{1, 1};
    Vec2 drawableSize{1, 1};
    struct Finger {
        int id = 0;
        Vec2 at{};
    };
    std::map<std::pair<SDL_TouchID, SDL_FingerID>, Finger> fingers;
    std::set<SDL_Scancode> swallowed; // keys whose down was taken by the app; their up goes too
};

} // namespace platform
