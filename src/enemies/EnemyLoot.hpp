#pragma once
// What a defeated enemy or an opened container leaves behind. Each CalculateLoot first raises its
// own object by `_vectorY` (and puts it at depth 0), then rolls whether anything drops at all
// (`dropChance` percent, out of 0 … 100 inclusive), then picks one row of `LootTable` by weight and
// spawns that row's pickup where the object now stands.
//
// The weighted pick walks the rows with "draw ≤ weight": the first row wins one extra draw value
// and the last row loses one, so a table whose weights are all 0 still gives its first row.
#include "enemies/DropCurrency.hpp"
#include "platform/core/Component.hpp"

#include <vector>

namespace ellor {

class EnemyLoot : public platform::Component {
public:
    using DropCurrency = ellor::DropCurrency;

    std::vector<DropCurrency> LootTable;
    int dropChance = 0; // percent
    int _vectorY = 0;   // how far above the object the drop appears

    // Called once per death or opening, after the death effect and before the caller goes.
    void CalculateLoot();

private:
    // The row the weighted draw picks, or nullptr for an empty table.
    const DropCurrency* PickRow();
};

} // namespace ellor
