#pragma once

namespace platform {

// The showcase scene's behaviours (an engine demo, not the game).
void RegisterShowcaseTypes();

} // namespace platform
