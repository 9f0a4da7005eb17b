#pragma once
// Reads voice parameters from sound data into a Voice, leaving absent members as they were: an
// effect's layers start as a copy of its first voice and change only what they name.
#include "platform/sound/FieldReader.hpp"
#include "platform/sound/SoundDef.hpp"
#include "platform/sound/Voice.hpp"

#include <optional>
#include <vector>

namespace platform {

enum class VoiceUse { Effect, Instrument };

// The member names a voice reads (for unknown-field warnings).
bool IsVoiceField(std::string_view key, VoiceUse use);

void ReadVoice(const FieldReader& reader, Voice& voice, VoiceUse use);

// The first voice from the object itself, then one per entry of its "layers" array, each layer
// starting from the first voice. Layer noise seeds differ unless a layer names its own.
std::vector<Voice> ReadVoiceWithLayers(const FieldReader& reader, VoiceUse use);

// Members of effects and music alike: "echo" and "peak" (dBFS).
void ReadEcho(const FieldReader& parent, Echo& echo);
void ReadPeak(const FieldReader& reader, std::optional<float>& peakDb);

} // namespace platform
