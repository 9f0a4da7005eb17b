#pragma once
// Pressing a house button the three ways a player can: a tap on it, the Interact key, or the pad's
// Interact button (RB). Shared by the house's own tests and level 3's plays through its dwelling.
namespace platform::testing {
class Harness;
}

namespace ellor::testing {

using platform::testing::Harness;

enum class Press { Tap, Key, Pad };

struct PressCase {
    const char* name;
    Press how;
};

// Presses `button` (a scene path, used by a tap) the way `how` says and runs one frame.
void PressHouseButton(Harness& game, Press how, const char* button);

} // namespace ellor::testing
