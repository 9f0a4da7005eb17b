#pragma once
// Pointer down and up on an element, as scene-bound call lists: the touch buttons' "start moving"
// and "stop moving". The up runs for the pointer that pressed the element wherever it is released,
// even when the element was hidden meanwhile, so a held direction always ends. Each finger is its
// own pointer. Repeating an action while held is the game's business: it reads IsPressed().
#include "platform/core/Component.hpp"
#include "platform/ui/EventList.hpp"
#include "platform/ui/PointerHandler.hpp"

#include <functional>
#include <optional>
#include <vector>

namespace platform {

class PointerEvents : public Component, public PointerHandler {
public:
    EventList onPointerDown;
    EventList onPointerUp;

    // Run after the scene-bound calls.
    void AddDownListener(std::function<void()> listener) { downListeners.push_back(std::move(listener)); }
    void AddUpListener(std::function<void()> listener) { upListeners.push_back(std::move(listener)); }

    bool IsPressed() const { return !pointers.empty(); }
    std::optional<int> PressingPointer() const;

    void UiPointerDown(const UiPointerEvent& event) override;
    void UiPointerUp(const UiPointerEvent& event) override;

private:
    void Run(const EventList& list, const std::vector<std::function<void()>>& code, std::string_view what);

    std::vector<int> pointers;
    std::vector<std::function<void()>> downListeners;
    std::vector<std::function<void()>> upListeners;
};

} // namespace platform
