#pragma once
// A crusher shuttling between two waypoints. While it touches the hero it takes `damage` hearts, at
// most once per `timeToDamage` seconds: the hit disarms it and the countdown re-arms it.
#include "world/Shuttle.hpp"

namespace ellor {

class UpDoTrap final : public Shuttle {
public:
    int damage = 1;
    float timeToDamage = 1; // seconds between hits
    float damageTime = 0;   // the re-arming countdown
    bool isDamage = true;   // armed

private:
    void OnFirstTick() override;
    void OnFrameTick() override;
    void OnCollisionStay(const platform::Collision& hit) override;
};

} // namespace ellor
