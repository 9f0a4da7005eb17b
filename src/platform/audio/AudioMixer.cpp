/*
 * Wraps the level model and tells a single listener when levels change.
 */
#include "platform/audio/AudioMixer.hpp"

#include "platform/base/Error.hpp"

namespace platform {

AudioMixer::AudioMixer(MixerModel model, std::string name) : model(std::move(model)), name(std::move(name)) {}

bool AudioMixer::SetFloat(std::string_view parameter, float db) {
    // Comparing change counts lets a set that altered nothing succeed without waking the listener.
    const auto before = model.ChangeCount();
    if (!model.SetFloat(parameter, db)) {
        return false;
    }
    if (model.ChangeCount() != before) {
        Changed();
    }
    return true;
}

bool AudioMixer::GetFloat(std::string_view parameter, float& db) const {
    return model.GetFloat(parameter, db);
}

void AudioMixer::Replace(MixerModel replacement, std::string replacementName) {
    // Model and name are both in place before Changed(), because the listener reads the new gains
    // straight away.
    model = std::move(replacement);
    name = std::move(replacementName);
    Changed();
}

void AudioMixer::Changed() {
    if (onChange) {
        onChange();
    }
}

AudioMixer& AudioMixerRef::operator*() const {
    AudioMixer* m = Get();
    if (!m) {
        throw MissingReference("empty reference to the audio mixer");
    }
    return *m;
}

} // namespace platform
