#pragma once
// Kelaniel's jump sensor: whatever it meets ahead of her (no tag test) fires "jump" on her animation,
// then it sees nothing for 2 s.
#include "enemies/VisionSensor.hpp"
#include "platform/core/Routine.hpp"

namespace ellor {

class Kelaniel;

class KelanielVision final : public VisionSensor {
public:
    platform::Ref<Kelaniel> kelaniel;
    bool see = true; // armed

    void OnFirstTick() override;

protected:
    bool OwnerFacesRight() const override;
    bool Armed() const override { return see; }
    void React(platform::SceneObject& seen) override;

private:
    platform::Routine ReArmAfter(float seconds);
};

} // namespace ellor
