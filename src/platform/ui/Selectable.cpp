/*
 * Keeps the pointers holding a widget and the tint that shows its state. Downs and ups maintain
 * the list, and a release over the widget becomes a click. UpdateLook picks a tint from the list,
 * the flash timer and the interactable flag, and passes it to the target graphic.
 */
#include "platform/ui/Selectable.hpp"

#include "platform/core/SceneObject.hpp"
#include "platform/ui/Graphic.hpp"
#include "platform/ui/UiColor.hpp"

#include <algorithm>

namespace platform {

namespace {
constexpr float kSubmitFlashSeconds = 0.1f;
}

void Selectable::SetInteractable(bool value) {
    interactable = value;
    if (!interactable) {
        // Dropping the holds means a later up finds no entry and cannot click, even if the widget
        // is interactable again by then.
        pointers.clear();
    }
}

std::optional<int> Selectable::PressingPointer() const {
    if (pointers.empty()) {
        return std::nullopt;
    }
    return pointers.front();
}

Graphic* Selectable::TargetGraphic() const {
    if (Graphic* g = targetGraphic.Get()) {
        return g;
    }
    return Object().GetComponent<Graphic>().Get();
}

Color Selectable::TargetTint() const {
    if (!interactable) {
        return disabledColor;
    }
    return ShowsPressed() ? pressedColor : normalColor;
}

void Selectable::UpdateLook(float unscaledDelta) {
    submitFlash = std::max(0.0f, submitFlash - unscaledDelta);
    const Color target = TargetTint();
    // The first update after enabling takes the target tint at once. So does a fadeDuration of
    // zero or less, which must not reach the division.
    if (!tintSet || !(fadeDuration > 0)) {
        tint = target;
        tintSet = true;
    } else {
        // A fade of 0.1 s and a frame of 0.02 s give a step of 0.2.
        tint = MoveTowards(tint, target, unscaledDelta / fadeDuration);
    }
    if (Graphic* g = TargetGraphic()) {
        g->SetStateTint(tint);
    }
}

void Selectable::OnEnabled() {
    tintSet = false;
}

void Selectable::OnDisabled() {
    pointers.clear();
    submitFlash = 0;
    if (Graphic* g = TargetGraphic()) {
        // White leaves the colour unchanged when multiplied, so no pressed or disabled tint stays
        // behind.
        g->SetStateTint(Color{1, 1, 1, 1});
    }
}

void Selectable::FlashPressed() {
    submitFlash = kSubmitFlashSeconds;
}

void Selectable::UiPointerDown(const UiPointerEvent& event) {
    if (!interactable || !IsActiveAndEnabled()) {
        return;
    }
    if (std::find(pointers.begin(), pointers.end(), event.pointerId) == pointers.end()) {
        pointers.push_back(event.pointerId);
    }
}

void Selectable::UiPointerUp(const UiPointerEvent& event) {
    auto it = std::find(pointers.begin(), pointers.end(), event.pointerId);
    if (it == pointers.end()) {
        return; // pressed while not interactable, or released since
    }
    pointers.erase(it);
    if (event.overElement && interactable && IsActiveAndEnabled()) {
        OnPointerClick(event);
    }
}

} // namespace platform
