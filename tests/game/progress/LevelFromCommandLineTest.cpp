// A level started directly on the command line is recorded as a level button records it, so its
// finish leads to the next level; other starts leave the progress alone.
#include "progress/LevelFromCommandLine.hpp"

#include "platform/core/LaunchOptions.hpp"
#include "platform/core/SceneManager.hpp"
#include "support/Harness.hpp"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

using namespace platform;
using namespace platform::testing;

// Calls RecordLevelChosenOnCommandLine with different launch options and start entries, then
// compares the preferences and both logs. A start counts when a scene was given on the command
// line and its index is a level, 1 to 4 here: the number is stored and flushed, and the opened
// list gains no open level. In the other cases the stored number stays 2 and nothing is flushed or
// logged.
TEST(LevelFromCommandLine, AStartedLevelBecomesTheCurrentLevelKeepingTheOpenedOnes) {
    struct Case {
        const char* name;
        bool sceneOnCommandLine;
        int startIndex;
        std::optional<int> storedNumber; // nothing: left as it was (3)
    };
    // The last row passes index 1, a valid level, without a command-line scene, so the index alone
    // must not be enough to record anything.
    const Case cases[] = {
        {"--scene 1", true, 1, 1},
        {"--scene 4, the last level", true, 4, 4},
        {"--scene 0, not a level", true, 0, std::nullopt},
        {"a scene past the last level", true, 5, std::nullopt},
        {"no --scene", false, 1, std::nullopt},
    };
    const std::string opened = "[true,true,true,false]";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Harness game(R"({"format":1,"objects":[]})");
        game.prefs->SetString("Levels", opened);
        game.prefs->SetInt("CurrentLevelNumber", 2);
        if (c.sceneOnCommandLine) {
            game.Context().Static<LaunchOptions>().scene = SceneChoice{c.startIndex, ""};
        }
        // Drops whatever the set-up logged, so the comparisons below can demand the exact lines of
        // this one call.
        game.logSink->Clear();
        ellor::RecordLevelChosenOnCommandLine(game.Context(),
                                              BuildEntry{c.startIndex, "Start", "scenes/start.json"});
        if (!c.storedNumber) {
            EXPECT_EQ(game.prefs->GetInt("CurrentLevelNumber", 0), 2);
            EXPECT_EQ(game.prefs->FlushCount(), 0);
            EXPECT_TRUE(game.GameLog().empty());
            EXPECT_TRUE(game.EngineLog().empty());
            continue;
        }
        EXPECT_EQ(game.prefs->Flushed().GetInt("CurrentLevelNumber", 0), *c.storedNumber);
        // The four stored flags come back as sixteen, with twelve closed entries added. Starting
        // level 4 leaves its own flag false.
        const std::string padded =
            "[true,true,true,false,false,false,false,false,false,false,false,false,false,false,false,false]";
        EXPECT_EQ(game.prefs->Flushed().GetString("Levels", ""), padded);
        EXPECT_EQ(game.GameLog(), (std::vector<std::string>{"<color=blue>--- Load ---</color>", opened,
                                                            "<color=blue>--- Save ---</color>", padded}));
        const std::string n = std::to_string(*c.storedNumber);
        EXPECT_EQ(game.EngineLog(), (std::vector<std::string>{"--scene " + n + " starts level " + n +
                                                              ": CurrentLevelNumber = " + n}));
    }
}
