#pragma once
// A save that cannot reach the disk (full, or its folder read-only) is told to the player on screen
// once per spell of trouble, in the current language; the game goes on with its values and saves
// them with the next save. The engine log names the file and the reason.
namespace platform {
class RunContext;
}

namespace ellor {

void ShowSaveTroubleOnScreen(platform::RunContext& run);

} // namespace ellor
