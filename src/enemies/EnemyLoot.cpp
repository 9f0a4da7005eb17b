/*
 * Rolls and spawns the drop in CalculateLoot, with PickRow making the weighted choice from running
 * weights.
 */
#include "enemies/EnemyLoot.hpp"

#include "platform/base/Random.hpp"
#include "platform/core/Register.hpp"

namespace ellor {

namespace {
constexpr int kPercentDraws = 101; // 0 … 100 inclusive
} // namespace

PLATFORM_REGISTER(EnemyLoot, type) {
    type.Field("LootTable", &EnemyLoot::LootTable)
        .Field("dropChance", &EnemyLoot::dropChance)
        .Field("_vectorY", &EnemyLoot::_vectorY)
        .Operation("CalculateLoot", &EnemyLoot::CalculateLoot);
}

void EnemyLoot::CalculateLoot() {
    platform::Transform& at = Object().transform;
    const platform::Vec3 was = at.Position();
    // The move stays even when nothing drops, so a second call would raise the object again.
    at.SetPosition(platform::Vec3(was.x, was.y + static_cast<float>(_vectorY), 0));
    // The draw is 0 to 100, so a dropChance of 100 always passes and 0 still passes on a draw of
    // 0.
    if (Rand().Range(0, kPercentDraws) > dropChance) {
        return;
    }
    if (const DropCurrency* row = PickRow()) {
        Instantiate(row->item, at.Position(), platform::Quat(1, 0, 0, 0));
    }
}

const EnemyLoot::DropCurrency* EnemyLoot::PickRow() {
    int total = 0;
    for (const DropCurrency& row : LootTable) {
        total += row.dropRarity;
    }
    int draw = Rand().Range(0, total);
    for (const DropCurrency& row : LootTable) {
        // With weights 2 and 3 the draw is 0 to 4: 0, 1 and 2 take the first row; 3 and 4 become 1
        // and 2 and take the second.
        if (draw <= row.dropRarity) {
            return &row;
        }
        draw -= row.dropRarity;
    }
    return nullptr;
}

} // namespace ellor
