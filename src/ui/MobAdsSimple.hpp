#pragma once
// The hero's interstitial advertisement: one is loaded when the level starts, and shown at the
// level's finish or the hero's death if it has loaded by then.
#include "platform/core/Component.hpp"

namespace ellor {

class MobAdsSimple : public platform::Component {
public:
    bool IsLoaded() const;
    // Shows the advertisement if it has loaded; otherwise does nothing.
    void ShowAd();
};

} // namespace ellor
