#pragma once
// The intro's text panel: the story and the skip label in the current language. The Russian skip
// label is longer, so it is set smaller (34); in English the label keeps its scene size.
#include "platform/core/Component.hpp"
#include "story/LabelRows.hpp"

namespace ellor {

class IntroHistory final : public platform::Component {
public:
    static constexpr int kSkipRow = 40;
    static constexpr int kStoryRow = 41;
    static constexpr float kRussianSkipSize = 34;

    Label _skipText; // set per scene object
    Label _baseText; // set per scene object

private:
    void OnFirstTick() override;
};

} // namespace ellor
