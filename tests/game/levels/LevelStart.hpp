#pragma once
// Starting a level the way `ellor --scene N` does: the level is recorded as the one being played,
// then its scene is built and runs one frame.
#include "support/Harness.hpp"

#include <string>

namespace platform {
struct BuildEntry;
}

namespace platform::testing {

const BuildEntry& SceneAt(Harness& game, int index);
// The level recorded as chosen and its scene built, before its first frame (a replay plays that).
// Throws when the scene is refused.
void SwitchAsCommandLine(Harness& game, int index);
// The same, then its first frame. Throws when the scene is refused.
void StartAsCommandLine(Harness& game, int index);
// The same, then past the level's intro if it has one (skipped with Enter, the actors switched on);
// throws when the intro does not end.
void StartPastTheIntro(Harness& game, int index);

// From now on frames run all their logic and draw nothing, as `ellor --headless` runs the frames it
// does not keep (plays that read no screen are three times faster in a debug build).
void DrawNothing(Harness& game);

// With ELLOR_PLAY_RECORDINGS=DIR, writes the run recorded so far (Harness::StartRecording) to
// DIR/<name>.replay.json, which `ellor --scene N --replay FILE` plays back; add --headless
// --screenshot FILE for a picture of where the run was when it was written.
void SaveRecordingIfAsked(const Harness& game, const std::string& name);

} // namespace platform::testing
