#pragma once
// Straightens its object each time it is switched on again: its world rotation becomes none, however
// it was left turned (a part that fell and tumbled, shown again by a lever or trigger).
#include "platform/core/Component.hpp"

namespace ellor {

class RotateSpawn : public platform::Component {
public:
    void OnEnabled() override;
};

} // namespace ellor
