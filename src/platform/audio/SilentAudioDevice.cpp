/*
 * Keeps a timer for each voice in one map. Play adds an entry, Update ages the entries and erases
 * those that have run their length, and the lookups answer from what is left. Update never erases
 * a looping voice.
 */
#include "platform/audio/SilentAudioDevice.hpp"

#include <cmath>

namespace platform {

void SilentAudioDevice::Play(const VoiceStart& start) {
    // The negated test also turns away NaN, a length that Update's comparison would never reach.
    if (!(start.seconds > 0)) {
        return; // nothing to hear: finished at once
    }
    TimedVoice voice;
    voice.start = start;
    voice.gain = start.gain;
    voices[start.id] = std::move(voice);
}

void SilentAudioDevice::Stop(VoiceId voice) {
    voices.erase(voice);
}

void SilentAudioDevice::SetGain(VoiceId voice, float gain) {
    if (auto it = voices.find(voice); it != voices.end()) {
        it->second.gain = gain;
    }
}

const TimedVoice* SilentAudioDevice::FindVoice(VoiceId voice) const {
    auto it = voices.find(voice);
    return it == voices.end() ? nullptr : &it->second;
}

bool SilentAudioDevice::IsPlaying(VoiceId voice) const {
    return voices.contains(voice);
}

void SilentAudioDevice::Update(float unscaledDelta) {
    const double delta = std::isfinite(unscaledDelta) && unscaledDelta > 0 ? unscaledDelta : 0.0;
    for (auto it = voices.begin(); it != voices.end();) {
        TimedVoice& v = it->second;
        // Updates of 0.5 s leave a new 2 s voice at 0 the first time and end it on the fifth.
        if (v.fresh) {
            v.fresh = false;
        } else {
            v.elapsed += delta;
        }
        if (!v.start.loop && v.elapsed >= v.start.seconds) {
            it = voices.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace platform
