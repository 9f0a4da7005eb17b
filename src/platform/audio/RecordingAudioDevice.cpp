/*
 * Keeps, per source, what the silent device was told, so it can be read back later. Play, SetGain
 * and SetPan update the gain and pan of the source's latest voice, OnSourceEvent appends to its
 * log, and the const getters read the records without adding to them.
 */
#include "platform/audio/RecordingAudioDevice.hpp"

namespace platform {

std::vector<std::string> SourceRecord::Lines() const {
    std::vector<std::string> lines;
    lines.reserve(events.size());
    for (const SourceEvent& e : events) {
        lines.push_back(Describe(e));
    }
    return lines;
}

// Creates an empty record on first use, so whichever of Play and OnSourceEvent comes first sets it
// up.
SourceRecord& RecordingAudioDevice::Record(SourceId source) {
    return sources[source];
}

void RecordingAudioDevice::Play(const VoiceStart& start) {
    SilentAudioDevice::Play(start);
    SourceRecord& record = Record(start.source);
    record.lastVoice = start.id;
    record.gain = start.gain;
    record.pan = start.pan;
}

void RecordingAudioDevice::SetGain(VoiceId voice, float gain) {
    SilentAudioDevice::SetGain(voice, gain);
    if (const TimedVoice* v = FindVoice(voice)) {
        SourceRecord& record = Record(v->start.source);
        // A source can have older voices still playing; a change to one of those must not
        // overwrite the latest voice's value.
        if (record.lastVoice == voice) {
            record.gain = gain;
        }
    }
}

void RecordingAudioDevice::SetPan(VoiceId voice, float pan) {
    if (const TimedVoice* v = FindVoice(voice)) {
        SourceRecord& record = Record(v->start.source);
        if (record.lastVoice == voice) {
            record.pan = pan;
        }
    }
}

void RecordingAudioDevice::OnSourceEvent(SourceId source, std::string_view sourceName,
                                         const SourceEvent& event) {
    SourceRecord& record = Record(source);
    if (record.name.empty()) {
        record.name = sourceName;
    }
    record.events.push_back(event);
}

const SourceRecord* RecordingAudioDevice::Source(SourceId source) const {
    // Uses find, not operator[], so that asking about an unknown source leaves no empty record
    // behind.
    auto it = sources.find(source);
    return it == sources.end() ? nullptr : &it->second;
}

float RecordingAudioDevice::SourceGain(SourceId source) const {
    const SourceRecord* record = Source(source);
    return record ? record->gain : 0.0f;
}

float RecordingAudioDevice::SourcePan(SourceId source) const {
    const SourceRecord* record = Source(source);
    return record ? record->pan : 0.0f;
}

int RecordingAudioDevice::PlayingCount(std::string_view clip) const {
    int count = 0;
    for (const auto& [id, voice] : Voices()) {
        count += voice.start.clip == clip ? 1 : 0;
    }
    return count;
}

} // namespace platform
