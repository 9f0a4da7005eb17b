#pragma once
// A mute toggle of the options' touch layout: each press switches its channel between volume 100
// and 0. Its state is its own (a slider on the same channel does not change it), except that a
// channel stored as muted starts as muted.
#include "platform/core/Component.hpp"
#include "ui/AudioManager.hpp"

namespace ellor {

class MobileSoundUpdater : public platform::Component {
public:
    AudioManager::AudioChannel channel = AudioManager::AudioChannel::Master; // set per scene object
    int vol = 100; // the channel's volume as this toggle knows it

    // Bound to the toggle button's click.
    void UpdateSoundLevels();

    void OnCreated() override;
};

} // namespace ellor
