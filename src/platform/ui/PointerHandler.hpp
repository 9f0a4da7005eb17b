#pragma once
// What the UI's pointer routing tells an element. A pointer's down goes to the element under it
// (the top-most raycast-target graphic, then up to the nearest object with a handler); its drags
// and its up go to that same element, even when the finger has slid off. Each finger is its own
// pointer, so one element can be held while another is pressed.
#include "platform/base/Math.hpp"

namespace platform {

class UiLayout;

struct UiPointerEvent {
    int pointerId = 0;
    Vec2 screenPosition{0.0f};
    // For an up: released over the element that got the down.
    bool overElement = false;
    // This frame's layout, for handlers that read positions inside their rectangle.
    const UiLayout* layout = nullptr;
};

class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void UiPointerDown(const UiPointerEvent& /*event*/) {}
    virtual void UiPointerDrag(const UiPointerEvent& /*event*/) {}
    virtual void UiPointerUp(const UiPointerEvent& /*event*/) {}
};

} // namespace platform
