#pragma once
// Level 1 opens with the story while the hero is away. Tests of what comes after skip it the way a
// player does (Enter on the skip control) and wait until the hero and the level's actors are on.
#include "story/IntroCam.hpp"
#include "support/Harness.hpp"

namespace ellor::testing {

// Does nothing in a scene without an intro (or once it has ended). Otherwise presses Enter, then
// runs until the hero is active and the actors' switch-on (3 s later) has happened; false if the
// intro did not end.
bool SkipIntro(platform::testing::Harness& game);

// Lets the story run to its end untouched, then waits for the actors as above; false if it did not
// end within `maxSeconds`.
bool WatchIntro(platform::testing::Harness& game, float maxSeconds = 90);

// The intro's rig in the active scene, or nullptr when the scene has none.
IntroCam* IntroOf(platform::testing::Harness& game);

} // namespace ellor::testing
