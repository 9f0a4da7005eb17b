// The language buttons: the choice is stored and flushed at once, and the main menu is loaded
// again by name, whose labels then show the chosen language.
#include "StoryKit.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/ui/Button.hpp"
#include "story/Language.hpp"
#include "support/HeroKit.hpp"
#include "support/TempFiles.hpp"

#include <gtest/gtest.h>

using namespace platform;
using namespace platform::testing;
using nlohmann::json;

namespace {

// The click is wired as scene data: the target path must match the canvas name and the "Languages"
// child that MainMenuScene adds, and the handler is looked up by its name.
json LanguageButton(const std::string& name, const std::string& handler) {
    const json onClick = {
        {{"target", {{"path", "/Menu/Languages"}, {"type", "ChooseLanguage"}}}, {"operation", handler}}};
    return {{"name", name},
            {"components",
             {{{"type", "RectTransform"}}, {{"type", "Image"}}, {{"type", "Button"}, {"onClick", onClick}}}}};
}

std::string MainMenuScene() {
    json menu = MainMenuCanvas();
    menu["children"].push_back({{"name", "Languages"}, {"components", {{{"type", "ChooseLanguage"}}}}});
    menu["children"].push_back(LanguageButton("English", "LanguageChooseEnHandler"));
    menu["children"].push_back(LanguageButton("Russian", "LanguageChooseRuHandler"));
    return SceneWith({LanguageObject(), menu});
}

} // namespace

// The device is Russian and nothing is stored, so the menu must start in Russian before the first
// click.
TEST(ChooseLanguage, StoresTheChoiceFlushesAndLoadsTheMainMenuAgain) {
    TempDir assets;
    WriteText(assets / "scenes/menu.json", MainMenuScene());
    HarnessOptions options = HarnessOptions::Bare();
    options.assets = assets.Path();
    auto game = RunOnDevice("ru", {}, options);
    SceneManager& scenes = game->engine->Scenes();
    // The reload goes by name, so the scene has to be a real file in the temporary folder and
    // listed here as "MainMenu".
    scenes.SetBuildList({{0, "MainMenu", "scenes/menu.json"}});
    ASSERT_TRUE(scenes.SwitchNow(*scenes.Entry(0))) << ::testing::PrintToString(game->EngineLog());
    game->Frame();
    ASSERT_EQ(LabelText(*game, "/Menu/_start"), "Играть");

    struct Step {
        const char* button;
        const char* stored;
        const char* shown;
    };
    // English comes first because the game starts in Russian, so each step really changes the
    // text. The second step clicks a button of the scene that the first one reloaded.
    for (const Step& step : {Step{"/Menu/English", "0", "Start"}, Step{"/Menu/Russian", "1", "Играть"}}) {
        SCOPED_TRACE(step.button);
        // This object is not in the scene file, so its absence later proves that the scene was
        // built again and not merely relabelled.
        game->GetScene().CreateObject("Left behind");
        // Taken anew in each step, so exactly one flush is expected per click.
        const int flushes = game->prefs->FlushCount();
        const std::string before = LabelText(*game, "/Menu/_start");
        ASSERT_TRUE(game->Find<Button>(step.button).Click());
        EXPECT_EQ(game->prefs->GetString("Language", ""), step.stored);
        EXPECT_EQ(game->prefs->FlushCount(), flushes + 1);
        EXPECT_FALSE(game->prefs->HasUnflushedChanges()) << "stored before the scene changes";
        EXPECT_EQ(LabelText(*game, "/Menu/_start"), before) << "labels wait for the reload";

        // The scene change must be complete after this one frame; the label is read only after a
        // second frame, when its text has been filled in.
        game->Frame();
        EXPECT_EQ(scenes.ActiveName(), "MainMenu");
        EXPECT_FALSE(game->GetScene().Find("Left behind")) << "a fresh copy of the main menu";
        game->Frame();
        EXPECT_EQ(LabelText(*game, "/Menu/_start"), step.shown);
    }
    EXPECT_TRUE(game->EngineLog().empty()) << ::testing::PrintToString(game->EngineLog());
}
