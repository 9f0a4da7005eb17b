/*
 * Turns a press of either language button into a language switch followed by a scene load, through
 * one shared step.
 */
#include "story/ChooseLanguage.hpp"

#include "platform/core/Register.hpp"
#include "platform/core/RunContext.hpp"
#include "platform/core/SceneManager.hpp"
#include "story/Language.hpp"

namespace ellor {

PLATFORM_REGISTER(ChooseLanguage, type) {
    type.Operation("LanguageChooseEnHandler", &ChooseLanguage::LanguageChooseEnHandler)
        .Operation("LanguageChooseRuHandler", &ChooseLanguage::LanguageChooseRuHandler);
}

void ChooseLanguage::LanguageChooseEnHandler() {
    Choose(kEnglish);
}

void ChooseLanguage::LanguageChooseRuHandler() {
    Choose(kRussian);
}

void ChooseLanguage::Choose(int language) {
    // The switch must come before the load: labels take their text when their scene starts and are
    // not refreshed afterwards.
    Language::ChangeLanguage(language);
    Context().Scenes().LoadScene(MainMenuScene);
}

} // namespace ellor
