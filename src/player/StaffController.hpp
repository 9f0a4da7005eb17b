#pragma once
// Makes the hero carry the staff the player equipped in the shop, once per level start: it reads
// the stored staff list ("AllStaffs") and the equipped index ("Staff"), then shows the equipped
// staff's objects and enables its components, hiding and disabling the other staffs'. With nothing
// stored the default staff is equipped. Index 0 is always the Poison staff (the shop's list begins
// with it). A stored list that is not a staff list counts as an empty one, and an index outside the
// list equips the default staff; each is said once on the engine log, and nothing stored is changed.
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
    void EquipDefault();
};

} // namespace ellor
