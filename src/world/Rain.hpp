#pragma once
// Weather that changes at random: every `_rainTime` seconds the rain animation's bool "rain" is
// drawn anew, rain or dry with equal chance, whatever it was before. Runs for the life of its object
// (a deactivation ends it for good).
#include "platform/core/Component.hpp"

namespace ellor {

class Rain : public platform::Component {
public:
    float _rainTime = 0; // set per scene object: seconds between weather changes

    void OnFirstTick() override;

private:
    platform::Routine ChangeWeather();
};

} // namespace ellor
