#include "progress/ShopStaffButton.hpp"

#include "platform/core/Register.hpp"
#include "platform/ui/Button.hpp"
#include "progress/ShopCanvas.hpp"

namespace ellor {

// Scene data names `type` "staffType": "type" is the key that names a component's own type.
PLATFORM_REGISTER(ShopStaffButton, type) {
    type.Field("shop", &ShopStaffButton::shop).Field("staffType", &ShopStaffButton::type);
}

void ShopStaffButton::OnFirstTick() {
    const platform::Ref<ShopStaffButton> self(this);
    GetComponent<platform::Button>()->AddListener([self] {
        if (self) {
            self->SetStaff();
        }
    });
}

void ShopStaffButton::SetStaff() {
    shop->SetCurrentStaff(type);
}

} // namespace ellor
