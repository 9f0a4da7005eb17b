#pragma once
// The scene objects that belong to one staff (the staff in the hero's hand, its buttons and icons),
// shown together when that staff is equipped or looked at and hidden otherwise.
#include "platform/core/Ref.hpp"
#include "progress/StaffType.hpp"

#include <vector>

namespace platform {
class SceneObject;
} // namespace platform

namespace ellor {

struct StaffObjects {
    StaffType staffType = StaffType::Poison;
    std::vector<platform::Ref<platform::SceneObject>> objects;

    void Activate() const;
    void DeActivate() const;
};

} // namespace ellor
