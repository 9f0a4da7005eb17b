#include "player/StaffController.hpp"

#include "platform/base/Log.hpp"
#include "platform/core/Register.hpp"
#include "platform/core/RunContext.hpp"
#include "platform/storage/PrefStore.hpp"
#include "progress/AllStaffSaveData.hpp"

#include <climits>
#include <string>

namespace ellor {

PLATFORM_REGISTER(StaffController, type) {
    type.Field("_defaultStaff", &StaffController::_defaultStaff)
        .Field("_staffObjects", &StaffController::_staffObjects)
        .Field("_staffBehaviours", &StaffController::_staffBehaviours);
}

namespace {

constexpr const char* kAllStaffsKey = "AllStaffs";
constexpr const char* kStaffKey = "Staff";

// A key holding another type reads as the caller's default whatever that default is.
bool HoldsInt(const platform::PrefStore& prefs, const char* key) {
    return prefs.GetInt(key, INT_MIN) != INT_MIN || prefs.GetInt(key, INT_MAX) != INT_MAX;
}

} // namespace

void StaffController::OnFirstTick() {
    Load();
    UpdateView();
}

void StaffController::Load() {
    const platform::PrefStore& prefs = Context().Prefs();
    AllStaffSaveData saved;
    // A stored list that cannot be read counts as none (the empty list); index 0 still is Poison.
    const bool listBroken = prefs.HasKey(kAllStaffsKey) && !saved.Read(prefs.GetString(kAllStaffsKey, ""));
    if (listBroken) {
        Logger().Warning("staff: the stored \"AllStaffs\" is not a staff list; it is read as an empty list");
    }
    const bool indexStored = prefs.HasKey(kStaffKey);
    if (indexStored && !HoldsInt(prefs, kStaffKey)) {
        Logger().Warning("staff: the stored \"Staff\" is not a number; the default staff is equipped");
        EquipDefault();
        return;
    }
    const int index = prefs.GetInt(kStaffKey, static_cast<int>(_defaultStaff));
    if (index == 0) {
        return; // the constructed record: Poison
    }
    if (index < 0 || index >= static_cast<int>(saved.Staffs.size())) {
        // Nothing stored (a default staff beyond an empty list) is no fault, and a broken list was
        // reported already.
        if (indexStored && !listBroken) {
            Logger().Warning("staff: the stored \"Staff\" " + std::to_string(index) +
                             " is outside the saved list of " + std::to_string(saved.Staffs.size()) +
                             "; the default staff is equipped");
        }
        EquipDefault();
        return;
    }
    currentEquipedStaff = saved.Staffs[static_cast<std::size_t>(index)];
}

void StaffController::EquipDefault() {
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
    for (const StaffBehaviours& entry : _staffBehaviours) {
        if (entry.staffType == equipped) {
            entry.Activate();
        } else {
            entry.DeActivate();
        }
    }
}

} // namespace ellor
