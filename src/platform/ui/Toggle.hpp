#pragma once
// An on/off switch: a click flips isOn; onValueChanged runs with the new value (entries without an
// "arg" whose operation takes a bool get it) whenever the value changes, from a click or from code.
// The `graphic` (a checkmark) is shown while on.
#include "platform/ui/EventList.hpp"
#include "platform/ui/Selectable.hpp"

namespace platform {

class Toggle : public Selectable {
public:
    Toggle() : onValueChanged(ArgKind::Bool) {}

    EventList onValueChanged;
    Ref<Graphic> graphic;

    bool IsOn() const { return isOn; }
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);

    void OnCreated() override;
    void OnSubmit() override;

    bool isOn = false;

protected:
    void OnPointerClick(const UiPointerEvent& event) override;

private:
    void ShowGraphic();
};

} // namespace platform
