#include "ui/MobAdsSimple.hpp"

#include "platform/core/Register.hpp"
#include "platform/core/RunContext.hpp"
#include "platform/core/Services.hpp"

namespace ellor {

PLATFORM_REGISTER(MobAdsSimple, type) {
    type.Operation("ShowAd", &MobAdsSimple::ShowAd);
}

void MobAdsSimple::OnFirstTick() {
    // One advertisement per level start; it is never reloaded within the level.
    Context().Ads().LoadInterstitial(interstitialUnitId);
    _interstitialRequested = true;
}

bool MobAdsSimple::IsLoaded() const {
    return _interstitialRequested && Context().Ads().IsLoaded();
}

void MobAdsSimple::ShowAd() {
    if (IsLoaded()) {
        Context().Ads().Show();
    }
}

} // namespace ellor
