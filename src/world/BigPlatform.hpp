#pragma once
// A zone that reveals a hidden platform when the hero enters it; the platform then stays.
#include "platform/core/Component.hpp"
#include "platform/core/Ref.hpp"

namespace ellor {

class BigPlatform final : public platform::Component {
public:
    platform::Ref<platform::SceneObject> _bigPlatform; // the hidden platform; set per scene object

private:
    void OnTriggerEnter(platform::Collider& other) override;
};

} // namespace ellor
