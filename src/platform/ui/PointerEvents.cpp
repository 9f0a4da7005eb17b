/*
 * Tracks which pointers hold the element and runs the scene-bound calls, then the code listeners,
 * on each down and up. An up counts only for a recorded pointer.
 */
#include "platform/ui/PointerEvents.hpp"

#include "platform/core/Scene.hpp"

#include <algorithm>

namespace platform {

std::optional<int> PointerEvents::PressingPointer() const {
    if (pointers.empty()) {
        return std::nullopt;
    }
    return pointers.front();
}

void PointerEvents::Run(const EventList& list, const std::vector<std::function<void()>>& code,
                        std::string_view what) {
    list.Invoke(*this, what);
    // Copied because a listener may add another, which could invalidate the loop's iterators.
    const auto running = code;
    for (const auto& fn : running) {
        if (fn) {
            GetScene().Guard(this, std::string(what) + " listener", fn);
        }
    }
}

void PointerEvents::UiPointerDown(const UiPointerEvent& event) {
    if (!IsActiveAndEnabled()) {
        return;
    }
    // A repeated down runs the calls again but keeps one entry, so one up releases it.
    if (std::find(pointers.begin(), pointers.end(), event.pointerId) == pointers.end()) {
        pointers.push_back(event.pointerId);
    }
    Run(onPointerDown, downListeners, "onPointerDown");
}

void PointerEvents::UiPointerUp(const UiPointerEvent& event) {
    auto it = std::find(pointers.begin(), pointers.end(), event.pointerId);
    if (it == pointers.end()) {
        return;
    }
    // Erased before the calls, so IsPressed() already leaves this pointer out.
    pointers.erase(it);
    Run(onPointerUp, upListeners, "onPointerUp");
}

} // namespace platform
