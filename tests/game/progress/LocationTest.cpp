// The level progress store: the exact log lines and stored texts of Load, Save and
// CheckCurrentLevel, the shared "Locations" object, and the mends of stored values that cannot be
// progress (a short list, an out-of-range or mistyped level number, unreadable "Levels").
#include "progress/Location.hpp"

#include "platform/core/Resources.hpp"
#include "platform/storage/BoolList.hpp"
#include "support/Harness.hpp"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace platform;
using namespace platform::testing;
using ellor::Location;

namespace {

// Drives the progress store through whole round trips: preferences are filled, Load reads them
// into the shared object, CheckCurrentLevel or Save writes them back, and the tests compare the
// stored values and the log. Progress sets up one such run, either with the shipped level counts
// or with its own, and its Finish replays the calls made at the end of a level. The game log is
// compared line by line, so the order of the store's steps is part of what is fixed here. The
// engine log must stay empty unless a stored value had to be mended.
constexpr const char* kLoad = "<color=blue>--- Load ---</color>";
constexpr const char* kSave = "<color=blue>--- Save ---</color>";
constexpr const char* kCheck = "<color=yellow>--- CheckCurrentLevel ---</color>";

// "[true,…,false,…]": the first `open` of `total` levels opened.
std::string Opened(int open, int total) {
    // The text has no spaces because it is compared directly with what the store writes; Opened(2,
    // 4) gives "[true,true,false,false]".
    std::string text = "[";
    for (int i = 0; i < total; ++i) {
        text += std::string(i ? "," : "") + (i < open ? "true" : "false");
    }
    return text + "]";
}

// A run whose "Locations" object has the given sizes (the shipped asset is used when none given).
struct Progress {
    // The pair is LevelsCount first, AvailableLevels second: {16, 2} means a list of sixteen flags
    // of which only two levels can be played. The replacement is registered under "Locations"
    // before a test calls Store().
    explicit Progress(std::optional<std::pair<int, int>> countAndAvailable = std::nullopt)
        : game(R"({"format":1,"objects":[]})") {
        if (countAndAvailable) {
            auto location = std::make_shared<Location>();
            location->LevelsCount = countAndAvailable->first;
            location->AvailableLevels = countAndAvailable->second;
            game.Context().Assets().AddDataObject("Locations", location);
        }
        // Set-up lines are dropped here, because the tests compare the complete logs.
        game.logSink->Clear();
    }
    Location& Store() { return Location::Instance(); }
    // What the finish of a level does to the store.
    void Finish() {
        // Load has to come first, since it replaces the level number in memory with the stored
        // one; a number raised before it would be lost. CheckCurrentLevel then works on the raised
        // number and also saves, so no separate Save follows.
        Store().Load();
        Store().SetCurrentLevelNumber(Store().CurrentLevelNumber() + 1);
        Store().CheckCurrentLevel();
    }
    std::string StoredLevels() const { return game.prefs->GetString("Levels", "(absent)"); }
    // The fallback -100 is a number no test stores or expects, so an absent key cannot pass for a
    // real level number such as 0.
    int StoredNumber() const { return game.prefs->GetInt("CurrentLevelNumber", -100); }

    Harness game;
};

} // namespace

// Tests that build Progress without sizes rely on these shipped values: with four available
// levels, 4 is the last valid level number and 5 is already out of range.
TEST(LevelProgress, TheShippedLocationsObjectIsOneSharedObjectWithSixteenEntriesAndTheLevelsThatExist) {
    Progress run;
    Location& first = run.Store();
    EXPECT_EQ(&first, &Location::Instance());
    EXPECT_EQ(first.LevelsCount, 16);
    EXPECT_EQ(first.AvailableLevels, 4);
    EXPECT_EQ(Location::KeyLevels, "Levels");
    EXPECT_EQ(Location::KeyCurrentLevelNumber, "CurrentLevelNumber");
}

