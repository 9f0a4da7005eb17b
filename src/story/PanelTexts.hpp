#pragma once
// Our own texts beside the fixed table: the controls panel (action names, the rebinding prompt and
// its refusal, defaults), the display options, the master volume, the credits, the touch-controls
// switch and the notice of a save that failed, in English and Russian (with и in place of й, like the fixed
// table). Read in the current language.
#include <string>
#include <string_view>

namespace ellor {

enum class PanelText {
    Controls,
    RunLeft,
    RunRight,
    Jump,
    Down,
    BasicAttack,
    SkillL,
    SkillJ,
    Pause,
    Interact,
    Keyboard,
    Gamepad,
    PressAKey,
    AlreadyUsedBy, // "{0}" is the action that has the key
    Defaults,
    Display,
    Fullscreen,
    WindowSize,
    MasterVolume,
    Credits,       // the credits panel's text
    TouchControls, // the options' switch for the on-screen buttons
    NotSaved,      // the notice when a save cannot reach the disk
};

// The text in language 0 (English) or 1 (Russian); English for any other number.
std::string_view PanelTextIn(PanelText text, int language);
// The text in the current language.
std::string_view PanelTextFor(PanelText text);
// "Already used by {0}" in the current language, for that action's name.
std::string AlreadyUsedBy(std::string_view action);

} // namespace ellor
