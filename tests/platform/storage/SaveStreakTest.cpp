// Streaks of failed saves across several files: the run's save trouble is told once per spell in
// which any file fails, however many files and writes fail in it, and the count follows a streak
// moved to another listener.
#include "platform/storage/SaveStreak.hpp"

#include "platform/base/Log.hpp"
#include "platform/storage/SaveTrouble.hpp"

#include <gtest/gtest.h>
#include <memory>

using namespace platform;

TEST(SaveStreak, TheRunIsToldOncePerSpellInWhichAnyFileFails) {
    auto sink = std::make_shared<MemoryLogSink>();
    Log log(sink);
    SaveTrouble trouble;
    int told = 0;
    trouble.OnTroubleBegins([&] { ++told; });
    SaveStreak prefs("preferences");
    SaveStreak bindings("player bindings");
    prefs.ReportTo(&trouble);
    bindings.ReportTo(&trouble);

    struct Step {
        SaveStreak* file;
        bool written;
        int told;
        int failing;
    };
    const Step steps[] = {
        {&prefs, true, 0, 0}, {&prefs, false, 1, 1},    {&bindings, false, 1, 2}, {&prefs, false, 1, 2},
        {&prefs, true, 1, 1}, {&bindings, false, 1, 1}, {&bindings, true, 1, 0},  {&bindings, false, 2, 1},
    };
    int index = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(index++);
        EXPECT_EQ(step.file->Record(log, "/saves/file.json", step.written, "disk full"), step.written);
        EXPECT_EQ(told, step.told);
        EXPECT_EQ(trouble.FailingFiles(), step.failing);
    }
    EXPECT_EQ(sink->Lines(LogChannel::Engine).size(), 5u)
        << "three streaks began (a warning each) and two ended (a line each); nothing else is said";
}

TEST(SaveStreak, AFailingStreakMovedToAnotherListenerIsCountedThereAlone) {
    Log log(std::make_shared<MemoryLogSink>());
    SaveTrouble first;
    SaveTrouble second;
    SaveStreak streak("window settings");
    streak.ReportTo(&first);
    streak.Record(log, "/saves/settings.json", false, "read-only");
    streak.ReportTo(&second);
    EXPECT_EQ(first.FailingFiles(), 0);
    EXPECT_EQ(second.FailingFiles(), 1);
    streak.Record(log, "/saves/settings.json", true, "");
    EXPECT_EQ(second.FailingFiles(), 0);
}
