/*
 * Keeps a slider, its label and one audio channel in step. Slider moves go through VolumeOf to the
 * channel, while ShowChannelVolume carries the channel's value back to the slider; both end in
 * ShowVolume.
 */
#include "ui/SoundUpdater.hpp"

#include "platform/core/Register.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/Text.hpp"

#include <cmath>
#include <string>

namespace ellor {

namespace {
constexpr float kFloatNoise = 0.001f; // volume points
constexpr float kSliderScale = 100;
} // namespace

PLATFORM_REGISTER(SoundUpdater, type) {
    type.Field("channel", &SoundUpdater::channel)
        .Field("soundLevelsText", &SoundUpdater::soundLevelsText)
        .Operation("UpdateSoundLevels", &SoundUpdater::UpdateSoundLevels)
        .Operation("ShowChannelVolume", &SoundUpdater::ShowChannelVolume);
}

int SoundUpdater::VolumeOf(float sliderValue) {
    // 0.53 x 100 comes out just under 53 in single precision and would truncate to 52; adding
    // 0.001 lifts it to about 53.001, hence 53, while 0.529 still gives 52.
    return static_cast<int>(std::trunc(sliderValue * kSliderScale + kFloatNoise));
}

void SoundUpdater::OnCreated() {
    // ShowChannelVolume and UpdateSoundLevels dereference this, so it has to be found before
    // either runs.
    slider = GetComponent<platform::Slider>();
}

void SoundUpdater::OnEnabled() {
    ShowChannelVolume();
}

void SoundUpdater::ShowChannelVolume() {
    const int volume = AudioManager::Instance().Volume(channel);
    slider->SetValueWithoutNotify(static_cast<float>(volume) / kSliderScale);
    ShowVolume(volume);
}

void SoundUpdater::UpdateSoundLevels() {
    const int volume = VolumeOf(slider->Value());
    AudioManager::Instance().SetVolume(channel, volume);
    ShowVolume(volume);
}

void SoundUpdater::ShowVolume(int volume) {
    soundLevelsText->SetText(std::to_string(volume) + " / 100");
}

} // namespace ellor
