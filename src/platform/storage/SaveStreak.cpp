/*
 * Turns the outcomes of single writes into streaks, so that the log and the SaveTrouble hear only
 * the changes between working and failing.
 */
#include "platform/storage/SaveStreak.hpp"

#include "platform/base/Log.hpp"
#include "platform/storage/SaveTrouble.hpp"

namespace platform {

void SaveStreak::ReportTo(SaveTrouble* to) {
    // A streak under way moves with the report, so the old one does not count this file forever.
    if (failing && trouble) {
        trouble->StreakEnded();
    }
    trouble = to;
    // The new report must hear of a running streak here, because Record stays quiet until a write
    // works again.
    if (failing && trouble) {
        trouble->StreakBegan();
    }
}

// Writes that fail, fail and then work give one warning, silence, and one info line.
bool SaveStreak::Record(Log& log, const std::filesystem::path& file, bool written, std::string_view error) {
    if (!written && !failing) {
        log.Warning(what + " not saved to " + file.string() + ": " + std::string(error) +
                    "; the file keeps what was saved last, the game keeps the new values and saves them "
                    "at the next save");
        failing = true;
        if (trouble) {
            trouble->StreakBegan();
        }
    } else if (written && failing) {
        log.Info(what + " saved again to " + file.string());
        failing = false;
        if (trouble) {
            trouble->StreakEnded();
        }
    }
    return written;
}

} // namespace platform
