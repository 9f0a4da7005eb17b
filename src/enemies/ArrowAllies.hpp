#pragma once
// Whom an arrow hurts besides the hero: the allied King Ella's health, reached by its registered
// type name as the hero's shots reach their targets (so the row works once that type is built in).
// The run keeps one (a run static); tests put their own rows in it.
#include "player/DamageTable.hpp"

namespace ellor {

class ArrowAllies final : public DamageTable {
public:
    ArrowAllies() { rows = {{"KingEllaHealth", false}}; }

    static ArrowAllies& Of(platform::RunContext& run);
};

} // namespace ellor