TEST(LevelProgress, AnEmptyStoreOrAnEmptyListGivesAFreshListWithLevelOneOpenAndLevelOne) {
    for (const char* stored : {"(absent)", "", "[]"}) {
        SCOPED_TRACE(stored);
        Progress run({{16, 16}});
        if (std::string(stored) != "(absent)") {
            run.game.prefs->SetString("Levels", stored);
        }
        run.Store().Load();
        EXPECT_EQ(WriteBoolList(run.Store().Levels()), Opened(1, 16));
        EXPECT_EQ(run.Store().CurrentLevelNumber(), 1);
        // An absent key is logged as an empty line, the same as a stored empty text, while "[]" is
        // logged as it stands.
        const std::string shown = std::string(stored) == "(absent)" ? "" : stored;
        EXPECT_EQ(run.game.GameLog(), (std::vector<std::string>{kLoad, shown}));
        EXPECT_TRUE(run.game.EngineLog().empty()) << run.game.EngineLog().front();
    }
}

TEST(LevelProgress, SaveWritesTheCompactListAndTheNumberAndFlushes) {
    Progress run({{16, 16}});
    // Three flags are saved as three although LevelsCount is 16: missing entries are filled in by
    // Load, not by Save.
    run.Store().SetLevels({true, false, false});
    run.Store().SetCurrentLevelNumber(3);
    run.Store().Save();
    EXPECT_EQ(run.game.GameLog(), (std::vector<std::string>{kSave, "[true,false,false]"}));
    EXPECT_EQ(run.game.prefs->Flushed().GetString("Levels", ""), "[true,false,false]");
    EXPECT_EQ(run.game.prefs->Flushed().GetInt("CurrentLevelNumber", 0), 3);
    EXPECT_FALSE(run.game.prefs->HasUnflushedChanges());
}

