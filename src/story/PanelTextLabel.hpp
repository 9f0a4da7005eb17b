#pragma once
// A label of the options panels that shows one of our own texts (PanelTexts.hpp) in the current
// language, set before its first frame tick.
#include "platform/core/Component.hpp"
#include "story/LabelRows.hpp"
#include "story/PanelTexts.hpp"

namespace ellor {

class PanelTextLabel : public platform::Component {
public:
    Label label;                          // default: the label on this object
    PanelText text = PanelText::Controls; // set per scene object, by name ("MasterVolume")

    void OnCreated() override;
    void OnFirstTick() override;
};

} // namespace ellor
