/*
 * Fills voices, echo and peak level from parsed JSON through FieldReader, which carries the field
 * path and the shared report. ReadVoiceWithLayers reads the first voice, then copies it for each
 * layer and runs ReadVoice again over the copy. That works because a member missing from the JSON
 * leaves its target untouched, so defaults and inherited values survive. ReadVoice hands nested
 * objects to one helper each, and its order matters, as some limits and derived values use members
 * read earlier.
 */
#include "platform/sound/VoiceReader.hpp"

#include "platform/base/Format.hpp"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>

namespace platform {

using nlohmann::json;

namespace {

// Counted without the first voice, so one sound holds at most 17 voices.
constexpr std::size_t kMaxLayers = 16;
constexpr std::size_t kMaxArpeggioNotes = 64;

// Matches the text exactly, case included. A wrong name and a value that is not a string end in
// the same error, which lists the accepted names, and out keeps its old value.
template <typename E, std::size_t N>
void ReadChoice(const FieldReader& reader, std::string_view key, E& out,
                const std::array<std::pair<std::string_view, E>, N>& choices) {
    const json* v = reader.Find(key);
    if (v == nullptr) {
        return;
    }
    if (v->is_string()) {
        for (const auto& [name, value] : choices) {
            if (v->get<std::string>() == name) {
                out = value;
                return;
            }
        }
    }
    std::string names;
    for (const auto& [name, value] : choices) {
        names += names.empty() ? "" : ", ";
        names += name;
    }
    reader.Report().Error(reader.Path(key), "expected one of " + names + ", found " + v->dump());
}

constexpr std::array<std::pair<std::string_view, Wave>, 6> kWaves{{{"sine", Wave::Sine},
                                                                   {"square", Wave::Square},
                                                                   {"triangle", Wave::Triangle},
                                                                   {"saw", Wave::Saw},
                                                                   {"noise", Wave::Noise},
                                                                   {"crackle", Wave::Crackle}}};
constexpr std::array<std::pair<std::string_view, Sweep>, 2> kSweeps{
    {{"exponential", Sweep::Exponential}, {"linear", Sweep::Linear}}};
constexpr std::array<std::pair<std::string_view, FilterType>, 4> kFilters{
    {{"none", FilterType::None},
     {"lowpass", FilterType::Lowpass},
     {"highpass", FilterType::Highpass},
     {"bandpass", FilterType::Bandpass}}};

// Zero attack and release are accepted here, since the renderer raises them to its minimum. The
// curve's lower limit stays above zero because a zero exponent would hold the level at its peak
// for the whole decay and then drop it at once.
void ReadEnvelope(const FieldReader& parent, Envelope& env) {
    const json* v = parent.Find("envelope");
    if (v == nullptr) {
        return;
    }
    const FieldReader r(*v, parent.Path("envelope"), parent.Report());
    r.Number("attack", env.attack, 0, 10);
    r.Number("decay", env.decay, 0, 10);
    r.Number("sustain", env.sustain, 0, 1);
    r.Number("release", env.release, 0, 10);
    r.Number("curve", env.curve, 0.25f, 8);
    r.WarnUnknown({"attack", "decay", "sustain", "release", "curve"});
}

void ReadVibrato(const FieldReader& parent, Vibrato& vib) {
    const json* v = parent.Find("vibrato");
    if (v == nullptr) {
        return;
    }
    const FieldReader r(*v, parent.Path("vibrato"), parent.Report());
    r.Number("rate", vib.rate, 0, 50);
    r.Number("depth", vib.depth, 0, 12);
    r.Number("delay", vib.delay, 0, 10);
    r.WarnUnknown({"rate", "depth", "delay"});
}

void ReadTremolo(const FieldReader& parent, Tremolo& trem) {
    const json* v = parent.Find("tremolo");
    if (v == nullptr) {
        return;
    }
    const FieldReader r(*v, parent.Path("tremolo"), parent.Report());
    r.Number("rate", trem.rate, 0, 50);
    r.Number("depth", trem.depth, 0, 1);
    r.WarnUnknown({"rate", "depth"});
}

// Collects into a local list and moves it out only at the end, so one bad entry leaves the
// previous semitones whole. Entries past the limit are not looked at, so a wrong type there raises
// no error.
void ReadSemitones(const json& list, const std::string& field, LoadReport& report, std::vector<float>& out) {
    if (list.size() > kMaxArpeggioNotes) {
        report.Warning(
            field, Format("more than {0} notes, the rest ignored", static_cast<unsigned>(kMaxArpeggioNotes)));
    }
    std::vector<float> notes;
    for (std::size_t i = 0; i < std::min(list.size(), kMaxArpeggioNotes); ++i) {
        const std::string item = field + "[" + ToText(static_cast<unsigned>(i)) + "]";
        if (!list[i].is_number()) {
            report.Error(item, "expected semitones as a number");
            return;
        }
        notes.push_back(ClampField(list[i].get<float>(), -48, 48, item, report));
    }
    out = std::move(notes);
}

// "arpeggio": [0, 4, 7] (steps spread over the voice) or {"notes": [...], "step": 0.06, "loop": true}.
void ReadArpeggio(const FieldReader& parent, Arpeggio& arp, float voiceSeconds) {
    const json* v = parent.Find("arpeggio");
    if (v == nullptr) {
        return;
    }
    const std::string field = parent.Path("arpeggio");
    if (v->is_array()) {
        ReadSemitones(*v, field, parent.Report(), arp.semitones);
        // An empty list would divide by zero. Three notes over a 0.3 s voice get 0.1 s each.
        if (!arp.semitones.empty()) {
            arp.step = voiceSeconds / static_cast<float>(arp.semitones.size());
        }
        return;
    }
    const FieldReader r(*v, field, parent.Report());
    if (!r.IsObject()) {
        return;
    }
    if (const json* notes = r.Find("notes")) {
        if (notes->is_array()) {
            ReadSemitones(*notes, r.Path("notes"), parent.Report(), arp.semitones);
        } else {
            parent.Report().Error(r.Path("notes"), "expected an array of semitones");
        }
    }
    r.Number("step", arp.step, 0.005f, 5);
    r.Bool("loop", arp.loop);
    r.WarnUnknown({"notes", "step", "loop"});
}

// No "sweep" is read here, so the cutoff's default is an exponential movement. A sweepTime of 0
// spreads it over the whole voice.
void ReadFilter(const FieldReader& parent, Filter& filter) {
    const json* v = parent.Find("filter");
    if (v == nullptr) {
        return;
    }
    const FieldReader r(*v, parent.Path("filter"), parent.Report());
    ReadChoice(r, "type", filter.type, kFilters);
    r.RampValue("cutoff", filter.cutoff, 10, 20000);
    r.Number("sweepTime", filter.cutoff.time, 0, 60);
    r.Number("resonance", filter.resonance, 0, 0.95f);
    r.WarnUnknown({"type", "cutoff", "sweepTime", "resonance"});
}

} // namespace

// Must list the same names ReadVoice reads: a name missing here would be reported as unknown in a
// layer even though it takes effect. Duration counts for effects only, as a note's length comes
// from its note-off and release.
bool IsVoiceField(std::string_view key, VoiceUse use) {
    static constexpr std::array<std::string_view, 15> kShared{
        "wave",   "duty", "frequency", "sweep",   "sweepTime", "envelope", "volume", "delay",
        "detune", "pan",  "vibrato",   "tremolo", "arpeggio",  "filter",   "seed"};
    if (std::find(kShared.begin(), kShared.end(), key) != kShared.end()) {
        return true;
    }
    return use == VoiceUse::Effect && key == "duration";
}

void ReadVoice(const FieldReader& r, Voice& voice, VoiceUse use) {
    if (!r.IsObject()) {
        return;
    }
    // Read before the frequency, whose upper limit depends on the wave.
    ReadChoice(r, "wave", voice.wave, kWaves);
    r.Number("duty", voice.duty, 0.01f, 0.99f);
    // Noise may run up to the sample rate: a new value every sample is white noise.
    r.RampValue("frequency", voice.frequency, 1, voice.wave == Wave::Noise ? 192000.0f : 20000.0f);
    ReadChoice(r, "sweep", voice.frequency.sweep, kSweeps);
    r.Number("sweepTime", voice.frequency.time, 0, 60);
    ReadEnvelope(r, voice.envelope);
    r.Number("volume", voice.volume, 0, 1);
    if (use == VoiceUse::Effect) {
        r.Number("duration", voice.duration, 0.005f, 10);
    }
    r.Number("delay", voice.delay, 0, 10);
    r.Number("detune", voice.detune, -4800, 4800);
    r.Number("pan", voice.pan, -1, 1);
    ReadVibrato(r, voice.vibrato);
    ReadTremolo(r, voice.tremolo);
    // Comes after the duration, which a plain list of notes is spread over.
    ReadArpeggio(r, voice.arpeggio, voice.duration);
    ReadFilter(r, voice.filter);
    r.Seed("seed", voice.seed);
}

std::vector<Voice> ReadVoiceWithLayers(const FieldReader& r, VoiceUse use) {
    std::vector<Voice> voices(1);
    ReadVoice(r, voices[0], use);
    const json* layers = r.Find("layers");
    if (layers == nullptr) {
        return voices;
    }
    if (!layers->is_array()) {
        r.Report().Error(r.Path("layers"), "expected an array of voices");
        return voices;
    }
    if (layers->size() > kMaxLayers) {
        r.Report().Warning(r.Path("layers"), Format("more than {0} layers, the rest ignored",
                                                    static_cast<unsigned>(kMaxLayers)));
    }
    for (std::size_t i = 0; i < std::min(layers->size(), kMaxLayers); ++i) {
        const std::string path = r.Path("layers") + "[" + ToText(static_cast<unsigned>(i)) + "]";
        const FieldReader layer((*layers)[i], path, r.Report());
        // Copies the first voice, not the previous layer, so a change in one layer does not reach
        // the next.
        Voice voice = voices[0];
        // Set before ReadVoice so that a "seed" in the layer replaces it. The unsigned sum wraps
        // on overflow, and the odd multiplier keeps these derived seeds distinct from one another
        // and from the first voice's.
        voice.seed = voices[0].seed + 0x9E3779B9u * static_cast<std::uint32_t>(i + 1);
        ReadVoice(layer, voice, use);
        if (layer.IsObject()) {
            for (const auto& [key, value] : (*layers)[i].items()) {
                // Layers do not nest: a "layers" member inside a layer is not a voice field, so it
                // only earns this warning.
                if (!IsVoiceField(key, use)) {
                    r.Report().Warning(layer.Path(key), "unknown field, ignored");
                }
            }
        }
        voices.push_back(std::move(voice));
    }
    return voices;
}

// "echo": {"time": 0.2, "feedback": 0.4, "repeats": 3}.
void ReadEcho(const FieldReader& parent, Echo& echo) {
    const json* v = parent.Find("echo");
    if (v == nullptr) {
        return;
    }
    const FieldReader r(*v, parent.Path("echo"), parent.Report());
    r.Number("time", echo.time, 0.01f, 2);
    r.Number("feedback", echo.feedback, 0, 0.95f);
    // Echo starts with 0 repeats, so by default an echo that leaves them out stays inactive. The
    // limits allow a tail of at most 2 * 16 = 32 seconds.
    r.Integer("repeats", echo.repeats, 0, 16);
    r.WarnUnknown({"time", "feedback", "repeats"});
}

// Without the member peakDb stays as it was, and an empty one means no scaling to a set level.
void ReadPeak(const FieldReader& r, std::optional<float>& peakDb) {
    if (r.Find("peak") != nullptr) {
        float peak = 0;
        r.Number("peak", peak, -60, 0);
        peakDb = peak;
    }
}

} // namespace platform
