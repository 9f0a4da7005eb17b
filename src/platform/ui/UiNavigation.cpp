/*
 * Moves a menu's selection with the keys. UiSystem::Navigate takes the focused panel, gathers its
 * usable widgets, repairs a selection that is no longer among them, then handles directions,
 * submit and cancel in that order. A direction is first offered to the selected widget, and only
 * if it is not used does FindNeighbour pick a target by screen rectangles. Those come from the
 * layout last given to SetLayout, which therefore has to be current.
 */
#include "platform/ui/UiNavigation.hpp"

#include "platform/input/InputState.hpp"
#include "platform/ui/MenuFocus.hpp"
#include "platform/ui/Selectable.hpp"
#include "platform/ui/UiSystem.hpp"

#include <algorithm>

namespace platform {

std::vector<Selectable*> SelectableWidgets(const MenuFocus& panel, const UiLayout& layout) {
    std::vector<Selectable*> out;
    for (const auto& ref : panel.Object().GetComponentsInChildren<Selectable>()) {
        Selectable* s = ref.Get();
        // The layout check leaves out widgets with no place on the screen, such as those on a
        // world canvas while there is no camera.
        if (s && s->IsActiveAndEnabled() && s->Interactable() && layout.NodeOf(s->Object())) {
            out.push_back(s);
        }
    }
    return out;
}

Selectable* FindNeighbour(const Selectable& from, Vec2 direction, const std::vector<Selectable*>& candidates,
                          const UiLayout& layout) {
    const auto start = layout.ScreenRectOf(from.Object());
    if (!start) {
        return nullptr;
    }
    const Vec2 origin = start->Centre();
    Selectable* best = nullptr;
    float bestScore = 0;
    for (Selectable* c : candidates) {
        if (c == &from) {
            continue;
        }
        const auto rect = layout.ScreenRectOf(c->Object());
        if (!rect) {
            continue;
        }
        // The centre must lie strictly ahead, so a widget exactly level with the start is no
        // candidate for a sideways move's cross direction.
        if (glm::dot(rect->Centre() - origin, direction) <= 0) {
            continue;
        }
        // Measured to the candidate's nearest point, so a wide widget (a row across two columns) is
        // as near as it looks; one that spans the start along the direction is measured to its centre.
        Vec2 offset = glm::clamp(origin, rect->min, rect->max) - origin;
        if (glm::dot(offset, direction) <= 0) {
            offset = rect->Centre() - origin;
        }
        const float along = glm::dot(offset, direction);
        // Closer wins, and straight ahead beats off to the side at the same distance.
        const float score = along / glm::dot(offset, offset);
        // The strict comparison lets the earlier candidate win a tie.
        if (score > bestScore) {
            bestScore = score;
            best = c;
        }
    }
    return best;
}

void UiSystem::Navigate(InputState& input) {
    MenuFocus* panel = FocusedPanel();
    // Comes before the early return so that the game keys are given back once no panel has the
    // focus.
    UpdateGameKeyBlock(scene.Context(), panel != nullptr);
    if (!panel) {
        return;
    }
    const std::vector<Selectable*> widgets = SelectableWidgets(*panel, layout);
    Selectable* selected = panel->Selected();
    // Also catches an empty selection, since the list holds no null. The fallback is the panel's
    // firstSelected if usable, then the first widget in hierarchy order, then nothing.
    if (std::find(widgets.begin(), widgets.end(), selected) == widgets.end()) {
        Selectable* first = panel->firstSelected.Get();
        const bool firstUsable = std::find(widgets.begin(), widgets.end(), first) != widgets.end();
        selected = firstUsable ? first : (widgets.empty() ? nullptr : widgets.front());
        panel->Select(selected);
    }
    // Holds back submit and cancel as well as moves, though the selection has already been
    // repaired.
    if (panel->NavigationHeld()) {
        return;
    }

    struct Move {
        const char* action;
        Vec2 direction; // screen pixels, y down
    };
    static constexpr Move moves[] = {{"Up", {0, -1}}, {"Down", {0, 1}}, {"Left", {-1, 0}}, {"Right", {1, 0}}};
    // Keys pressed in the same frame are applied in turn, so Down with Right looks for the
    // right-hand neighbour from the widget that Down reached.
    for (const Move& m : moves) {
        if (!selected || !input.MenuActionDown(m.action)) {
            continue;
        }
        bool used = false;
        scene.Guard(selected, "menu navigation", [&] { used = selected->OnNavigate(m.direction); });
        if (!used) {
            if (Selectable* next = FindNeighbour(*selected, m.direction, widgets, layout)) {
                selected = next;
                panel->Select(selected);
            }
        }
    }
    if (selected && input.MenuActionDown("Submit")) {
        scene.Guard(selected, "menu submit", [&] { selected->OnSubmit(); });
    }
    // The panel is checked again because a submit may just have closed it, and cancel should not
    // then fire on top. Cancel needs no selected widget.
    if (input.MenuActionDown("Cancel") && panel->IsActiveAndEnabled()) {
        panel->onCancel.Invoke(*panel, "onCancel");
    }
}

} // namespace platform
