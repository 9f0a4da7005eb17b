/*
 * At start-up stores the directly chosen scene's index as the current level, provided that it is a
 * level. It works on the shared Location record, loading it, changing the number and saving it in
 * that order.
 */
#include "progress/LevelFromCommandLine.hpp"

#include "platform/base/Log.hpp"
#include "platform/core/LaunchOptions.hpp"
#include "platform/core/RunContext.hpp"
#include "platform/core/SceneManager.hpp"
#include "progress/Location.hpp"

#include <string>

namespace ellor {

void RecordLevelChosenOnCommandLine(platform::RunContext& run, const platform::BuildEntry& start) {
    // Index 0 is not a level, so it is left out even when asked for by option.
    if (!run.Static<platform::LaunchOptions>().scene || start.index < 1) {
        return;
    }
    Location& location = Location::Instance();
    // With 10 available levels, index 10 is recorded and index 11 is not.
    if (start.index > location.AvailableLevels) {
        return;
    }
    // Loaded first, so saving the level number keeps the opened levels already stored.
    location.Load();
    location.SetCurrentLevelNumber(start.index);
    location.Save();
    run.log.Info("--scene " + std::to_string(start.index) + " starts level " + std::to_string(start.index) +
                 ": CurrentLevelNumber = " + std::to_string(start.index));
}

} // namespace ellor
