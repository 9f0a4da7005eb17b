#pragma once
// Lets one of the hero's two movers drive at a time: the keyboard's (KeyBoardController, for keys
// and pads) or the on-screen buttons' (MobileController), the one of the device used last. With
// both driving, the touch mover would zero the keyboard's run every physics tick, the two jump
// counters would both be spent, and the two ways of turning (the keyboard mirrors the hero by its
// scale, touch turns it by rotation) would leave the hero facing one way and running the other.
//
// A finger going down anywhere, or a press of an on-screen button (the mouse too), hands the hero
// to touch; a key or pad button going down, or the pad's stick leaving the middle, hands it back.
// When both happen in one frame touch keeps it. The hand-over carries the facing (converted
// between mirror and rotation, the fire points' Rotate brought along: it rests in touch play, where
// the hero's rotation turns them), the jumps left and a jump still leaving the ground. The touch
// layout shows while touch drives and the keyboard's own hints while keys drive.
//
// At the start touch drives on a touch screen or when the player turned the touch controls on in
// the options (which also lets the mouse stand in for a finger), keys otherwise; switching the
// option while playing (the pause menu's options) applies at once. It watches in its frame tick,
// before both movers' (its priority), so the key that hands over already jumps or drops. The
// buttons are hidden while keys drive, so the finger that shows them presses none of them; the
// touch mover's own presses also hand over first, so a press never acts on the keys' facing.
#include "platform/core/Component.hpp"
#include "platform/core/Ref.hpp"

namespace ellor {

class KeyBoardController;
class MobileController;

class ActiveMover : public platform::Component {
public:
    platform::Ref<platform::SceneObject> touchLayout;    // the on-screen buttons; optional
    platform::Ref<platform::SceneObject> keyboardLayout; // shown only in keyboard play; optional

    bool TouchDrives() const { return _touch; }
    // A pad (button or stick) was used after the keyboard last: key caps show its buttons.
    bool PadUsedLast() const { return _pad; }
    void UseTouch();
    void UseKeys();

    void OnCreated() override;
    void OnFrameTick() override;

private:
    // The first tick after both movers': the keyboard's drives from here on until a hand-over.
    void Start();
    void ShowLayouts();

    platform::Ref<KeyBoardController> _keyboard;
    platform::Ref<MobileController> _mobile;
    bool _started = false;
    bool _touch = false;
    bool _optionOn = false;
    bool _pad = false;
    float _lastStick = 0; // the raw horizontal axis last frame
};

} // namespace ellor
