// The coin balance: read with its fallback for values that cannot be a balance, and the announced
// change that labels showing it follow for as long as they exist.
#include "progress/CoinBalance.hpp"

#include "platform/ui/Text.hpp"
#include "support/Harness.hpp"

#include <gtest/gtest.h>
#include <string>

using namespace platform;
using namespace platform::testing;
namespace CoinBalance = ellor::CoinBalance;

namespace {

// Checks both halves of the balance on a scene with two labels: Read turns the stored "coin" entry
// into a number or the caller's fallback, and Announce hands a new number to the callbacks
// registered through Listen. Follow ties a label's text to such a callback. Both labels start at
// "7", which no announced value equals, so a changed text can only come from an announcement.
constexpr const char* kLabels = R"({"format":1,"objects":[
    {"name":"Coins","components":[{"type":"Text","text":"7"}]},
    {"name":"Hud","components":[{"type":"Text","text":"7"}]}]})";

void Follow(Harness& game, const char* label) {
    Text& text = game.Find<Text>(label);
    // The callback holds a plain reference to the label, so it must not run once that label is
    // gone; the test that destroys "Hud" announces again afterwards for this reason.
    CoinBalance::Listen(text, [&text](int balance) { text.SetText(std::to_string(balance)); });
}

TEST(CoinBalance, AStoredBalanceIsReadAndWhatCannotBeOneGivesTheFallback) {
    struct Case {
        const char* name;
        void (*store)(MemoryPrefStore&);
        int read;
        const char* logged; // nullptr: nothing
    };
    // Zero is a valid balance and is read without a log line, while -3 and the text "40" each give
    // the fallback 12 and one line.
    const Case cases[] = {
        {"nothing stored", [](MemoryPrefStore&) {}, 12, nullptr},
        {"a balance", [](MemoryPrefStore& p) { p.SetInt("coin", 40); }, 40, nullptr},
        {"none left", [](MemoryPrefStore& p) { p.SetInt("coin", 0); }, 0, nullptr},
        {"below zero", [](MemoryPrefStore& p) { p.SetInt("coin", -3); }, 12,
         "(-3) is not a coin balance; 12"},
        {"a text", [](MemoryPrefStore& p) { p.SetString("coin", "40"); }, 12, "(not a number)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Harness game(kLabels);
        c.store(*game.prefs);
        EXPECT_EQ(CoinBalance::Read(game.Context(), 12), c.read);
        const auto lines = game.EngineLog();
        ASSERT_EQ(lines.size(), c.logged ? 1u : 0u) << ::testing::PrintToString(lines);
        if (c.logged) {
            EXPECT_NE(lines[0].find(c.logged), std::string::npos) << lines[0];
        }
    }
}

TEST(CoinBalance, EveryLabelStillThereFollowsAnAnnouncedBalance) {
    Harness game(kLabels);
    Follow(game, "Coins");
    Follow(game, "Hud");
    CoinBalance::Announce(game.Context(), 25);
    EXPECT_EQ(game.Find<Text>("Coins").GetText(), "25");
    EXPECT_EQ(game.Find<Text>("Hud").GetText(), "25");

    game.GetScene().Destroy(game.Object("Hud"));
    game.Frame();
    CoinBalance::Announce(game.Context(), 3);
    EXPECT_EQ(game.Find<Text>("Coins").GetText(), "3");

    // Labels of the next scene start afresh.
    game.LoadSceneJson(kLabels);
    // The new "Coins" label was never passed to Listen, so it keeps the scene's 7 while 9 is
    // announced.
    CoinBalance::Announce(game.Context(), 9);
    EXPECT_EQ(game.Find<Text>("Coins").GetText(), "7");
    EXPECT_TRUE(game.EngineLog().empty()) << ::testing::PrintToString(game.EngineLog());
}

} // namespace
