#pragma once
// A value between minValue and maxValue, shown by a fill rectangle and a handle and dragged by a
// pointer. Every write is clamped to [minValue, maxValue] (rounded when wholeNumbers), so an enemy
// bar given a negative health ratio shows empty. onValueChanged runs with the new value (entries
// without an "arg" whose operation takes a float get it) only when the value changes, whether the
// player dragged it or code set it. With the menu focus, left / right step it by a tenth of the range
// (by 1 for whole numbers), landing on a thousandth of the range so steps gather no float error.
#include "platform/ui/EventList.hpp"
#include "platform/ui/Selectable.hpp"

namespace platform {

class RectTransform;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable {
public:
    Slider() : onValueChanged(ArgKind::Float) {}

    EventList onValueChanged;
    Ref<RectTransform> fillRect;   // stretched from the start to the value
    Ref<RectTransform> handleRect; // placed at the value
    SliderDirection direction = SliderDirection::LeftToRight;
    bool wholeNumbers = false;

    float Value() const { return value; }
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float MinValue() const { return minValue; }
    float MaxValue() const { return maxValue; }
    // Re-clamps the value, notifying when that changes it.
    void SetMinValue(float v);
    void SetMaxValue(float v);
    void SetWholeNumbers(bool whole);
    // The value as a share of the range, 0..1.
    float NormalizedValue() const;
    void SetNormalizedValue(float share);

    void OnCreated() override;
    void OnSubmit() override {}
    bool OnNavigate(Vec2 screenDirection) override;

    void UiPointerDown(const UiPointerEvent& event) override;
    void UiPointerDrag(const UiPointerEvent& event) override;

    // Read by the scene loader through setters (see UiTypes.cpp).
    float minValue = 0;
    float maxValue = 1;
    float value = 0;

private:
    float Clamp(float v) const;
    void Set(float v, bool notify);
    void UpdateVisuals();
    void FollowPointer(const UiPointerEvent& event);
    bool Horizontal() const;
    bool Reversed() const;
};

} // namespace platform
