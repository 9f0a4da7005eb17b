#pragma once
// Base of the widgets a player works: buttons, toggles, sliders. Three looks on the target graphic,
// eased over fadeDuration seconds of unscaled time (so a paused game's menu still reacts):
// normal; pressed, darker and `pressedOffset` canvas units lower (2 px at 1080p); disabled, a grey
// tint on textured art, with the element and its children desaturated by half. A non-interactable
// widget ignores pointers and menu keys.
#include "platform/base/Color.hpp"
#include "platform/core/Component.hpp"
#include "platform/ui/PointerHandler.hpp"

#include <optional>
#include <vector>

namespace platform {

class Graphic;

class Selectable : public Component, public PointerHandler {
public:
    bool interactable = true;
    Ref<Graphic> targetGraphic; // default: the first graphic on this object
    Color normalColor{1, 1, 1, 1};
    Color pressedColor{0.75f, 0.75f, 0.75f, 1};
    Color disabledColor{0.6f, 0.6f, 0.6f, 0.85f};
    float fadeDuration = 0.1f;
    float pressedOffset = 2;

    bool Interactable() const { return interactable; }
    void SetInteractable(bool value);

    // Held by at least one pointer that pressed it while it was interactable.
    bool IsPressed() const { return !pointers.empty(); }
    // The first pointer holding it.
    std::optional<int> PressingPointer() const;
    // Pressed by a pointer, or briefly after a menu Submit.
    bool ShowsPressed() const { return IsPressed() || submitFlash > 0; }

    // Menu keys while this widget has the focus. Submit works it; a direction may be used by the
    // widget itself (a slider steps on left / right): true when it was.
    virtual void OnSubmit() = 0;
    virtual bool OnNavigate(Vec2 /*screenDirection*/) { return false; }

    // Eases the look towards the current state (the UI module calls it every frame).
    void UpdateLook(float unscaledDelta);
    Graphic* TargetGraphic() const;

    void OnEnabled() override;
    void OnDisabled() override;

    void UiPointerDown(const UiPointerEvent& event) override;
    void UiPointerUp(const UiPointerEvent& event) override;

protected:
    // A pointer that pressed this widget went up over it, and the widget is still interactable.
    virtual void OnPointerClick(const UiPointerEvent& /*event*/) {}
    void FlashPressed();
    Color TargetTint() const;

private:
    std::vector<int> pointers;
    Color tint{1, 1, 1, 1};
    bool tintSet = false;
    float submitFlash = 0;
};

} // namespace platform
