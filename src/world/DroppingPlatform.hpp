#pragma once
// A platform that drops shortly after the hero lands on it: its kinematic body is handed to gravity.
// One behaviour for the falling platforms, which differ only in their values: how soon it drops,
// how long it falls before it comes back and how fast it returns, or when it is removed instead.
// Only a landing counts: a hero who knocks its head on the platform from below or runs into its side
// sets nothing off (the way up would crumble under a hero walking beneath it), until it stands on it.
#include "platform/core/Component.hpp"
#include "platform/core/Ref.hpp"

#include <optional>

namespace platform {
class RigidBody;
}

namespace ellor {

struct DropValues {
    float fallDelay = 0;               // seconds from the landing to the drop
    std::optional<float> fallsFor;     // seconds of falling before the return; none: never returns
    float returnSpeed = 0;             // units per second on the way back
    std::optional<float> removedAfter; // seconds from the landing to the removal; none: never
};

class DroppingPlatform : public platform::Component {
public:
    platform::Ref<platform::RigidBody> rb;   // its own, fetched before the first tick
    platform::Vec3 currentPosition{0, 0, 0}; // where it rests, recorded before the first tick
    bool moveingBack = false;                // returning to its place

    // Gravity takes the platform; one that comes back is sent back after its time of falling.
    void FallPlatform();
    // Stopped and kinematic again, on its way back.
    void BackPlatform();

protected:
    explicit DroppingPlatform(DropValues values) : values(values) {}

private:
    void OnFirstTick() override;
    void OnFrameTick() override;
    void OnCollisionEnter(const platform::Collision& hit) override;
    void OnCollisionStay(const platform::Collision& hit) override;
    void OnCollisionExit(const platform::Collision& hit) override;
    // The drop (and removal) of one landing.
    void Book();

    DropValues values;
    bool heroBesideOrBelow = false; // the hero touches it without having landed on it
};

} // namespace ellor
