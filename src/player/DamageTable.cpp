/*
 * Turns a projectile's hit into TakeDamage calls on the object it struck. Deal walks the rows in
 * order, resolves each name through the type registry, looks for such a component on the target
 * and invokes the operation by its name, so the code needs no enemy headers. The caller's armed
 * flag is read and changed along the way and keeps its new value after the call.
 */
#include "player/DamageTable.hpp"

#include "platform/base/Log.hpp"
#include "platform/core/RunContext.hpp"
#include "platform/core/Scene.hpp"
#include "platform/core/SceneObject.hpp"
#include "platform/core/TypeRegistry.hpp"

namespace ellor {

namespace {

// Returns the first match in component order; a second component of the same type is not reached
// by that row.
platform::Component* FindOfType(const platform::SceneObject& object, const platform::TypeInfo& type) {
    for (const auto& component : object.Components()) {
        if (type.matches(*component)) {
            return component.get();
        }
    }
    return nullptr;
}

} // namespace

DamageTable::DamageTable()
    : rows{
          {"EnemyHealth", false},
          {"RangeHealth", false},
          {"FlyPfHealth", false},
          {"GruzMother", true},
          {"GrindMur", true},
          {"JesterHealth", false},
          {"SmMushroom3lvlHealth", false},
          {"ArcherHealth", false},
          {"Bromid", true},
          {"BlueSleepHealth", false},
          {"SnailHealth", true},
          {"Kelaniel", true},
          {"NermHealth", true},
          {"Chest", true},
          {"BoxHealth", false},
      } {}

DamageTable& DamageTable::Of(platform::RunContext& run) {
    return run.Static<DamageTable>();
}

void DamageTable::Deal(platform::SceneObject& target, int damage, bool& armed) const {
    const auto& registry = platform::TypeRegistry::Instance();
    for (const DamageRow& row : rows) {
        const platform::TypeInfo* type = registry.Find(row.typeName);
        if (!type || (row.guarded && !armed)) {
            continue;
        }
        platform::Component* victim = FindOfType(target, *type);
        if (!victim) {
            continue;
        }
        const platform::OperationInfo* takeDamage = type->FindOperation("TakeDamage");
        // The argument kind is checked because the damage is passed as an int. A skipped row
        // leaves armed as it was, so a later guarded row can still hit.
        if (!takeDamage || takeDamage->arg != platform::ArgKind::Int) {
            target.GetScene().Context().log.WarningOnce(
                "damage-row:" + row.typeName,
                "damage: " + row.typeName + " registers no TakeDamage(int); the projectile passes it by");
            continue;
        }
        takeDamage->invoke(*victim, platform::OperationArg{damage});
        // Disarmed only after a real hit: with GruzMother and GrindMur on one armed target, the
        // first is hurt and the second skipped.
        if (row.guarded) {
            armed = false;
        }
    }
}

} // namespace ellor
