/*
 * Turns one SDL event at a time into input events appended to `out` and flags raised in `signals`.
 * Flags are set here but not cleared, so the caller starts with fresh ones. Fingers down and
 * swallowed keys are remembered between calls, so events must come in the order SDL gave them. The
 * pixel scale and drawable size must be current before a position is translated, because the
 * scaled result is what goes out.
 */
#include "platform/backend/sdl/SdlEventTranslator.hpp"

#include "platform/backend/sdl/SdlKeyTable.hpp"

#include <algorithm>

namespace platform {

namespace {

float AxisValue(Sint16 raw) {
    // Sint16 reaches one step further down than up: -32768 / 32767 is just below -1 and is
    // clamped, while 16384 gives about 0.5.
    return std::clamp(static_cast<float>(raw) / 32767.0f, -1.0f, 1.0f);
}

bool IsFullscreenChord(const SDL_KeyboardEvent& key) {
    const SDL_Scancode code = key.keysym.scancode;
    if (code == SDL_SCANCODE_F11) {
        return true;
    }
    // KMOD_ALT is a mask of both Alt keys, so either one makes the chord.
    return (code == SDL_SCANCODE_RETURN || code == SDL_SCANCODE_KP_ENTER) && (key.keysym.mod & KMOD_ALT) != 0;
}

} // namespace

void SdlEventTranslator::SetPadHandlers(PadOpener open, PadCloser close) {
    openPad = std::move(open);
    closePad = std::move(close);
}

int SdlEventTranslator::FreePointerId() const {
    // With ids 0 and 2 in use this returns 1. The loop ends because finitely many fingers can hold
    // ids.
    for (int id = 0;; ++id) {
        const bool used =
            std::any_of(fingers.begin(), fingers.end(), [id](const auto& f) { return f.second.id == id; });
        if (!used) {
            return id;
        }
    }
}

void SdlEventTranslator::OnKey(const SDL_KeyboardEvent& key, bool down, std::vector<InputEvent>& out,
                               AppSignals& signals) {
    // Dropped before the chord test, so holding F11 toggles full screen once instead of
    // flickering.
    if (key.repeat != 0) {
        return;
    }
    const SDL_Scancode code = key.keysym.scancode;
    if (down && IsFullscreenChord(key)) {
        signals.toggleFullscreen = true;
        // Remembered by scancode because Alt may be released before Enter: testing the chord again
        // on the up would miss it, and the game would see an up without its down.
        swallowed.insert(code);
        return;
    }
    // The erase also forgets the key, so its next ordinary press and release go through.
    if (!down && swallowed.erase(code) > 0) {
        return;
    }
    const auto mapped = KeyFromScancode(code);
    if (!mapped) {
        return;
    }
    if (down) {
        out.emplace_back(KeyDownEvent{*mapped});
    } else {
        out.emplace_back(KeyUpEvent{*mapped});
    }
}

void SdlEventTranslator::OnFinger(const SDL_TouchFingerEvent& finger, Uint32 type,
                                  std::vector<InputEvent>& out) {
    // The key pairs device and finger, so equal finger ids on two touch devices stay apart.
    const auto key = std::make_pair(finger.touchId, finger.fingerId);
    // SDL gives 0..1 across the window: 0.5 on a drawable 1920 wide is 960.
    const Vec2 at{finger.x * drawableSize.x, finger.y * drawableSize.y};
    const auto it = fingers.find(key);
    if (type == SDL_FINGERDOWN) {
        if (it != fingers.end()) {
            return; // already down: a duplicate from the driver
        }
        const int id = FreePointerId();
        fingers.emplace(key, Finger{id, at});
        out.emplace_back(PointerDownEvent{id, at});
    } else if (it != fingers.end()) {
        // A motion or up for an unknown finger yields nothing, which is what happens to late
        // events of one that LiftFingers already ended. The id is copied because the entry may be
        // erased below.
        const int id = it->second.id;
        it->second.at = at;
        if (type == SDL_FINGERMOTION) {
            out.emplace_back(PointerMoveEvent{id, at});
        } else {
            fingers.erase(it);
            out.emplace_back(PointerUpEvent{id, at});
        }
    }
}

void SdlEventTranslator::LiftFingers(std::vector<InputEvent>& out) {
    for (const auto& [key, finger] : fingers) {
        out.emplace_back(PointerUpEvent{finger.id, finger.at});
    }
    // Frees the pointer ids; a finger still on the glass needs a new down before it is reported
    // again.
    fingers.clear();
}

void SdlEventTranslator::OnWindow(const SDL_WindowEvent& window, AppSignals& signals) {
    switch (window.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
        signals.focusLost = true;
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        signals.focusGained = true;
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
        signals.toBackground = true;
        break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        signals.resized = true;
        break;
    case SDL_WINDOWEVENT_CLOSE:
        signals.quit = true;
        break;
    default:
        break;
    }
}

void SdlEventTranslator::Translate(const SDL_Event& event, std::vector<InputEvent>& out,
                                   AppSignals& signals) {
    switch (event.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
        signals.quit = true;
        break;
    case SDL_APP_WILLENTERBACKGROUND:
        signals.toBackground = true;
        LiftFingers(out);
        break;
    case SDL_WINDOWEVENT:
        OnWindow(event.window, signals);
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            LiftFingers(out);
        }
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        OnKey(event.key, event.type == SDL_KEYDOWN, out, signals);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        if (event.button.which == SDL_TOUCH_MOUSEID) {
            break; // a finger already reported as a pointer
        }
        const auto button = MouseButtonFromSdl(event.button.button);
        if (!button) {
            break;
        }
        const Vec2 at = FromWindow(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
        if (event.type == SDL_MOUSEBUTTONDOWN) {
            out.emplace_back(MouseButtonDownEvent{*button, at});
        } else {
            out.emplace_back(MouseButtonUpEvent{*button, at});
        }
        break;
    }
    case SDL_MOUSEMOTION:
        // SDL also makes mouse motion out of touches; without this test a drag would arrive both
        // as a pointer and as a mouse.
        if (event.motion.which != SDL_TOUCH_MOUSEID) {
            out.emplace_back(MouseMoveEvent{
                FromWindow(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y))});
        }
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        OnFinger(event.tfinger, event.type, out);
        break;
    case SDL_CONTROLLERDEVICEADDED:
        if (openPad) {
            // An added event carries a device index, while removal, button and axis events carry
            // the instance id. The id the opener returns is reported, so later events match it.
            if (const auto id = openPad(event.cdevice.which)) {
                out.emplace_back(PadAddedEvent{*id});
            }
        }
        break;
    case SDL_CONTROLLERDEVICEREMOVED:
        // The pad is closed before its removal is reported, and a pad that was not open gives no
        // event.
        if (closePad && closePad(event.cdevice.which)) {
            out.emplace_back(PadRemovedEvent{event.cdevice.which});
        }
        break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        // Buttons without a mapping are dropped, as are axes below.
        if (const auto button = PadButtonFromSdl(event.cbutton.button)) {
            if (event.type == SDL_CONTROLLERBUTTONDOWN) {
                out.emplace_back(PadButtonDownEvent{event.cbutton.which, *button});
            } else {
                out.emplace_back(PadButtonUpEvent{event.cbutton.which, *button});
            }
        }
        break;
    case SDL_CONTROLLERAXISMOTION:
        if (const auto axis = PadAxisFromSdl(event.caxis.axis)) {
            out.emplace_back(PadAxisEvent{event.caxis.which, *axis, AxisValue(event.caxis.value)});
        }
        break;
    default:
        break;
    }
}

} // namespace platform
