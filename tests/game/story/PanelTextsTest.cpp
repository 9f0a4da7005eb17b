// Our own texts for the options panels: every one written in both languages (и in place of й),
// read in the current language, the refusal naming the action, and the label that shows one.
#include "story/PanelTexts.hpp"

#include "StoryKit.hpp"
#include "story/Language.hpp"
#include "support/HeroKit.hpp"

#include <gtest/gtest.h>

using namespace platform;
using namespace platform::testing;
using ellor::PanelText;
using nlohmann::json;

// The loop runs from 0 to NotSaved, so it covers the whole list only while that is the last
// enumerator; a text added behind it would go unchecked.
TEST(PanelTexts, EveryTextIsWrittenInBothLanguages) {
    for (int i = 0; i <= static_cast<int>(PanelText::NotSaved); ++i) {
        SCOPED_TRACE(i);
        const auto text = static_cast<PanelText>(i);
        const std::string_view english = ellor::PanelTextIn(text, ellor::kEnglish);
        const std::string_view russian = ellor::PanelTextIn(text, ellor::kRussian);
        EXPECT_FALSE(english.empty());
        EXPECT_FALSE(russian.empty());
        // Catches an English text copied into the Russian column, which the checks for emptiness
        // would let through.
        EXPECT_NE(english, russian);
        EXPECT_EQ(russian.find("й"), std::string_view::npos);
    }
    EXPECT_EQ(ellor::PanelTextIn(PanelText::PressAKey, ellor::kEnglish), "Press a key…");
    EXPECT_EQ(ellor::PanelTextIn(PanelText::MasterVolume, ellor::kRussian), "Общая громкость");
}

TEST(PanelTexts, FollowTheCurrentLanguageAndNameTheActionHoldingAKey) {
    auto game = RunOnDevice("en");
    game->LoadSceneJson(SceneWith({LanguageObject()}));
    EXPECT_EQ(ellor::PanelTextFor(PanelText::Defaults), "Defaults");
    EXPECT_EQ(ellor::AlreadyUsedBy(ellor::PanelTextFor(PanelText::Jump)), "Already used by Jump");
    // No scene is loaded again after this: the texts are looked up at each call, so the next lines
    // must already be Russian. The refusal also changes its form, from "by" and the name to a
    // colon and the name.
    ellor::Language::ChangeLanguage(ellor::kRussian);
    EXPECT_EQ(ellor::PanelTextFor(PanelText::Defaults), "По умолчанию");
    EXPECT_EQ(ellor::AlreadyUsedBy(ellor::PanelTextFor(PanelText::Jump)), "Уже занято: Прыжок");
}

TEST(PanelTexts, ALabelShowsItsTextByName) {
    // Each pass builds its own game, so the language comes from the device alone.
    for (const auto& [device, fullscreen, volume] : {std::tuple{"en", "Fullscreen", "Master volume"},
                                                     std::tuple{"ru", "Полныи экран", "Общая громкость"}}) {
        SCOPED_TRACE(device);
        auto game = RunOnDevice(device);
        json canvas = CanvasWithLabels("Options", {"Fullscreen", "Volume"}, json::array());
        // The children stand in the order of the names given above. The second object is called
        // "Volume" but asks for "MasterVolume", which shows that the component's field picks the
        // text and not the object's name.
        canvas["children"][0]["components"].push_back({{"type", "PanelTextLabel"}, {"text", "Fullscreen"}});
        canvas["children"][1]["components"].push_back({{"type", "PanelTextLabel"}, {"text", "MasterVolume"}});
        game->LoadSceneJson(SceneWith({LanguageObject(), canvas}));
        game->Frame();
        EXPECT_EQ(LabelText(*game, "/Options/Fullscreen"), fullscreen);
        EXPECT_EQ(LabelText(*game, "/Options/Volume"), volume);
    }
}
