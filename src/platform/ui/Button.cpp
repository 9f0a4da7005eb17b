/*
 * Runs the scene-bound calls and then the code listeners for a click. Submit goes through Click,
 * which tests the button's state and decides whether to flash, while a pointer click calls
 * InvokeOnClick directly.
 */
#include "platform/ui/Button.hpp"

#include "platform/core/Scene.hpp"

#include <algorithm>

namespace platform {

int Button::AddListener(std::function<void()> listener) {
    const int id = nextListenerId++;
    listeners.push_back(Listener{id, std::move(listener)});
    return id;
}

void Button::RemoveListener(int id) {
    std::erase_if(listeners, [id](const Listener& l) { return l.id == id; });
}

void Button::RemoveAllListeners() {
    listeners.clear();
}

bool Button::Click() {
    if (!interactable || !IsActiveAndEnabled()) {
        return false;
    }
    InvokeOnClick();
    return true;
}

void Button::InvokeOnClick() {
    // Runs before the copy below, so listeners changed by a scene-bound call count in this click;
    // later changes wait for the next.
    onClick.Invoke(*this, "onClick");
    // A copy: a listener may add or remove listeners.
    const std::vector<Listener> running = listeners;
    for (const Listener& l : running) {
        if (l.fn) {
            GetScene().Guard(this, "onClick listener", l.fn);
        }
    }
}

void Button::OnSubmit() {
    if (Click()) {
        FlashPressed();
    }
}

void Button::OnPointerClick(const UiPointerEvent& /*event*/) {
    InvokeOnClick();
}

} // namespace platform
