/*
 * Runs the panel as a small state machine around `waiting`: Rebind sets it, and the frame tick
 * then either hands the first pressed control to Take or ends the wait on a pointer press. Wait is
 * the one place that changes `waiting`, so the start frame and the hold on menu navigation change
 * with it. Show rebuilds the labels and therefore comes after changes to the wait or the bindings;
 * OnDisabled can leave it out because OnEnabled draws again.
 */
#include "ui/ControlsPanel.hpp"

#include "platform/core/Clock.hpp"
#include "platform/core/Register.hpp"
#include "platform/core/RunContext.hpp"
#include "platform/input/PlayerBindings.hpp"
#include "platform/ui/MenuFocus.hpp"
#include "platform/ui/Text.hpp"
#include "ui/GameControls.hpp"

#include <algorithm>

namespace ellor {

namespace {

constexpr const char* kWaiting = "…"; // in the row that waits for its key

// Joins the labels in list order: A and LeftArrow give "A / ←". An empty list gives "-", so an
// action with nothing bound on that device still shows a mark.
template <typename T, typename Label> std::string Joined(const std::vector<T>& items, Label label) {
    std::string out;
    for (const T& item : items) {
        out += (out.empty() ? "" : " / ") + label(item);
    }
    return out.empty() ? "-" : out;
}

} // namespace

PLATFORM_REGISTER(ControlsPanel, type) {
    type.Field("rows", &ControlsPanel::rows)
        .Field("message", &ControlsPanel::message)
        .Field("focus", &ControlsPanel::focus)
        .Operation("Rebind", &ControlsPanel::Rebind)
        .Operation("RestoreDefaults", &ControlsPanel::RestoreDefaults);
}

void ControlsPanel::OnCreated() {
    if (!focus) {
        focus = GetComponentInParent<platform::MenuFocus>();
    }
    for (const ControlsRow& row : rows) {
        // An unknown id is only logged here; Rebind and Show pass over it, so such a row keeps the
        // texts it already has.
        if (!FindGameAction(row.action)) {
            Context().log.Warning("ControlsPanel on " + Object().name + ": no game action named \"" +
                                  row.action + "\"");
        }
    }
}

void ControlsPanel::OnEnabled() {
    Wait(nullptr);
    Say("");
    Show();
}

void ControlsPanel::OnDisabled() {
    // Closing the panel in the middle of a wait must also release the hold on menu navigation.
    Wait(nullptr);
}

void ControlsPanel::Rebind(std::string_view action) {
    const GameAction* chosen = FindGameAction(action);
    if (!chosen) {
        return;
    }
    Wait(chosen);
    Say(std::string(PanelTextFor(PanelText::PressAKey)));
    Show();
}

void ControlsPanel::RestoreDefaults() {
    Wait(nullptr);
    platform::PlayerBindings& bindings = Context().Bindings();
    bindings.RestoreDefaults();
    bindings.Save();
    Say("");
    Show();
}

void ControlsPanel::OnFrameTick() {
    // A wait begun in frame 100 first looks at presses in frame 101, so the Enter or click that
    // chose the row is not taken as its new key.
    if (!waiting || Time().FrameCount() <= waitingSince) {
        return;
    }
    const auto pressed = Input().PressedThisFrame();
    if (!pressed.empty()) {
        Take(pressed.front());
        return;
    }
    const auto pointers = Input().Pointers();
    if (std::any_of(pointers.begin(), pointers.end(),
                    [](const platform::Pointer& p) { return p.downThisFrame; })) {
        Wait(nullptr);
        Say("");
        Show();
    }
}

void ControlsPanel::Take(const platform::PressedControl& control) {
    // Bound before Wait clears the pointer; the action lives in a static table, so the reference
    // stays valid.
    const GameAction& action = *waiting;
    Wait(nullptr);
    platform::PlayerBindings& bindings = Context().Bindings();
    // A refusal binds and saves nothing, and the wait is already over, so the row must be chosen
    // again. The action's own controls do not count as taken: pressing W for Jump is accepted and
    // leaves W as its only key.
    if (const GameAction* other = ActionUsing(bindings.Current(), control, action)) {
        Say(ControlLabel(control) + " — " + AlreadyUsedBy(PanelTextFor(other->name)));
    } else {
        BindAction(bindings, action, control);
        bindings.Save();
        Say("");
    }
    Show();
}

void ControlsPanel::Wait(const GameAction* action) {
    waiting = action;
    waitingSince = Time().FrameCount();
    if (focus) {
        focus->HoldNavigation(action != nullptr);
    }
}

void ControlsPanel::Show() {
    const platform::InputBindings& bindings = Context().Bindings().Current();
    for (const ControlsRow& row : rows) {
        const GameAction* action = FindGameAction(row.action);
        if (!action) {
            continue;
        }
        if (row.label) {
            row.label->SetText(std::string(PanelTextFor(action->name)));
        }
        // Comparing addresses is enough, since both pointers come from FindGameAction and its one
        // table.
        if (action == waiting) {
            row.key->SetText(kWaiting);
            row.pad->SetText(kWaiting);
            continue;
        }
        row.key->SetText(Joined(KeyboardKeysOf(bindings, *action), KeyLabel));
        row.pad->SetText(Joined(PadButtonsOf(bindings, *action), PadButtonLabel));
    }
}

void ControlsPanel::Say(const std::string& text) {
    if (message) {
        message->SetText(text);
    }
}

} // namespace ellor
