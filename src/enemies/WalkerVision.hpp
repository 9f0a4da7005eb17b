#pragma once
// A walker's sensor: it follows the facing of the `Owner` on its own object, and on seeing
// something tagged "Player" provokes a chase, telling the owner who it saw first when it is one
// of the sensors that do.
#include "enemies/VisionSensor.hpp"
#include "platform/core/SceneObject.hpp"

namespace ellor {

template <typename Owner> class WalkerVision : public VisionSensor {
public:
    platform::Ref<Owner> enemy;

    void OnFirstTick() override { enemy = GetComponent<Owner>(); }

protected:
    enum class Reaction { Chase, ChaseWithHero };

    explicit WalkerVision(Reaction reaction) : reaction(reaction) {}

    bool OwnerFacesRight() const override { return enemy->IsFacingRight(); }

    void React(platform::SceneObject& seen) override {
        if (seen.tag != "Player") {
            return;
        }
        if (reaction == Reaction::ChaseWithHero) {
            enemy->playerTransform = platform::Ref<platform::SceneObject>(seen);
        }
        enemy->StartChasingPlayer();
    }

private:
    Reaction reaction;
};

} // namespace ellor
