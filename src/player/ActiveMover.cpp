/*
 * Reads the frame's input, decides which device was used, and switches the hero's movers to match.
 * The frame tick calls UseTouch or UseKeys, which are also open to scene calls; both run Start
 * first and return early if their side already drives, so repeated calls are harmless. A real
 * switch converts the facing, copies the jump state, swaps which mover is enabled and ends in
 * ShowLayouts.
 */
#include "player/ActiveMover.hpp"

#include "platform/core/AppActivity.hpp"
#include "platform/core/Register.hpp"
#include "platform/core/RunContext.hpp"
#include "platform/input/InputEvent.hpp"
#include "platform/input/InputState.hpp"
#include "player/KeyBoardController.hpp"
#include "player/MobileController.hpp"
#include "player/Rotate.hpp"
#include "ui/TouchControlsOption.hpp"

#include <cmath>
#include <variant>

namespace ellor {

namespace {
constexpr float kHalfTurn = 180.0f;

void SetMirrored(platform::Transform& transform, bool mirrored) {
    platform::Vec3 scale = transform.LocalScale();
    // Taking the absolute value first makes repeated calls agree: 1.5 mirrored gives -1.5, and
    // mirrored again still -1.5. The size is kept.
    scale.x = mirrored ? -std::abs(scale.x) : std::abs(scale.x);
    transform.SetLocalScale(scale);
}
} // namespace

PLATFORM_REGISTER(ActiveMover, type) {
    type.Field("touchLayout", &ActiveMover::touchLayout)
        .Field("keyboardLayout", &ActiveMover::keyboardLayout)
        .Operation("UseTouch", &ActiveMover::UseTouch)
        .Operation("UseKeys", &ActiveMover::UseKeys);
}

void ActiveMover::OnCreated() {
    _keyboard = GetComponent<KeyBoardController>();
    _mobile = GetComponent<MobileController>();
}

void ActiveMover::OnFrameTick() {
    const platform::InputState& input = Input();
    const float stick = input.GetAxisRaw("Horizontal");
    // Only the step away from zero counts, so a stick held over does not take the hero back from
    // touch every frame.
    const bool stickMoved = stick != 0 && _lastStick == 0;
    // Stored before the early return below, so a stick already pushed in the first tick is not
    // taken for a new move in the second.
    _lastStick = stick;
    if (!input.PressedThisFrame().empty()) {
        // With several presses in one frame the last in the list decides.
        _pad = std::holds_alternative<platform::GamepadButton>(input.PressedThisFrame().back());
    } else if (stickMoved) {
        _pad = true;
    }

    const bool touchScreen = Context().Static<platform::AppActivity>().touchScreen;
    const bool optionOn = TouchControlsOption::IsOn(Context());
    // The first tick only settles who drives; its presses do not cause a hand-over.
    if (!_started) {
        Start();
        if (touchScreen || optionOn) {
            UseTouch();
        }
        return;
    }
    // Acts on a change only, so a player with the option on can still hand over by pressing a key.
    // Turning it off on a touch screen leaves the current mover driving.
    if (optionOn != _optionOn) {
        _optionOn = optionOn;
        if (optionOn) {
            UseTouch();
        } else if (!touchScreen) {
            UseKeys();
        }
    }

    bool touched = false;
    for (const platform::Pointer& pointer : input.Pointers()) {
        const bool finger = pointer.id != platform::kMousePointerId;
        // A mouse press counts as touch only while the option is on; otherwise clicking would take
        // the hero from the keys.
        touched = touched || (pointer.downThisFrame && (finger || optionOn));
    }
    if (touched) {
        UseTouch();
    } else if (!input.PressedThisFrame().empty() || stickMoved) {
        UseKeys();
    }
}

void ActiveMover::Start() {
    if (_started) {
        return;
    }
    // Both movers have had their first ticks; from here on the keyboard's drives until a hand-over.
    _started = true;
    // Remembered here so that the next tick does not mistake the starting setting for a change.
    _optionOn = TouchControlsOption::IsOn(Context());
    _touch = false;
    _mobile->SetEnabled(false);
    ShowLayouts();
}

void ActiveMover::UseTouch() {
    Start();
    if (_touch) {
        return;
    }
    KeyBoardController& keys = *_keyboard;
    MobileController& touch = *_mobile;
    platform::Transform& transform = Object().transform;
    // The mirror is cleared before the turn is set, as the two together would cancel out. A hero
    // facing left goes from negative x scale to 180 degrees about y.
    SetMirrored(transform, false);
    transform.SetEulerAngles(platform::Vec3(0, keys.facingRight ? 0 : kHalfTurn, 0));
    for (const auto& rotate : Object().GetComponentsInChildren<Rotate>(true)) {
        rotate->Face(true);
        rotate->SetEnabled(false);
    }
    // The jump state is copied before the mover is enabled, so it never runs on values left from
    // its last turn.
    touch.extraJumps = keys.extraJumps;
    touch.isGrounded = keys.isGrounded;
    touch.SetLeavingGround(keys.LeavingGround());
    keys.SetEnabled(false);
    touch.SetEnabled(true);
    _touch = true;
    ShowLayouts();
}

void ActiveMover::UseKeys() {
    Start();
    if (!_touch) {
        return;
    }
    KeyBoardController& keys = *_keyboard;
    MobileController& touch = *_mobile;
    platform::Transform& transform = Object().transform;
    // Must be read before the rotation is reset: at 180 degrees about y, Right().x is -1, so the
    // hero faces left and gets the mirror instead. Afterwards it would always say right.
    const bool right = transform.Right().x >= 0;
    transform.SetEulerAngles(platform::Vec3(0));
    SetMirrored(transform, !right);
    keys.facingRight = right;
    for (const auto& rotate : Object().GetComponentsInChildren<Rotate>(true)) {
        // The reverse order of UseTouch: Rotate is enabled first and then told the facing.
        rotate->SetEnabled(true);
        rotate->Face(right);
    }
    keys.extraJumps = touch.extraJumps;
    keys.isGrounded = touch.isGrounded;
    keys.SetLeavingGround(touch.LeavingGround());
    keys.moveInput = 0; // the keys start from standing; their own axis takes over at the next tick
    touch.SetEnabled(false);
    keys.SetEnabled(true);
    _touch = false;
    ShowLayouts();
}

void ActiveMover::ShowLayouts() {
    if (touchLayout) {
        touchLayout->SetActive(_touch);
    }
    if (keyboardLayout) {
        keyboardLayout->SetActive(!_touch);
    }
}

} // namespace ellor
