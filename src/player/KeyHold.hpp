#pragma once
// The key and the emerald the hero carries (at most one of each) and their icons in the two slots of
// the display: the item picked up first sits in the left slot, the second in the right one, and when
// one is spent (a door sets its count to 0) the other moves to the left slot on the next physics
// tick. Doors read and spend the counts.
#include "platform/core/Component.hpp"
#include "platform/core/Ref.hpp"

namespace platform {
class AudioSource;
}

namespace ellor {

class KeyHold final : public platform::Component {
public:
    bool hold = false;   // a key is held
    bool hasKey = false; // the same, kept equal to `hold`
    float key = 0;       // 0 or 1
    float emerald = 0;   // 0 or 1
    bool holdEmerald = false;
    bool hasEmerald = false;                                // kept equal to `holdEmerald`
    platform::Ref<platform::SceneObject> KeyPanelLeft;      // set per scene object
    platform::Ref<platform::SceneObject> EmeraldPanelLeft;  // set per scene object
    platform::Ref<platform::SceneObject> KeyPanelRight;     // set per scene object
    platform::Ref<platform::SceneObject> EmeraldPanelRight; // set per scene object
    platform::Ref<platform::AudioSource> soundKey;          // set per scene object
    platform::Ref<platform::AudioSource> soundEmerald;      // set per scene object

private:
    void OnPhysicsTick() override;
    void OnTriggerEnter(platform::Collider& other) override;
};

} // namespace ellor
