#pragma once
// A volume slider of the options (range 0-1): moving it sets its channel's volume and shows it as
// "79 / 100". Each time it is shown it takes the channel's current volume without firing its change
// event, so showing the options never writes a volume.
#include "platform/core/Component.hpp"
#include "platform/core/Ref.hpp"
#include "ui/AudioManager.hpp"

namespace platform {
class Slider;
class Text;
} // namespace platform

namespace ellor {

class SoundUpdater : public platform::Component {
public:
    AudioManager::AudioChannel channel = AudioManager::AudioChannel::Master; // set per scene object
    platform::Ref<platform::Text> soundLevelsText;                           // set per scene object

    // Bound to the slider's value-changed event.
    void UpdateSoundLevels();
    // Takes the channel's current volume without firing the change event (as when shown); bound
    // after a mute toggle of the same channel, so the slider shows what the toggle set.
    void ShowChannelVolume();

    // The volume a slider value stands for: value x 100, truncated to a whole number. Float error
    // below a thousandth of a point does not count, so 0.53 (held as 0.52999997) is 53.
    static int VolumeOf(float sliderValue);

    void OnCreated() override;
    void OnEnabled() override;

private:
    void ShowVolume(int volume);

    platform::Ref<platform::Slider> slider;
};

} // namespace ellor
