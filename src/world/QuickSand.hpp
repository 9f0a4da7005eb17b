#pragma once
// Ground that sinks under the hero and rises back once the hero has left it. (The hero's slowdown
// on it is the hero's mover's, for anything tagged "QuickSand".) A hero stepping on while it rises
// does not sink it again until it is back in place.
#include "platform/core/Component.hpp"
#include "platform/core/Ref.hpp"

namespace platform {
class RigidBody;
}

namespace ellor {

class QuickSand final : public platform::Component {
public:
    platform::Ref<platform::RigidBody> rb;   // its own, fetched before the first tick
    platform::Vec3 currentPosition{0, 0, 0}; // where it rests, recorded before the first tick
    bool moveingBack = false;                // rising back to its place

private:
    void OnFirstTick() override;
    void OnFrameTick() override;
    void OnCollisionEnter(const platform::Collision& hit) override;
    void OnCollisionExit(const platform::Collision& hit) override;
};

} // namespace ellor
