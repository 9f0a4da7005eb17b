/*
 * On the first tick picks one staff record, then switches the scene to match it. Load has to come
 * first, since UpdateView takes the staff type from the record that Load leaves in
 * currentEquipedStaff.
 */
#include "player/StaffController.hpp"

#include "platform/core/Register.hpp"
#include "progress/StoredStaffs.hpp"

namespace ellor {

PLATFORM_REGISTER(StaffController, type) {
    type.Field("_defaultStaff", &StaffController::_defaultStaff)
        .Field("_staffObjects", &StaffController::_staffObjects)
        .Field("_staffBehaviours", &StaffController::_staffBehaviours);
}

void StaffController::OnFirstTick() {
    Load();
    UpdateView();
}

// The shop's own reading, without its default list: the hero has only what is stored.
void StaffController::Load() {
    const StaffList saved = ReadStaffList(Context(), {});
    // Tests whether a position was found, not its value, so position 0 counts as a hit.
    if (const auto position = ResolveEquippedStaff(Context(), saved, _defaultStaff)) {
        currentEquipedStaff = saved[*position];
        return;
    }
    // A fresh record with only the type set; its other fields keep their defaults.
    currentEquipedStaff = std::make_shared<StaffInfo>();
    currentEquipedStaff->staffType = _defaultStaff;
}

void StaffController::UpdateView() const {
    const StaffType equipped = currentEquipedStaff->staffType;
    for (const StaffObjects& entry : _staffObjects) {
        if (entry.staffType == equipped) {
            entry.Activate();
        } else {
            entry.DeActivate();
        }
    }
    // A component listed under two staffs ends up as the later entry leaves it.
    for (const StaffBehaviours& entry : _staffBehaviours) {
        if (entry.staffType == equipped) {
            entry.Activate();
        } else {
            entry.DeActivate();
        }
    }
}

} // namespace ellor
