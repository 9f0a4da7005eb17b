/*
 * Puts one fixed panel text into a label, once, in the language current at that moment. OnCreated
 * settles which label is meant, and OnFirstTick then looks the text up through PanelTextFor and
 * writes it. A language switched after that first tick is not picked up here.
 */
#include "story/PanelTextLabel.hpp"

#include "platform/core/Register.hpp"

namespace platform {
template <> struct EnumNames<ellor::PanelText> {
    using T = ellor::PanelText;
    // Each value carries its own name, so the order of these pairs is free: Interact stands before
    // Pause here, while the enum has them the other way round.
    static constexpr std::pair<T, const char*> names[] = {{T::Controls, "Controls"},
                                                          {T::RunLeft, "RunLeft"},
                                                          {T::RunRight, "RunRight"},
                                                          {T::Jump, "Jump"},
                                                          {T::Down, "Down"},
                                                          {T::BasicAttack, "BasicAttack"},
                                                          {T::SkillL, "SkillL"},
                                                          {T::SkillJ, "SkillJ"},
                                                          {T::Interact, "Interact"},
                                                          {T::Pause, "Pause"},
                                                          {T::Keyboard, "Keyboard"},
                                                          {T::Gamepad, "Gamepad"},
                                                          {T::PressAKey, "PressAKey"},
                                                          {T::AlreadyUsedBy, "AlreadyUsedBy"},
                                                          {T::Defaults, "Defaults"},
                                                          {T::Display, "Display"},
                                                          {T::Fullscreen, "Fullscreen"},
                                                          {T::WindowSize, "WindowSize"},
                                                          {T::MasterVolume, "MasterVolume"},
                                                          {T::Credits, "Credits"},
                                                          {T::TouchControls, "TouchControls"}};
};
} // namespace platform

namespace ellor {

PLATFORM_REGISTER(PanelTextLabel, type) {
    type.Field("label", &PanelTextLabel::label).Field("text", &PanelTextLabel::text);
}

// A label that is already set is kept; otherwise the Text on this same object is taken.
void PanelTextLabel::OnCreated() {
    if (!label) {
        label = GetComponent<platform::Text>();
    }
}

// A label must exist by now, set on the field or found on the object, since it is used unchecked.
// The lookup returns a view, so a string is built from it for SetText.
void PanelTextLabel::OnFirstTick() {
    label->SetText(std::string(PanelTextFor(text)));
}

} // namespace ellor
