#pragma once
// Makes the hero carry the staff the player equipped in the shop, once per level start: it reads
// the stored staff list ("AllStaffs") and the equipped index ("Staff") as the shop does
// (StoredStaffs.hpp), then shows the equipped staff's objects and enables its components, hiding and
// disabling the other staffs'. When no bought staff of the stored list can be equipped (nothing
// stored, an unreadable list) the hero carries `_defaultStaff`.
#include "platform/core/Component.hpp"
#include "player/StaffBehaviours.hpp"
#include "progress/StaffInfo.hpp"
#include "progress/StaffObjects.hpp"

#include <memory>
#include <vector>

namespace ellor {

class StaffController : public platform::Component {
public:
    StaffType _defaultStaff = StaffType::Poison;
    std::vector<StaffObjects> _staffObjects;
    std::vector<StaffBehaviours> _staffBehaviours;
    std::shared_ptr<StaffInfo> currentEquipedStaff = std::make_shared<StaffInfo>();

    void OnFirstTick() override;

private:
    void Load();
    void UpdateView() const;
};

} // namespace ellor
