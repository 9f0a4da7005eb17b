/*
 * Registers the record that ties a staff type to its components, and switches those components on
 * or off as a group.
 */
#include "player/StaffBehaviours.hpp"

#include "platform/core/Register.hpp"

namespace ellor {

PLATFORM_REGISTER_RECORD(StaffBehaviours, record) {
    record.Field("staffType", &StaffBehaviours::staffType).Field("Behaviours", &StaffBehaviours::Behaviours);
}

void StaffBehaviours::Activate() const {
    // An empty list is valid and changes nothing.
    for (const auto& behaviour : Behaviours) {
        behaviour->SetEnabled(true);
    }
}

void StaffBehaviours::DeActivate() const {
    for (const auto& behaviour : Behaviours) {
        behaviour->SetEnabled(false);
    }
}

} // namespace ellor
