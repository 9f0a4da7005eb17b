#pragma once
// A platform running the closed loop pos1 → pos2 → pos3 → pos4 → pos1.
#include "world/Shuttle.hpp"

namespace ellor {

class MovingPlatform3pos final : public Shuttle {
public:
    platform::Ref<platform::SceneObject> pos3; // set per scene object
    platform::Ref<platform::SceneObject> pos4; // set per scene object

    std::vector<platform::Ref<platform::SceneObject>> Route() const override {
        return {pos1, pos2, pos3, pos4};
    }
};

} // namespace ellor
