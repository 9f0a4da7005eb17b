#pragma once
// A level started directly (`--scene N`, by number or by name) is recorded as a level button
// records it: the level number is stored as the level being played, so its finish leads on to the
// next level. Any other start scene leaves the progress as it is.
namespace platform {
class RunContext;
struct BuildEntry;
} // namespace platform

namespace ellor {

// The game's start-up hook: runs before the first scene is built.
void RecordLevelChosenOnCommandLine(platform::RunContext& run, const platform::BuildEntry& start);

} // namespace ellor
