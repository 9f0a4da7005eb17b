#pragma once
// A staff button of the shop: pressing it shows that staff in the shop.
#include "platform/core/Component.hpp"
#include "platform/core/Ref.hpp"
#include "progress/StaffType.hpp"

namespace ellor {

class ShopCanvas;

class ShopStaffButton : public platform::Component {
public:
    // Both set per scene object.
    platform::Ref<ShopCanvas> shop;
    StaffType type = StaffType::Poison; // "staffType" in scene data

    void SetStaff();

    void OnFirstTick() override;
};

} // namespace ellor
