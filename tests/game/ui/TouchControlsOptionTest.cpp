// The options' touch-controls switch: its toggle shows the stored choice whenever the panel opens,
// and a click (by finger) stores the new one at once.
#include "ui/TouchControlsOption.hpp"

#include "platform/storage/MemoryPrefStore.hpp"
#include "platform/ui/Toggle.hpp"
#include "support/HeroKit.hpp"
#include "support/ScreenPointer.hpp"

#include <gtest/gtest.h>
#include <memory>

using namespace platform;
using namespace platform::testing;
using nlohmann::json;

namespace {

// An options panel with the switch on a toggle; the panel starts closed.
std::unique_ptr<Harness> OptionsWith(const json& stored) {
    const json target = {{"path", "/Canvas/Options"}, {"type", "TouchControlsOption"}};
    const json panel = {
        {"name", "Options"},
        {"active", false},
        {"components", {{{"type", "RectTransform"}}, {{"type", "TouchControlsOption"}, {"toggle", "Touch"}}}},
        {"children",
         {{{"name", "Touch"},
           {"components",
            {{{"type", "RectTransform"}, {"sizeDelta", {300, 120}}},
             {{"type", "Image"}},
             {{"type", "Toggle"},
              {"onValueChanged", {{{"target", target}, {"operation", "SetTouchControls"}}}}}}}}}}};
    auto game = std::make_unique<Harness>(HarnessOptions{});
    // The preference is written before the scene loads. A null writes nothing and leaves the key
    // absent, while 1 and "1" are stored as different types, which lets the cases tell a number
    // from text.
    if (stored.is_number_integer()) {
        game->prefs->SetInt(ellor::TouchControlsOption::kKey, stored.get<int>());
    } else if (stored.is_string()) {
        game->prefs->SetString(ellor::TouchControlsOption::kKey, stored.get<std::string>());
    }
    game->LoadSceneJson(
        SceneWith({{{"name", "Canvas"}, {"components", {{{"type", "Canvas"}}}}, {"children", {panel}}}}));
    game->Frame();
    return game;
}

Toggle& Switch(Harness& game) {
    return game.Find<Toggle>("/Canvas/Options/Touch");
}

} // namespace

TEST(TouchControlsOption, TheToggleShowsTheStoredChoiceWhenThePanelOpens) {
    struct Case {
        const char* name;
        json stored;
        bool on;
    };
    // Only the integer 1 counts as on; 7 shows that the reading is not simply "anything but zero".
    const Case cases[] = {
        {"never chosen: off", nullptr, false},
        {"stored on", 1, true},
        {"stored off", 0, false},
        {"a number that is no choice reads as off", 7, false},
        {"text in its place reads as off", "1", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto game = OptionsWith(c.stored);
        // Set to the opposite of the expected state, so only a refresh on opening can make the
        // check pass: with 1 stored it is put to off and must come back on. Setting it with
        // notification would run SetTouchControls and overwrite the stored value under test.
        Switch(*game).SetIsOnWithoutNotify(!c.on); // whatever it showed before
        game->Object("/Canvas/Options").SetActive(true);
        // No frame runs in between, so the refresh has to happen within SetActive itself.
        EXPECT_EQ(Switch(*game).IsOn(), c.on);
        EXPECT_EQ(ellor::TouchControlsOption::IsOn(game->Context()), c.on);
    }
}

TEST(TouchControlsOption, AClickStoresTheChoiceAtOnce) {
    auto game = OptionsWith(nullptr);
    game->Object("/Canvas/Options").SetActive(true);
    game->Frame();
    ClickObject(*game, "/Canvas/Options/Touch");
    EXPECT_TRUE(Switch(*game).IsOn());
    // The default of -1 tells a missing key from a stored 0.
    EXPECT_EQ(game->prefs->GetInt(ellor::TouchControlsOption::kKey, -1), 1);
    // Reads the flushed copy: a value that was set but not flushed would pass the check above and
    // fail here.
    EXPECT_EQ(game->prefs->Flushed().GetInt(ellor::TouchControlsOption::kKey, -1), 1) << "flushed";
    // A second click goes back to off and must store 0, not remove the key, which would read as
    // -1.
    ClickObject(*game, "/Canvas/Options/Touch");
    EXPECT_EQ(game->prefs->GetInt(ellor::TouchControlsOption::kKey, -1), 0);
}
