/*
 * Keeps a key cap in step with the input device in use. Every frame decides first whether the cap
 * is visible, and only outside touch play asks CurrentCap for the name to show.
 */
#include "ui/ActionKeyCap.hpp"

#include "platform/core/Register.hpp"
#include "platform/core/RunContext.hpp"
#include "platform/core/SceneObject.hpp"
#include "platform/input/PlayerBindings.hpp"
#include "platform/ui/Text.hpp"
#include "player/ActiveMover.hpp"
#include "ui/GameControls.hpp"

namespace ellor {

PLATFORM_REGISTER(ActionKeyCap, type) {
    type.Field("action", &ActionKeyCap::action)
        .Field("label", &ActionKeyCap::label)
        .Field("cap", &ActionKeyCap::cap)
        .Field("mover", &ActionKeyCap::mover);
}

std::string ActionKeyCap::CurrentCap() const {
    // An action id that matches no game action gives an empty cap.
    const GameAction* game = FindGameAction(action);
    if (!game) {
        return {};
    }
    const platform::InputBindings& bindings = Context().Bindings().Current();
    if (mover && mover->PadUsedLast()) {
        const auto buttons = PadButtonsOf(bindings, *game);
        // With no pad button bound to the action, the keyboard key is shown even after pad use.
        if (!buttons.empty()) {
            return PadButtonLabel(buttons.front());
        }
    }
    const auto keys = KeyboardKeysOf(bindings, *game);
    return keys.empty() ? std::string() : KeyLabel(keys.front());
}

void ActionKeyCap::OnFrameTick() {
    const bool touch = mover && mover->TouchDrives();
    // Visibility equal to touch means the state is wrong: shown during touch, or hidden without
    // it. SetActive is therefore called only on a change.
    if (cap && cap->ActiveSelf() == touch) {
        cap->SetActive(!touch);
    }
    if (touch || !label) {
        return;
    }
    std::string text = CurrentCap();
    if (text != label->GetText()) {
        label->SetText(std::move(text));
    }
}

} // namespace ellor
