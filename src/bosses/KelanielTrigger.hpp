#pragma once
// A zone on a child of Kelaniel: each time the hero walks in, her shooting move starts.
#include "platform/core/Component.hpp"

namespace ellor {

class KelanielTrigger final : public platform::Component {
public:
    void OnTriggerEnter(platform::Collider& other) override;
};

} // namespace ellor
