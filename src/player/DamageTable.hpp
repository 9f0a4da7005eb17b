#pragma once
// Which components the hero's projectile hurts, in which order, and which of them only once per
// arming (bosses and chests). Rows name component types by their registered names, so a row whose
// type is not part of the game yet is passed over, and takes effect as soon as that type is built in.
// The run keeps one table (a run static); tests put their own rows in it.
#include <string>
#include <vector>

namespace platform {
class RunContext;
class SceneObject;
} // namespace platform

namespace ellor {

struct DamageRow {
    std::string typeName; // a registered component type with a "TakeDamage" operation taking an int
    bool guarded = false; // needs the projectile armed, and disarms it
};

class DamageTable {
public:
    // The game's rows: ordinary enemies, bosses, the sleeping creature, chests and boxes.
    DamageTable();

    static DamageTable& Of(platform::RunContext& run);

    // Hurts `target` for `damage` through every row whose component sits on the object itself (not
    // its parents or children), in row order. A guarded row is hit only while `armed`, and the hit
    // disarms it for every later guarded row.
    void Deal(platform::SceneObject& target, int damage, bool& armed) const;

    std::vector<DamageRow> rows;
};

} // namespace ellor
