#include "platform/ui/Slider.hpp"

#include "platform/core/SceneObject.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/UiLayout.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

float Slider::Clamp(float v) const {
    const float lo = std::min(minValue, maxValue);
    const float hi = std::max(minValue, maxValue);
    if (std::isnan(v)) {
        v = lo;
    }
    v = std::clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

void Slider::Set(float v, bool notify) {
    const float next = Clamp(v);
    if (next == value) {
        return;
    }
    value = next;
    UpdateVisuals();
    if (notify) {
        onValueChanged.Invoke(*this, "onValueChanged", OperationArg(value));
    }
}

void Slider::SetValue(float v) {
    Set(v, true);
}

void Slider::SetValueWithoutNotify(float v) {
    Set(v, false);
}

void Slider::SetMinValue(float v) {
    minValue = v;
    Set(value, true);
    UpdateVisuals();
}

void Slider::SetMaxValue(float v) {
    maxValue = v;
    Set(value, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool whole) {
    wholeNumbers = whole;
    Set(value, true);
}

float Slider::NormalizedValue() const {
    const float range = maxValue - minValue;
    if (range == 0) {
        return 0;
    }
    return std::clamp((value - minValue) / range, 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float share) {
    SetValue(minValue + (maxValue - minValue) * share);
}

void Slider::OnCreated() {
    // The loader may have read the value before the range.
    value = Clamp(value);
    UpdateVisuals();
}

bool Slider::Horizontal() const {
    return direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft;
}

bool Slider::Reversed() const {
    return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
}

void Slider::UpdateVisuals() {
    const float share = NormalizedValue();
    const int axis = Horizontal() ? 0 : 1;
    if (RectTransform* fill = fillRect.Get()) {
        fill->anchorMin[axis] = Reversed() ? 1.0f - share : 0.0f;
        fill->anchorMax[axis] = Reversed() ? 1.0f : share;
    }
    if (RectTransform* handle = handleRect.Get()) {
        const float at = Reversed() ? 1.0f - share : share;
        handle->anchorMin[axis] = at;
        handle->anchorMax[axis] = at;
    }
}

bool Slider::OnNavigate(Vec2 d) {
    const bool sideways = std::abs(d.x) > std::abs(d.y);
    if (sideways != Horizontal() || !interactable) {
        return false;
    }
    // Screen y runs down: "up" on a vertical slider is a negative y.
    double sign = Horizontal() ? (d.x > 0 ? 1.0 : -1.0) : (d.y < 0 ? 1.0 : -1.0);
    if (Reversed()) {
        sign = -sign;
    }
    if (wholeNumbers) {
        SetValue(value + static_cast<float>(sign));
        return true;
    }
    // A tenth of the range, landing on a thousandth of it: float error never gathers over steps,
    // so ten steps from one end reach the other and 0.8 is the float nearest 0.8.
    const double range = static_cast<double>(maxValue) - static_cast<double>(minValue);
    if (range == 0) {
        return true;
    }
    const double unit = range / 1000;
    const double from = static_cast<double>(value) - minValue;
    const double to = std::round((from + sign * range / 10) / unit) * unit;
    SetValue(static_cast<float>(minValue + to));
    return true;
}

void Slider::FollowPointer(const UiPointerEvent& event) {
    if (!event.layout) {
        return;
    }
    // The track is the area the fill (or handle) moves in: its parent's rectangle.
    const SceneObject* track = &Object();
    if (RectTransform* fill = fillRect.Get(); fill && fill->Object().Parent()) {
        track = fill->Object().Parent();
    } else if (RectTransform* handle = handleRect.Get(); handle && handle->Object().Parent()) {
        track = handle->Object().Parent();
    }
    // Measured in the track's own units, so a turned, mirrored or world-canvas slider follows the
    // pointer along its own axis.
    const UiNode* node = event.layout->NodeOf(*track);
    const auto local = event.layout->LocalPoint(*track, event.screenPosition);
    if (!node || !local) {
        return;
    }
    const Vec2 lo = node->frame.localMin;
    const Vec2 size = node->frame.LocalSize();
    float share = 0;
    if (Horizontal()) {
        share = size.x > 0 ? (local->x - lo.x) / size.x : 0.0f;
    } else {
        share = size.y > 0 ? (local->y - lo.y) / size.y : 0.0f; // local y runs up
    }
    share = std::clamp(share, 0.0f, 1.0f);
    SetNormalizedValue(Reversed() ? 1.0f - share : share);
}

void Slider::UiPointerDown(const UiPointerEvent& event) {
    Selectable::UiPointerDown(event);
    if (IsPressed()) {
        FollowPointer(event);
    }
}

void Slider::UiPointerDrag(const UiPointerEvent& event) {
    if (PressingPointer() == event.pointerId && interactable) {
        FollowPointer(event);
    }
}

} // namespace platform
