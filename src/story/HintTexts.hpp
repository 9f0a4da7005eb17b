#pragma once
// The tutorial hints' texts, each in the wording of the controls the player uses: keys named on the
// keyboard, the on-screen buttons named where they are for touch play; in English and Russian (with
// и in place of й, like the fixed table).
#include <string_view>

namespace ellor {

enum class HintText {
    None, // a box with its own text
    RunAndJump,
    DropThrough,
    SecondPower,
    ThirdPower,
    CarryKey,
};

enum class Controls { Keys, Touch };

// The hint in language 0 (English) or 1 (Russian) for those controls; English for any other number,
// empty for None.
std::string_view HintTextIn(HintText hint, int language, Controls controls);

} // namespace ellor
