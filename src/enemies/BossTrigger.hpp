#pragma once
// An area that wakes a boss: the first time the hero walks in, the boss is shown, and the wall
// behind the hero too when there is one; the area's own box then switches off, so it fires once.
#include "platform/core/Component.hpp"
#include "platform/core/Ref.hpp"

namespace platform {
class BoxCollider;
} // namespace platform

namespace ellor {

class BossTrigger final : public platform::Component {
public:
    platform::Ref<platform::SceneObject> _boss;
    platform::Ref<platform::SceneObject> _bossBackWall; // may be empty
    platform::Ref<platform::BoxCollider> _col;          // the sibling box, if any

    void OnFirstTick() override;
    void OnTriggerEnter(platform::Collider& other) override;
};

} // namespace ellor
