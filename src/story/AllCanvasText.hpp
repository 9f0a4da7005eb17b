#pragma once
// A level canvas's fixed texts (end, restart, revival, main menu, pause, resume, back): each label
// gets its row of the current language's texts before the first frame tick.
#include "platform/core/Component.hpp"
#include "story/LabelRows.hpp"

namespace ellor {

class AllCanvasText : public platform::Component {
public:
    // All set per scene object.
    Label _end;
    Label _restart;
    Label _resurrection;
    Label _mainMenu;
    Label _pause;
    Label _resume;
    Label _restart1;
    Label _mainMenu1;
    Label _back;

    void OnFirstTick() override;
};

} // namespace ellor
