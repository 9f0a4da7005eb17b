// The menu's coin label: the stored balance before the first frame, 0 on an empty store or a
// stored value that is no balance, and the new balance as soon as it is announced (a purchase).
#include "ui/CoinMenu.hpp"

#include "platform/storage/MemoryPrefStore.hpp"
#include "platform/ui/Text.hpp"
#include "progress/CoinBalance.hpp"
#include "support/Harness.hpp"

#include <gtest/gtest.h>

using namespace platform;
using namespace platform::testing;

namespace {

// The label starts as "?", which no case expects, so a label that was never filled in fails the
// test. The \".\" points textScore at the Text on the same object as the CoinMenu.
constexpr const char* kLabel = R"({"format":1,"objects":[{"name":"Canvas","components":[{"type":"Canvas"}],
    "children":[{"name":"Coins","components":[{"type":"RectTransform"},{"type":"Text","text":"?"},
        {"type":"CoinMenu","textScore":"."}]}]}]})";

std::string Label(Harness& game) {
    return game.Find<Text>("/Canvas/Coins").GetText();
}

} // namespace

TEST(CoinMenu, ShowsTheStoredBalanceAndZeroForNothingOrNoBalance) {
    struct Case {
        const char* name;
        // Fills the store before the scene is loaded. The lambdas capture nothing, so they convert
        // to plain function pointers.
        void (*store)(PrefStore&);
        const char* shown;
        // Whether the stored value causes one line in the engine log.
        bool reported;
    };
    const Case cases[] = {
        {"empty store", [](PrefStore&) {}, "0", false},
        {"stored 37", [](PrefStore& p) { p.SetInt("coin", 37); }, "37", false},
        {"stored 0", [](PrefStore& p) { p.SetInt("coin", 0); }, "0", false},
        {"below zero", [](PrefStore& p) { p.SetInt("coin", -4); }, "0", true},
        {"a text", [](PrefStore& p) { p.SetString("coin", "lots"); }, "0", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new harness for each case, so neither stored values nor log lines carry over.
        Harness game;
        c.store(*game.prefs);
        game.LoadSceneJson(kLabel);
        game.Frame();
        EXPECT_EQ(Label(game), c.shown);
        // Five more frames show that a bad value is reported once and not again in each frame.
        game.Frames(5);
        EXPECT_EQ(game.EngineLog().size(), c.reported ? 1u : 0u)
            << ::testing::PrintToString(game.EngineLog());
        // Showing 0 must not create the key in an empty store. The name is wrapped in a
        // std::string so that the text is compared, not the pointers.
        EXPECT_EQ(game.prefs->HasKey("coin"), std::string(c.name) != "empty store")
            << "the store is not changed";
    }
}

// The shop stores the new balance and announces it.
TEST(CoinMenu, FollowsTheBalanceAnnouncedAfterAPurchase) {
    Harness game;
    game.prefs->SetInt("coin", 120);
    game.LoadSceneJson(kLabel);
    game.Frame();
    ASSERT_EQ(Label(game), "120");
    game.prefs->SetInt("coin", 20);
    // No frame runs between the announcement and the check, so the label must change inside this
    // call.
    ellor::CoinBalance::Announce(game.Context(), 20);
    EXPECT_EQ(Label(game), "20");
    EXPECT_EQ(game.Find<ellor::CoinMenu>("/Canvas/Coins").score, 20);

    // The second announcement comes while the label is inactive. Once shown again it must read 5,
    // not the 20 it had when it was hidden.
    game.Object("/Canvas").SetActive(false);
    game.prefs->SetInt("coin", 5);
    ellor::CoinBalance::Announce(game.Context(), 5);
    game.Object("/Canvas").SetActive(true);
    game.Frame();
    EXPECT_EQ(Label(game), "5") << "a label hidden meanwhile shows the balance when shown again";
}