// A finished level, from the stored values before to the stored values after, with every line the
// store writes on the way.
TEST(LevelProgress, FinishingALevelLogsItsWayAndStoresTheNextLevel) {
    // The check fields hold the expected log values as text. The last opened level is given as a
    // zero-based index, -1 when none is open, and as a number one higher; the current number is
    // the stored one already raised by Finish.
    struct Case {
        const char* name;
        int levelsCount;
        int availableLevels;
        std::optional<std::string> storedLevels; // nothing: absent
        std::optional<int> storedNumber;
        std::vector<std::string> check; // last, next, current, isLast
        std::string savedLevels;
        int savedNumber;
    };
    // In these rows isLast is True when the raised number is at least the last opened number: 6
    // against 5, but not 4 against 8. A level opens only when the raised number is exactly one
    // above the last opened number and that level exists. Hence 2 against 0 opens nothing, and
    // neither does 2 against 2. A raised number beyond the available levels is saved as 0, as with
    // 17 of 16 or 3 of 2.
    const Case cases[] = {
        {"levels 1-5 open, level 5 finished: level 6 opens",
         16,
         16,
         Opened(5, 16),
         5,
         {"4", "5", "6", "True"},
         Opened(6, 16),
         6},
        {"levels 1-8 open, level 3 replayed: nothing opens or closes",
         16,
         16,
         Opened(8, 16),
         3,
         {"7", "8", "4", "False"},
         Opened(8, 16),
         4},
        {"all 16 open, level 16 finished: wraps to 0",
         16,
         16,
         Opened(16, 16),
         16,
         {"15", "16", "17", "True"},
         Opened(16, 16),
         0},
        {"a fresh store, level 1 finished: level 2 opens",
         16,
         16,
         std::nullopt,
         std::nullopt,
         {"0", "1", "2", "True"},
         Opened(2, 16),
         2},
        {"no level open, level number 0: level 1 opens",
         16,
         16,
         Opened(0, 16),
         0,
         {"-1", "0", "1", "True"},
         Opened(1, 16),
         1},
        {"no level open, level 1 finished: nothing opens",
         16,
         16,
         Opened(0, 16),
         1,
         {"-1", "0", "2", "True"},
         Opened(0, 16),
         2},
        {"two levels exist, level 1 finished: level 2 opens",
         16,
         2,
         Opened(1, 16),
         1,
         {"0", "1", "2", "True"},
         Opened(2, 16),
         2},
        {"two levels exist, level 2 finished: wraps to 0",
         16,
         2,
         Opened(2, 16),
         2,
         {"1", "2", "3", "True"},
         Opened(2, 16),
         0},
        {"two levels exist, level 1 replayed with both open: nothing opens",
         16,
         2,
         Opened(2, 16),
         1,
         {"1", "2", "2", "True"},
         Opened(2, 16),
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Progress run({{c.levelsCount, c.availableLevels}});
        if (c.storedLevels) {
            run.game.prefs->SetString("Levels", *c.storedLevels);
        }
        if (c.storedNumber) {
            run.game.prefs->SetInt("CurrentLevelNumber", *c.storedNumber);
        }
        run.Finish();
        // The same value serves for numberLastOpenedLevel and nextLevelIndex, because the
        // one-based number of a level equals the zero-based index of the one after it.
        // CurrentLevelNumber is logged before the wrap, so the log shows 17 where 0 is saved.
        const std::vector<std::string> expected = {kLoad,
                                                   c.storedLevels.value_or(""),
                                                   kCheck,
                                                   "indexLastOpenedLevel = " + c.check[0],
                                                   "numberLastOpenedLevel = " + c.check[1],
                                                   "CurrentLevelNumber = " + c.check[2],
                                                   "isLastOpenedLevel = " + c.check[3],
                                                   "nextLevelIndex = " + c.check[1],
                                                   kSave,
                                                   c.savedLevels};
        EXPECT_EQ(run.game.GameLog(), expected);
        EXPECT_EQ(run.StoredLevels(), c.savedLevels);
        EXPECT_EQ(run.StoredNumber(), c.savedNumber);
        EXPECT_EQ(run.Store().CurrentLevelNumber(), c.savedNumber);
        EXPECT_TRUE(run.game.EngineLog().empty()) << run.game.EngineLog().front();
    }
}

// Finishing level 4 of the shipped four raises the number to 5, which wraps to 0. A stored 0 must
// survive Load, unlike an absent number, which becomes 1.
TEST(LevelProgress, AfterTheWrapTheNextLoadGivesZeroNotOne) {
    Progress run;
    run.game.prefs->SetString("Levels", Opened(4, 16));
    run.game.prefs->SetInt("CurrentLevelNumber", 4);
    run.Finish();
    ASSERT_EQ(run.StoredNumber(), 0);
    run.Store().SetCurrentLevelNumber(7); // the in-memory value is only a cache
    run.Store().Load();
    EXPECT_EQ(run.Store().CurrentLevelNumber(), 0);
    EXPECT_TRUE(run.game.EngineLog().empty());
}

// Load only ever lengthens the list here: two flags grow to sixteen, but eighteen stay eighteen.
// The logged text is the stored one, before padding.
TEST(LevelProgress, AStoredListIsKeptAsStoredAndAShortOneIsPaddedWithClosedLevels) {
    struct Case {
        const char* name;
        std::string stored;
        std::vector<bool> loaded;
    };
    std::vector<bool> twoOfSixteen(16, false);
    twoOfSixteen[0] = twoOfSixteen[1] = true;
    std::vector<bool> eighteen(18, true);
    const Case cases[] = {
        {"a list saved when two levels existed", "[true,true]", twoOfSixteen},
        {"a full list", Opened(2, 16), twoOfSixteen},
        {"a longer list", Opened(18, 18), eighteen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Progress run;
        run.game.prefs->SetString("Levels", c.stored);
        run.Store().Load();
        EXPECT_EQ(run.Store().Levels(), c.loaded);
        EXPECT_EQ(run.game.GameLog(), (std::vector<std::string>{kLoad, c.stored}));
        EXPECT_TRUE(run.game.EngineLog().empty());
    }
}

// Valid numbers run from 0, left by a wrap, to the four available levels, both ends included. An
// absent number also gives 1, but without a report.
TEST(LevelProgress, ALevelNumberThatCannotBeOneFallsBackToOneKeepsTheListAndIsReportedOnce) {
    struct Case {
        const char* name;
        void (*store)(MemoryPrefStore&);
        int loaded;
        bool reported;
    };
    const Case cases[] = {
        {"absent", [](MemoryPrefStore&) {}, 1, false},
        {"0 after a wrap", [](MemoryPrefStore& s) { s.SetInt("CurrentLevelNumber", 0); }, 0, false},
        {"the last level", [](MemoryPrefStore& s) { s.SetInt("CurrentLevelNumber", 4); }, 4, false},
        {"negative", [](MemoryPrefStore& s) { s.SetInt("CurrentLevelNumber", -1); }, 1, true},
        {"past the last level", [](MemoryPrefStore& s) { s.SetInt("CurrentLevelNumber", 5); }, 1, true},
        {"a text", [](MemoryPrefStore& s) { s.SetString("CurrentLevelNumber", "2"); }, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Progress run;
        run.game.prefs->SetString("Levels", "[true,true]");
        run.game.prefs->SetInt("coin", 40);
        c.store(*run.game.prefs);
        run.Store().Load();
        // The second Load must give the same number without another report; the engine log is
        // counted after both.
        run.Store().Load();
        EXPECT_EQ(run.Store().CurrentLevelNumber(), c.loaded);
        EXPECT_EQ(run.Store().Levels()[1], true);
        // Mending the level number must leave other keys in the same store alone, so the coin
        // balance is checked too.
        EXPECT_EQ(run.game.prefs->GetInt("coin", 0), 40);
        const auto engine = run.game.EngineLog();
        ASSERT_EQ(engine.size(), c.reported ? 1u : 0u);
        if (c.reported) {
            EXPECT_NE(engine[0].find("\"CurrentLevelNumber\""), std::string::npos) << engine[0];
        }
    }
}

// Unreadable "Levels" must not lock the player out of levels already reached: every level up to
// the stored level number is opened, and what is saved next always has level 1 open.
TEST(LevelProgress, UnreadableLevelsOpenEveryLevelUpToTheStoredNumberAndAreReportedOnce) {
    struct Case {
        const char* name;
        int available;
        void (*store)(MemoryPrefStore&);
        int opened;
    };
    // The opened count follows the stored number: 3 opens three levels. A 0 is left by finishing
    // the last level, so it opens both available ones. Without a number only level 1 opens, and 9
    // opens no more than the two that exist.
    const Case cases[] = {
        {"broken text, at level 3 of 16", 16,
         [](MemoryPrefStore& s) {
             s.SetString("Levels", "[true,tru");
             s.SetInt("CurrentLevelNumber", 3);
         },
         3},
        {"not booleans, after the wrap", 2,
         [](MemoryPrefStore& s) {
             s.SetString("Levels", "[1,1]");
             s.SetInt("CurrentLevelNumber", 0);
         },
         2},
        {"a number under the key, no level number", 16, [](MemoryPrefStore& s) { s.SetInt("Levels", 5); }, 1},
        {"broken text, level number past the last level", 2,
         [](MemoryPrefStore& s) {
             s.SetString("Levels", "{}");
             s.SetInt("CurrentLevelNumber", 9);
         },
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Progress run({{16, c.available}});
        c.store(*run.game.prefs);
        run.game.prefs->SetInt("coin", 40);
        run.Store().Load();
        run.Store().Load();
        EXPECT_EQ(WriteBoolList(run.Store().Levels()), Opened(c.opened, 16));
        EXPECT_EQ(run.game.prefs->GetInt("coin", 0), 40);
        const auto engine = run.game.EngineLog();
        // Only lines naming "Levels" are counted, not the whole log, because an out-of-range level
        // number such as 9 is reported under its own key.
        const auto mentions = std::count_if(engine.begin(), engine.end(), [](const std::string& line) {
            return line.find("\"Levels\"") != std::string::npos;
        });
        EXPECT_EQ(mentions, 1);
        // Saving after the mend must replace the unreadable text with a full list of sixteen flags
        // that the next Load can read.
        run.Store().Save();
        EXPECT_EQ(run.StoredLevels(), Opened(c.opened, 16));
    }
}
