#pragma once
// Starts the advertising service once, from the scene loaded at start.
#include "platform/core/Component.hpp"

namespace ellor {

class MobAdsInitialize : public platform::Component {
private:
    void OnCreated() override;
};

} // namespace ellor
