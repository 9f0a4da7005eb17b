#pragma once
// The hero's interstitial advertisement: one is loaded when the level starts, and shown at the
// level's finish or the hero's death if it has loaded by then.
#include "platform/core/Component.hpp"

namespace ellor {

class MobAdsSimple : public platform::Component {
public:
    // The advertising network's unit for this game's interstitials (a build setting).
    static constexpr const char* interstitialUnitId = "ellor-level-interstitial";

    bool IsLoaded() const;
    // Shows the advertisement if it has loaded; otherwise does nothing.
    void ShowAd();

private:
    void OnFirstTick() override;

    bool _interstitialRequested = false; // nothing can be loaded before the level has asked
};

} // namespace ellor
