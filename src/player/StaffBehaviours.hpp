#pragma once
// The components that belong to one staff (its basic shot), enabled together when that staff is
// equipped and disabled otherwise.
#include "platform/core/Ref.hpp"
#include "progress/StaffType.hpp"

#include <vector>

namespace platform {
class Component;
} // namespace platform

namespace ellor {

struct StaffBehaviours {
    StaffType staffType = StaffType::Poison;
    std::vector<platform::Ref<platform::Component>> Behaviours;

    // In list order.
    void Activate() const;
    void DeActivate() const;
};

} // namespace ellor
