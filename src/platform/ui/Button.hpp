#pragma once
// A button: a click (a pointer down and up on it while it is interactable, or Submit while it has the
// menu focus) runs its scene-bound onClick calls in order, then the listeners code added.
#include "platform/ui/EventList.hpp"
#include "platform/ui/Selectable.hpp"

#include <functional>
#include <string_view>

namespace platform {

class Button : public Selectable {
public:
    EventList onClick;

    // Listeners run after the scene-bound calls, in the order added. The id removes one.
    int AddListener(std::function<void()> listener);
    void RemoveListener(int id);
    void RemoveAllListeners();

    // Runs the click as a player's would: nothing when the button is not interactable or not
    // active. True when it ran.
    bool Click();
    // Runs onClick and the listeners whatever the button's state (code invoking the event itself).
    void InvokeOnClick();

    void OnSubmit() override;

protected:
    void OnPointerClick(const UiPointerEvent& event) override;

private:
    struct Listener {
        int id = 0;
        std::function<void()> fn;
    };
    std::vector<Listener> listeners;
    int nextListenerId = 1;
};

} // namespace platform
