/*
 * Runs the start-up steps in turn; the result of Instance is ignored because its first use starts
 * the manager.
 */
#include "ui/GameStartUp.hpp"

#include "progress/LevelFromCommandLine.hpp"
#include "ui/AudioManager.hpp"
#include "ui/SaveTroubleNotice.hpp"

namespace ellor {

void GameStartUp(platform::RunContext& run, const platform::BuildEntry& start) {
    RecordLevelChosenOnCommandLine(run, start);
    AudioManager::Instance();
    ShowSaveTroubleOnScreen(run);
}

} // namespace ellor
