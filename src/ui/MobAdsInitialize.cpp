#include "ui/MobAdsInitialize.hpp"

#include "platform/core/Register.hpp"
#include "platform/core/RunContext.hpp"
#include "platform/core/Services.hpp"

namespace ellor {

PLATFORM_REGISTER(MobAdsInitialize, type) {
    (void)type; // no fields or operations
}

void MobAdsInitialize::OnCreated() {
    // The game has nothing to do when initialisation completes; repeated starts are harmless.
    Context().Ads().Initialize([] {});
}

} // namespace ellor
