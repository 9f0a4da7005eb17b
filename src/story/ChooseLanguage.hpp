#pragma once
// Behind the two language buttons of the options: stores the chosen language and loads the main
// menu again at once, whose labels then show the new texts.
#include "platform/core/Component.hpp"

namespace ellor {

class ChooseLanguage : public platform::Component {
public:
    static constexpr std::string_view MainMenuScene = "MainMenu";

    void LanguageChooseEnHandler();
    void LanguageChooseRuHandler();

private:
    void Choose(int language);
};

} // namespace ellor
