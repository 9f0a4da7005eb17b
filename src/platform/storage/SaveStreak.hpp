#pragma once
// One file the run writes again and again (the preference store, the player's bindings, the window
// settings). A failed write is said once per streak of failures: the first warns, naming the file
// and the reason, the ones after it are quiet, and the first write that works again says so (info).
// The writer keeps its content in memory and writes it whole the next time, so nothing is lost
// while the disk is full or the folder read-only. A SaveTrouble, when given, hears each streak.
#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

class Log;
class SaveTrouble;

class SaveStreak {
public:
    // `what` names the content in the log lines ("preferences", "player bindings").
    explicit SaveStreak(std::string what) : what(std::move(what)) {}
    SaveStreak(const SaveStreak&) = delete;
    SaveStreak& operator=(const SaveStreak&) = delete;
    ~SaveStreak() = default; // tells no one: the trouble may be gone already at the run's end

    // The run's save trouble, told when a streak begins and ends, while it lives (the run drops the
    // report before it goes). Null: only the log.
    void ReportTo(SaveTrouble* trouble);

    // The outcome of one write of `file` (`error`: why it failed). Returns `written`.
    bool Record(Log& log, const std::filesystem::path& file, bool written, std::string_view error);
    bool Failing() const { return failing; }

private:
    std::string what;
    SaveTrouble* trouble = nullptr;
    bool failing = false;
};

} // namespace platform
