/*
 * Turns one way of pressing into input: a key or pad press is queued and then delivered by a
 * single frame, while a tap is handed whole to the pointer helper.
 */
#include "game/support/HouseButtonPress.hpp"

#include "platform/input/InputEvent.hpp"
#include "support/Harness.hpp"
#include "support/ScreenPointer.hpp"
#include "ui/GameControls.hpp"

namespace ellor::testing {

void PressHouseButton(Harness& game, Press how, const char* button) {
    using platform::GamepadButton;
    switch (how) {
    case Press::Tap:
        platform::testing::ClickObject(game, button);
        // Leaves the function here, so the frame at the end belongs to queued key and pad input
        // alone.
        return;
    case Press::Key:
        game.input.Tap(kInteractKey);
        break;
    case Press::Pad:
        game.input.Add(platform::PadButtonDownEvent{0, GamepadButton::RightShoulder});
        game.input.Add(platform::PadButtonUpEvent{0, GamepadButton::RightShoulder});
        break;
    }
    game.Frame();
}

} // namespace ellor::testing
