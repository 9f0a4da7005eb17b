#pragma once
// Plays one voice into a mix buffer: an effect's voice once, or an instrument's voice per note.
#include "platform/sound/MixBuffer.hpp"
#include "platform/sound/Voice.hpp"

#include <cstddef>

namespace platform {

struct VoicePlay {
    Envelope envelope;
    // Seconds from the voice's start to note-off, where the release begins.
    float noteOff = 0;
    // Total seconds rendered (note-off plus release).
    float length = 0;
    // When > 0 the voice plays at this pitch, its frequency ramp read as a ratio to its start.
    float pitch = 0;
    float gain = 1;
};

// The shortest attack and release a voice may have: anything quicker clicks.
inline constexpr float kMinAttack = 0.001f;
inline constexpr float kMinRelease = 0.003f;

// How an effect voice plays: the envelope squeezed to fit its duration, note-off at the release.
VoicePlay EffectPlay(const Voice& voice);

// How a note plays: held until noteOff seconds, then released; pitch 0 keeps the voice's own.
VoicePlay NotePlay(const Voice& voice, float noteOff, float pitch, float gain);

// Envelope level at t seconds for a note released at noteOff.
float EnvelopeLevel(const Envelope& env, float t, float noteOff);

// Mixes the voice into mix from startFrame on; whatever falls past the buffer's end is dropped.
void RenderVoice(const Voice& voice, const VoicePlay& play, int sampleRate, MixBuffer& mix,
                 std::size_t startFrame);

} // namespace platform
