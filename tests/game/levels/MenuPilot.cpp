/*
 * Drives the menus by reading the focused widget and sending key presses, one frame at a time.
 * MoveTo is a feedback loop: it compares the screen positions of the focus and the target, presses
 * one arrow and looks again, and Choose adds Enter. Steps that can fail return false and leave
 * their reason in one shared string, so calls can be chained with && and the reason read at the
 * end.
 */
#include "MenuPilot.hpp"

#include "platform/core/SceneManager.hpp"
#include "platform/core/SceneObject.hpp"
#include "platform/ui/MenuFocus.hpp"
#include "platform/ui/Selectable.hpp"
#include "platform/ui/UiSystem.hpp"

#include <cmath>

namespace platform::testing {

namespace {
constexpr int kMostPresses = 8;

const UiSystem* Ui(const Harness& game) {
    return game.GetScene().System<UiSystem>();
}
} // namespace

std::string MenuPilot::Focused() const {
    const UiSystem* ui = Ui(game);
    // A missing UI system, panel or selection each falls through as null and ends as the empty
    // string, which MoveTo treats as no focus.
    const MenuFocus* panel = ui ? ui->FocusedPanel() : nullptr;
    const Selectable* selected = panel ? panel->Selected() : nullptr;
    return selected ? selected->Object().Path() : "";
}

void MenuPilot::Press(Key key) {
    game.input.Tap(key);
    game.Frame();
}

void MenuPilot::Press(GamepadButton button) {
    // Down and up are queued together, so the single frame gets the whole press.
    game.input.Add(PadButtonDownEvent{0, button});
    game.input.Add(PadButtonUpEvent{0, button});
    game.Frame();
}

bool MenuPilot::Fail(const std::string& what) {
    // Only the first failure is kept, and nothing clears it, so a later one cannot hide the cause.
    // Returning false lets callers write return Fail(...).
    if (failure.empty()) {
        failure = what;
    }
    return false;
}

bool MenuPilot::MoveTo(const std::string& path) {
    // A panel shown this frame picks its first widget in the next.
    game.Frame();
    for (int presses = 0; presses <= kMostPresses; ++presses) {
        const std::string now = Focused();
        if (now == path) {
            return true;
        }
        const UiSystem* ui = Ui(game);
        if (!ui || now.empty()) {
            return Fail("move to " + path + ": no menu has the focus");
        }
        // Measured anew on each pass, because the last press moved the focus.
        const auto from = ui->Layout().ScreenRectOf(game.Object(now));
        const auto to = ui->Layout().ScreenRectOf(game.Object(path));
        if (!from || !to) {
            return Fail("move to " + path + ": not on the screen (focus on " + now + ")");
        }
        const Vec2 way = to->Centre() - from->Centre(); // y down
        // The longer axis decides, and a tie goes sideways. With way = (30, -80), 80 exceeds 30
        // and y is negative, so UpArrow is pressed.
        const bool across = std::abs(way.x) >= std::abs(way.y);
        Press(across ? (way.x > 0 ? Key::RightArrow : Key::LeftArrow)
                     : (way.y > 0 ? Key::DownArrow : Key::UpArrow));
        // An arrow that moves nothing would be chosen again on the next pass, so the loop gives up
        // here.
        if (Focused() == now) {
            return Fail("move to " + path + ": the focus stays on " + now);
        }
    }
    return Fail("move to " + path + ": not reached in " + std::to_string(kMostPresses) +
                " presses, focus on " + Focused());
}

bool MenuPilot::Choose(const std::string& path) {
    if (!MoveTo(path)) {
        return false;
    }
    Press(Key::Enter);
    return true;
}

bool MenuPilot::StartFromLoadingScreen(const std::string& screen, const std::string& next) {
    const SceneObject& press = game.Object(screen + "/Press");
    if (!game.RunUntil([&] { return press.ActiveInHierarchy(); }, 600)) {
        return Fail(screen + ": the prompt never showed");
    }
    Press(Key::Space);
    if (!game.RunUntil([&] { return game.engine->Scenes().ActiveName() == next; }, 60)) {
        return Fail(screen + ": still in " + game.engine->Scenes().ActiveName() + ", not " + next);
    }
    return true;
}

} // namespace platform::testing
