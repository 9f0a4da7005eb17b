/*
 * Fills the two intro labels once, on the first tick, from the current language's texts, which a
 * Language component has to have copied before then.
 */
#include "story/IntroHistory.hpp"

#include "platform/core/Register.hpp"
#include "story/Language.hpp"

namespace ellor {

PLATFORM_REGISTER(IntroHistory, type) {
    type.Field("_skipText", &IntroHistory::_skipText).Field("_baseText", &IntroHistory::_baseText);
}

void IntroHistory::OnFirstTick() {
    _skipText->SetText(Language::Text(kSkipRow));
    _baseText->SetText(Language::Text(kStoryRow));
    if (Language::lang() == kRussian) {
        _skipText->SetFontSize(kRussianSkipSize);
    }
}

} // namespace ellor
