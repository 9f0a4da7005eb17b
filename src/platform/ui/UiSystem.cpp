/*
 * Remembers which element each pointer went down on and which menu panels are open. RoutePointers
 * turns pointer states into Down, Drag and Up: Down hit-tests the stored layout and records the
 * element, and later events go to that element until Up removes it. SetLayout has to come first in
 * a frame, or hits are judged by the previous layout. Elements, handlers and panels are held as
 * Refs and checked before use, because a handler may destroy any of them.
 */
#include "platform/ui/UiSystem.hpp"

#include "platform/core/RunContext.hpp"
#include "platform/input/InputState.hpp"
#include "platform/ui/MenuFocus.hpp"
#include "platform/ui/PointerHandler.hpp"
#include "platform/ui/Selectable.hpp"

#include <algorithm>

namespace platform {

namespace {

// Whether the UI, rather than someone else, holds the game keys.
struct UiKeyBlock {
    // Records that the UI set the block, so that without a focused panel a block set elsewhere is
    // left alone.
    bool held = false;
};

// The handler components of an element, taken before any of them runs.
std::vector<Ref<Component>> Handlers(const SceneObject& element, bool enabledOnly) {
    std::vector<Ref<Component>> out;
    for (const auto& c : element.Components()) {
        // Ups pass false for enabledOnly, so a handler disabled during a press still learns that
        // the press ended.
        if (dynamic_cast<PointerHandler*>(c.get()) && (!enabledOnly || c->IsActiveAndEnabled())) {
            out.emplace_back(c.get());
        }
    }
    return out;
}

template <typename F>
void ForEachHandler(Scene& scene, const std::vector<Ref<Component>>& handlers, std::string_view what,
                    F&& call) {
    for (const auto& ref : handlers) {
        // Empty when an earlier handler in the list destroyed this component.
        Component* c = ref.Get();
        if (!c) {
            continue;
        }
        // Cannot be null, because Handlers kept only components that pass this same cast.
        auto* handler = dynamic_cast<PointerHandler*>(c);
        scene.Guard(c, what, [&] { call(*handler); });
    }
}

} // namespace

void UpdateGameKeyBlock(RunContext& context, bool menuHasFocus) {
    UiKeyBlock& block = context.Static<UiKeyBlock>();
    if (menuHasFocus) {
        context.Input().SetGameKeysBlocked(true);
        block.held = true;
    } else if (block.held) {
        context.Input().SetGameKeysBlocked(false);
        block.held = false;
    }
}

SceneObject* UiSystem::PressedBy(int pointerId) const {
    auto it = presses.find(pointerId);
    return it == presses.end() ? nullptr : it->second.Get();
}

void UiSystem::RoutePointers(const InputState& input) {
    for (const Pointer& p : input.Pointers()) {
        if (p.downThisFrame) {
            Down(p);
        }
        // A pointer that went down and up within one frame gets both events, down first. Drag is
        // sent in each later frame of a press, even if the pointer has not moved.
        if (p.upThisFrame) {
            Up(p.id, p.position);
        } else if (!p.downThisFrame) {
            Drag(p.id, p.position);
        }
    }
    // A pointer that vanished without an up (its device went away) still ends its press.
    std::vector<int> lost;
    // The ids are gathered first because Up erases from presses, which would break this loop's
    // iterator.
    for (const auto& [id, element] : presses) {
        if (!input.FindPointer(id)) {
            lost.push_back(id);
        }
    }
    for (int id : lost) {
        // The far-off position keeps the release from counting as one over the element.
        Up(id, Vec2(-1e9f));
    }
}

void UiSystem::Down(const Pointer& pointer) {
    // Without this, the new press would overwrite the old element and it would get no up.
    if (presses.count(pointer.id)) {
        Up(pointer.id, pointer.downPosition); // the old touch's up was lost
    }
    const UiHit hit = layout.HitTest(pointer.position);
    // Nothing is recorded, so the pointer's later drags and its up are ignored too, even if it
    // moves onto a widget.
    if (!hit.element) {
        return;
    }
    // Recorded before the handlers run, so PressedBy already answers inside UiPointerDown.
    presses[pointer.id] = Ref<SceneObject>(hit.element);
    UiPointerEvent event{pointer.id, pointer.position, true, &layout};
    ForEachHandler(scene, Handlers(*hit.element, true), "pointer down",
                   [&](PointerHandler& h) { h.UiPointerDown(event); });
}

void UiSystem::Up(int pointerId, Vec2 position) {
    auto it = presses.find(pointerId);
    if (it == presses.end()) {
        return;
    }
    SceneObject* element = it->second.Get();
    // Erased before the handlers run, so they see the pointer as free; the element is read first
    // because the erase destroys its Ref.
    presses.erase(it);
    if (!element) {
        return;
    }
    // Sent to the element that got the down, wherever the pointer is now.
    UiPointerEvent event{pointerId, position, layout.HitTest(position).element == element, &layout};
    ForEachHandler(scene, Handlers(*element, false), "pointer up",
                   [&](PointerHandler& h) { h.UiPointerUp(event); });
}

void UiSystem::Drag(int pointerId, Vec2 position) {
    SceneObject* element = PressedBy(pointerId);
    if (!element) {
        return;
    }
    // No hit test is made for drags, so the third value is simply false.
    UiPointerEvent event{pointerId, position, false, &layout};
    ForEachHandler(scene, Handlers(*element, true), "pointer drag",
                   [&](PointerHandler& h) { h.UiPointerDrag(event); });
}

void UiSystem::AddPanel(MenuFocus& panel) {
    // Adding a panel again moves it to the end: with A then B listed, adding A gives B, A, and A
    // has the focus. RemovePanel also clears out destroyed panels.
    RemovePanel(panel);
    panels.emplace_back(&panel);
}

void UiSystem::RemovePanel(MenuFocus& panel) {
    std::erase_if(panels, [&](const Ref<MenuFocus>& p) { return !p || p.Get() == &panel; });
}

MenuFocus* UiSystem::FocusedPanel() const {
    // Inactive panels are passed over but keep their place, so one that becomes active again can
    // regain the focus without being added again.
    for (auto it = panels.rbegin(); it != panels.rend(); ++it) {
        if (MenuFocus* p = it->Get(); p && p->IsActiveAndEnabled()) {
            return p;
        }
    }
    return nullptr;
}

void UiSystem::UpdateLooks(float unscaledDelta) {
    for (const CanvasLayout& canvas : layout.canvases) {
        for (const UiNode& node : canvas.nodes) {
            for (const auto& c : node.object->Components()) {
                // Each enabled Selectable on a node is eased, not just the first. Widgets outside
                // the layout get no call, so their looks do not advance here.
                if (auto* s = dynamic_cast<Selectable*>(c.get()); s && s->Enabled()) {
                    s->UpdateLook(unscaledDelta);
                }
            }
        }
    }
}

} // namespace platform
