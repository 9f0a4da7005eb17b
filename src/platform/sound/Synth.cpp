/*
 * Mixes an effect's voices into one buffer sized by Duration, then echoes the mix and converts it
 * to PCM.
 */
#include "platform/sound/Synth.hpp"

#include "platform/sound/MixBuffer.hpp"
#include "platform/sound/VoiceRenderer.hpp"

#include <algorithm>

namespace platform {

double Duration(const SoundDef& def) {
    double end = 0;
    for (const Voice& voice : def.voices) {
        end =
            std::max(end, static_cast<double>(std::max(voice.delay, 0.0f)) + std::max(voice.duration, 0.0f));
    }
    // A voice at 0.1 s lasting 0.2 s, with three echoes 0.2 s apart, gives 0.3 + 0.6 = 0.9 s.
    return end > 0 ? end + def.echo.Tail() : 0.0;
}

PcmBuffer Render(const SoundDef& def, int sampleRate) {
    // Clamped first, since the frame counts below depend on it.
    sampleRate = ClampSampleRate(sampleRate);
    MixBuffer mix(FramesFor(Duration(def), sampleRate));
    for (const Voice& voice : def.voices) {
        RenderVoice(voice, EffectPlay(voice), sampleRate, mix,
                    FramesFor(std::max(voice.delay, 0.0f), sampleRate));
    }
    ApplyEcho(mix, def.echo, sampleRate);
    return ToPcm(mix, def.peakDb, sampleRate, false);
}

} // namespace platform
