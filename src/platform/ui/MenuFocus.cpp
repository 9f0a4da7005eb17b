/*
 * Ties a menu panel to the UI system's panels and to the game-key block: enabling it selects the
 * first widget, registers the panel and blocks the keys, and disabling it undoes this.
 */
#include "platform/ui/MenuFocus.hpp"

#include "platform/core/RunContext.hpp"
#include "platform/core/Scene.hpp"
#include "platform/ui/Selectable.hpp"
#include "platform/ui/UiSystem.hpp"

namespace platform {

Selectable* MenuFocus::Selected() const {
    return selected.Get();
}

void MenuFocus::Select(Selectable* widget) {
    selected = Ref<Selectable>(widget);
}

void MenuFocus::OnEnabled() {
    selected = firstSelected;
    if (UiSystem* ui = GetScene().System<UiSystem>()) {
        ui->AddPanel(*this);
    }
    // At once: a key pressed later this frame must not reach the game.
    UpdateGameKeyBlock(Context(), true);
}

void MenuFocus::OnDisabled() {
    selected.Reset();
    navigationHeld = false;
    UiSystem* ui = GetScene().System<UiSystem>();
    if (ui) {
        ui->RemovePanel(*this);
    }
    // Asked after RemovePanel, so only another panel's focus keeps the keys blocked.
    if (!ui || !ui->FocusedPanel()) {
        UpdateGameKeyBlock(Context(), false);
    }
}

} // namespace platform
