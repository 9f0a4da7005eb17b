#pragma once
// The game's start-up hook, run once before the first scene is built: a level chosen on the
// command line is recorded in the level progress, the audio manager starts, applying the volumes
// stored by earlier runs, and a save that fails from now on is told on screen.
namespace platform {
class RunContext;
struct BuildEntry;
} // namespace platform

namespace ellor {

void GameStartUp(platform::RunContext& run, const platform::BuildEntry& start);

} // namespace ellor
