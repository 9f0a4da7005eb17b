/*
 * Switches all scene objects of one staff on or off together; an empty list changes nothing, and
 * the staff type is left for the caller to compare.
 */
#include "progress/StaffObjects.hpp"

#include "platform/core/Register.hpp"
#include "platform/core/SceneObject.hpp"

namespace ellor {

PLATFORM_REGISTER_RECORD(StaffObjects, record) {
    record.Field("staffType", &StaffObjects::staffType).Field("objects", &StaffObjects::objects);
}

void StaffObjects::Activate() const {
    for (const auto& object : objects) {
        object->SetActive(true);
    }
}

void StaffObjects::DeActivate() const {
    for (const auto& object : objects) {
        object->SetActive(false);
    }
}

} // namespace ellor
