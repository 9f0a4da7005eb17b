#pragma once
// Whether the run's saves are reaching the disk, for the game to tell the player. Every file the
// run writes again and again (SaveStreak) reports here when a streak of failed writes begins and
// ends. The run keeps one (RunContext::Static<SaveTrouble>()).
#include <functional>

namespace platform {

class SaveTrouble {
public:
    // Called when a file starts failing while every other one saves: one call per spell of
    // trouble, however many files and writes fail in it.
    void OnTroubleBegins(std::function<void()> tell) { onBegins = std::move(tell); }

    void StreakBegan();
    void StreakEnded();
    // Files whose last write failed.
    int FailingFiles() const { return failing; }

private:
    std::function<void()> onBegins;
    int failing = 0;
};

} // namespace platform
