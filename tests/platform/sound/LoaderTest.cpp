/*
 * Feeds JSON text to the effect, music and mixer loaders and checks both halves of what they
 * return: the value and a report of errors and warnings. An error means no value, while a warning
 * leaves a usable one. Messages begin with the file name and the path of the field, and most tests
 * match on that prefix so that the rest of the wording can change. LoadSoundAsset picks the loader
 * from the kind field, and LoadSoundFile is tried with a path that does not exist.
 */
#include "platform/sound/SoundLoader.hpp"

#include <gtest/gtest.h>
#include <variant>

namespace {

using namespace platform;

constexpr const char* kFile = "sounds/test.json";

// Matches part of a line, so a caller can give only the file and field and leave out the
// explanation that follows. An empty list gives false.
bool Mentions(const std::vector<std::string>& lines, const std::string& text) {
    for (const std::string& line : lines) {
        if (line.find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

// Used in failure messages, so that a load that fails unexpectedly shows its whole report.
std::string Joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& line : lines) {
        all += line + "\n";
    }
    return all;
}

TEST(EffectLoader, ReadsVoicesAndLayersInheritFromTheFirst) {
    const auto loaded = LoadSoundDef(R"({
        "format": 1, "kind": "effect", "wave": "square", "duty": 0.25, "duration": 0.3,
        "frequency": [440, 880], "sweep": "linear", "sweepTime": 0.1,
        "envelope": {"attack": 0.01, "decay": 0.05, "sustain": 0.6, "release": 0.08, "curve": 2},
        "volume": 0.7, "vibrato": {"rate": 6, "depth": 0.5, "delay": 0.1},
        "arpeggio": [0, 4, 7], "filter": {"type": "lowpass", "cutoff": [4000, 800], "resonance": 0.3},
        "seed": 9, "peak": -3, "echo": {"time": 0.1, "feedback": 0.4, "repeats": 2},
        "layers": [{"wave": "sine", "volume": 0.2, "envelope": {"release": 0.2}}, {"seed": 100}]
    })",
                                     kFile);
    // This has to be an ASSERT because the value is dereferenced just below. The same holds in the
    // other tests that go on to read a loaded value.
    ASSERT_TRUE(loaded.value) << Joined(loaded.report.errors);
    EXPECT_TRUE(loaded.report.warnings.empty()) << Joined(loaded.report.warnings);
    const SoundDef& def = *loaded.value;
    // The top-level fields make the first voice and each entry in layers adds one, so two layers
    // give three voices. Layer n in the JSON is therefore voice n + 1 here.
    ASSERT_EQ(def.voices.size(), 3u);
    const Voice& base = def.voices[0];
    EXPECT_EQ(base.wave, Wave::Square);
    EXPECT_FLOAT_EQ(base.duty, 0.25f);
    EXPECT_FLOAT_EQ(base.frequency.start, 440);
    EXPECT_FLOAT_EQ(base.frequency.end, 880);
    EXPECT_EQ(base.frequency.sweep, Sweep::Linear);
    EXPECT_FLOAT_EQ(base.frequency.time, 0.1f);
    EXPECT_FLOAT_EQ(base.envelope.curve, 2);
    EXPECT_FLOAT_EQ(base.vibrato.depth, 0.5f);
    EXPECT_EQ(base.arpeggio.semitones, (std::vector<float>{0, 4, 7}));
    // The voice lasts 0.3 s and has three notes, so each gets 0.3 / 3 = 0.1 s.
    EXPECT_FLOAT_EQ(base.arpeggio.step, 0.1f); // the short form spreads the notes over the voice
    EXPECT_EQ(base.filter.type, FilterType::Lowpass);
    EXPECT_FLOAT_EQ(base.filter.cutoff.end, 800);
    EXPECT_EQ(base.seed, 9u);
    EXPECT_EQ(def.peakDb, -3.0f);
    EXPECT_EQ(def.echo.repeats, 2);

    const Voice& layer = def.voices[1];
    EXPECT_EQ(layer.wave, Wave::Sine);
    EXPECT_FLOAT_EQ(layer.volume, 0.2f);
    // The layer's envelope names only release. Nested objects are merged field by field, so
    // release becomes 0.2 while attack keeps the first voice's 0.01. Replacing the envelope as a
    // whole would lose it.
    EXPECT_FLOAT_EQ(layer.envelope.release, 0.2f);
    EXPECT_FLOAT_EQ(layer.envelope.attack, 0.01f); // kept from the first voice
    EXPECT_FLOAT_EQ(layer.frequency.end, 880);
    EXPECT_NE(layer.seed, base.seed); // its own noise unless it names a seed
    // The second layer names nothing but a seed, and a seed that is named is used unchanged.
    EXPECT_EQ(def.voices[2].seed, 100u);
}

TEST(EffectLoader, ErrorsNameTheFileAndTheField) {
    struct Case {
        const char* json;
        const char* field;
    };
    // Paths join nested fields with dots and give list positions in brackets, counted from 0 as in
    // the JSON. A wrong element is reported by its own index, as in frequency[1], but a list of
    // the wrong length is reported as the field itself. A missing format or kind is an error just
    // like a wrong one.
    const Case cases[] = {
        {R"({"format": 1, "kind": "effect", "wave": "sqare"})", "wave"},
        {R"({"format": 1, "kind": "effect", "envelope": {"attack": "fast"}})", "envelope.attack"},
        {R"({"format": 1, "kind": "effect", "envelope": 3})", "envelope"},
        {R"({"format": 1, "kind": "effect", "layers": [{}, {"frequency": [1, 2, 3]}]})",
         "layers[1].frequency"},
        {R"({"format": 1, "kind": "effect", "layers": [{"filter": {"type": "notch"}}]})",
         "layers[0].filter.type"},
        {R"({"format": 1, "kind": "effect", "frequency": [440, "high"]})", "frequency[1]"},
        {R"({"format": 1, "kind": "effect", "arpeggio": {"notes": [0, "x"]}})", "arpeggio.notes[1]"},
        {R"({"format": 1, "kind": "effect", "echo": {"repeats": 1.5}})", "echo.repeats"},
        {R"({"format": 1, "kind": "effect", "seed": -4})", "seed"},
        {R"({"format": 1, "kind": "effect", "layers": {"wave": "sine"}})", "layers"},
        {R"({"format": 2, "kind": "effect"})", "format"},
        {R"({"kind": "effect"})", "format"},
        {R"({"format": 1})", "kind"},
        {R"({"format": 1, "kind": "music"})", "kind"},
    };
    for (const Case& c : cases) {
        const auto loaded = LoadSoundDef(c.json, kFile);
        EXPECT_FALSE(loaded.value) << c.json;
        // Stops here when there are no errors, since the next line reads the first one.
        ASSERT_FALSE(loaded.report.errors.empty()) << c.json;
        const std::string& first = loaded.report.errors[0];
        // Searching backwards from position 0 can match only at the start, so this is a test for a
        // prefix. The colon after the field makes the path exact: an error for envelope.attack
        // does not pass as one for envelope.
        EXPECT_EQ(first.rfind(std::string(kFile) + ": " + c.field + ": ", 0), 0u) << c.json << " → " << first;
    }
}

TEST(EffectLoader, NotJsonIsReportedAgainstTheFile) {
    // These are an empty text, an unclosed object, a trailing comma and an unclosed list. Each
    // must give exactly one error, with no further complaints about missing fields.
    for (const char* text : {"", "{", "{\"format\": 1,}", "[1, 2"}) {
        const auto loaded = LoadSoundDef(text, kFile);
        EXPECT_FALSE(loaded.value);
        ASSERT_EQ(loaded.report.errors.size(), 1u) << text;
        EXPECT_EQ(loaded.report.errors[0].rfind("sounds/test.json: not valid JSON", 0), 0u)
            << loaded.report.errors[0];
    }
}

// Numbers out of range are corrected instead of refused, so the effect still loads. The frequency
// pair covers both ends: 0 rises to 1, and 1e300, which is too large for a float, comes down to
// 20000.
TEST(EffectLoader, SillyNumbersAreClampedWithAWarning) {
    const auto loaded = LoadSoundDef(R"({"format": 1, "kind": "effect", "duration": 100, "volume": 5,
        "envelope": {"attack": -1, "sustain": 3}, "frequency": [0, 1e300], "duty": 1, "pan": -7, "peak": 12})",
                                     kFile);
    ASSERT_TRUE(loaded.value) << Joined(loaded.report.errors);
    const Voice& v = loaded.value->voices[0];
    EXPECT_FLOAT_EQ(v.duration, 10);
    EXPECT_FLOAT_EQ(v.volume, 1);
    EXPECT_FLOAT_EQ(v.envelope.attack, 0);
    EXPECT_FLOAT_EQ(v.envelope.sustain, 1);
    EXPECT_FLOAT_EQ(v.frequency.start, 1);
    EXPECT_FLOAT_EQ(v.frequency.end, 20000);
    // Duty stops just short of 1, unlike volume and sustain, which may reach it.
    EXPECT_FLOAT_EQ(v.duty, 0.99f);
    EXPECT_FLOAT_EQ(v.pan, -1);
    EXPECT_EQ(loaded.value->peakDb, 0.0f);
    // One warning is expected for each corrected number, nine in all, and the two ends of the
    // frequency pair are reported separately.
    for (const char* field : {"duration", "volume", "envelope.attack", "envelope.sustain", "frequency[0]",
                              "frequency[1]", "duty", "pan", "peak"}) {
        EXPECT_TRUE(Mentions(loaded.report.warnings, std::string(kFile) + ": " + field + ": ")) << field;
    }
}

// A misspelt field must not pass silently, as its setting would simply have no effect. The check
// reaches into nested objects and layers, and the effect still loads.
TEST(EffectLoader, UnknownFieldsAreWarnedAbout) {
    const auto loaded = LoadSoundDef(
        R"({"format": 1, "kind": "effect", "volum": 0.5, "envelope": {"atack": 0.1}, "layers": [{"wav": "sine"}]})",
        kFile);
    ASSERT_TRUE(loaded.value);
    EXPECT_TRUE(Mentions(loaded.report.warnings, "sounds/test.json: volum: unknown field"));
    EXPECT_TRUE(Mentions(loaded.report.warnings, "sounds/test.json: envelope.atack: unknown field"));
    EXPECT_TRUE(Mentions(loaded.report.warnings, "sounds/test.json: layers[0].wav: unknown field"));
}

TEST(SoundLoaders, OddInputNeverThrows) {
    // The inputs mix wrong types at every level with numbers at or past the limits of their types,
    // such as 18446744073709551615, the largest unsigned 64-bit value, and 1e20, which is beyond
    // it.
    const char* inputs[] = {
        "null",
        "1",
        "\"text\"",
        "[]",
        "{}",
        "{\"format\": 1, \"kind\": 7}",
        R"({"format": 1, "kind": "effect", "layers": [1, "two", null, []]})",
        R"({"format": 1, "kind": "effect", "arpeggio": "up", "vibrato": [], "filter": null, "echo": 1})",
        R"({"format": 1, "kind": "effect", "duration": 1e308, "frequency": -1e308, "seed": 1e20})",
        R"({"format": 1, "kind": "effect", "seed": 18446744073709551615})",
        R"({"format": 1, "kind": "music", "tracks": [null, {"instrument": 1, "notes": 2}]})",
        R"({"format": 1, "kind": "music", "instruments": [], "tracks": [{"instrument": "x", "notes": [[1]]}]})",
        R"({"format": 1, "kind": "music", "stepsPerBeat": 1e10, "tracks": [{"instrument": {}, "notes": [["C4", 1e9]]}]})",
        R"({"format": 1, "kind": "mixer", "groups": [{"name": 5}, {"parent": []}], "parameters": [1]})",
        R"({"format": 1, "kind": "mixer", "groups": {}, "parameters": {"A": null}})",
    };
    for (const char* text : inputs) {
        EXPECT_NO_THROW({
            const auto loaded = LoadSoundAsset(text, kFile);
            EXPECT_EQ(loaded.value.has_value(), loaded.report.Ok()) << text;
        }) << text;
    }
}

TEST(MusicLoader, ReadsInstrumentsTracksAndBothNoteForms) {
    const auto loaded = LoadMusicDef(R"({
        "format": 1, "kind": "music", "bpm": 90, "stepsPerBeat": 2, "loop": false, "peak": -9,
        "instruments": {"lead": {"wave": "triangle", "gate": 0.5, "layers": [{"detune": 1200}]}},
        "tracks": [
            {"name": "melody", "instrument": "lead", "notes": "C4 2, r 2, E4 4", "transpose": 2,
             "echo": {"time": 0.3, "feedback": 0.3, "repeats": 2}},
            {"instrument": {"wave": "noise", "fixedPitch": true}, "notes": [["C4+E4", 2, 0.5], ["r", 2], [45, 4]],
             "volume": 0.4}
        ]})",
                                     kFile);
    ASSERT_TRUE(loaded.value) << Joined(loaded.report.errors);
    EXPECT_TRUE(loaded.report.warnings.empty()) << Joined(loaded.report.warnings);
    const MusicDef& def = *loaded.value;
    EXPECT_FLOAT_EQ(def.bpm, 90);
    EXPECT_EQ(def.stepsPerBeat, 2);
    EXPECT_FALSE(def.loop);
    EXPECT_EQ(def.peakDb, -9.0f);
    ASSERT_EQ(def.tracks.size(), 2u);
    const Track& melody = def.tracks[0];
    EXPECT_EQ(melody.name, "melody");
    // The lengths add up to 2 + 2 + 4 = 8 steps, with the rest counted. The other track also comes
    // to 8, so the two patterns match in length.
    EXPECT_EQ(melody.steps, 8);
    EXPECT_EQ(melody.transpose, 2);
    EXPECT_EQ(melody.echo.repeats, 2);
    // The named instrument has one layer, which makes two voices. The layer sets only detune and
    // takes the triangle wave from the instrument.
    ASSERT_EQ(melody.instrument.voices.size(), 2u);
    EXPECT_EQ(melody.instrument.voices[1].wave, Wave::Triangle);
    EXPECT_FLOAT_EQ(melody.instrument.voices[1].detune, 1200);
    EXPECT_FLOAT_EQ(melody.instrument.gate, 0.5f);
    const Track& drums = def.tracks[1];
    EXPECT_TRUE(drums.instrument.fixedPitch);
    EXPECT_EQ(drums.steps, 8);
    // Three entries give two notes, because a rest is not stored but still takes up time. That is
    // why the second note starts at step 2 + 2 = 4.
    ASSERT_EQ(drums.notes.size(), 2u);
    // A plus sign joins pitches into a chord. C4 is 60 and E4 is 64, on the same scale as the bare
    // number 45 in the last entry.
    EXPECT_EQ(drums.notes[0].pitches, (std::vector<int>{60, 64}));
    // The optional third element of a list entry is the note's velocity.
    EXPECT_FLOAT_EQ(drums.notes[0].velocity, 0.5f);
    EXPECT_EQ(drums.notes[1].step, 4);
    EXPECT_EQ(drums.notes[1].pitches, std::vector<int>{45});
}

TEST(MusicLoader, ErrorsNameTheTrackAndField) {
    struct Case {
        const char* tracks;
        const char* field;
    };
    // The two note forms are reported differently: a bad note in the text form points at notes as
    // a whole, while the list form gives the entry, as in notes[1] for a note without a length. An
    // empty track list is refused too.
    const Case cases[] = {
        {R"([{"instrument": {}, "notes": "C4 2, Q4 2"}])", "tracks[0].notes"},
        {R"([{"instrument": {}, "notes": "C4 1"}, {"instrument": "organ", "notes": "C4 1"}])",
         "tracks[1].instrument"},
        {R"([{"notes": "C4 1"}])", "tracks[0].instrument"},
        {R"([{"instrument": {}}])", "tracks[0].notes"},
        {R"([{"instrument": {}, "notes": [["C4", 1], ["C4"]]}])", "tracks[0].notes[1]"},
        {R"([{"instrument": {"wave": "flute"}, "notes": "C4 1"}])", "tracks[0].instrument.wave"},
        {R"([{"instrument": {}, "notes": "C4 1", "volume": "loud"}])", "tracks[0].volume"},
        {R"([])", "tracks"},
    };
    for (const Case& c : cases) {
        const std::string json = std::string(R"({"format": 1, "kind": "music", "tracks": )") + c.tracks + "}";
        const auto loaded = LoadMusicDef(json, kFile);
        EXPECT_FALSE(loaded.value) << json;
        // The error may stand anywhere in the report, unlike the effect cases, which look at the
        // first one. The colon after the field still keeps tracks apart from tracks[0].
        EXPECT_TRUE(Mentions(loaded.report.errors, std::string(kFile) + ": " + c.field + ": "))
            << json << "\n"
            << Joined(loaded.report.errors);
    }
}

// Two tracks use the broken instrument, but the mistake is reported once, at its definition.
// Reporting it per track would bury the one place that needs correcting.
TEST(MusicLoader, NamedInstrumentMistakeIsReportedOnce) {
    const auto loaded = LoadMusicDef(R"({"format": 1, "kind": "music",
        "instruments": {"bell": {"wave": "gong"}},
        "tracks": [{"instrument": "bell", "notes": "C4 1"}, {"instrument": "bell", "notes": "D4 1"}]})",
                                     kFile);
    EXPECT_FALSE(loaded.value);
    ASSERT_EQ(loaded.report.errors.size(), 1u) << Joined(loaded.report.errors);
    EXPECT_EQ(loaded.report.errors[0].rfind("sounds/test.json: instruments.bell.wave: ", 0), 0u);
}

// The longest pattern sets the length of the piece, here 16, and the shorter track is the one
// warned about. It is only a warning, so the music still loads.
TEST(MusicLoader, LoopTracksOfDifferentLengthsAreWarnedAbout) {
    const auto loaded = LoadMusicDef(R"({"format": 1, "kind": "music", "tracks": [
        {"instrument": {}, "notes": "C4 16"}, {"instrument": {}, "notes": "C4 12"}]})",
                                     kFile);
    ASSERT_TRUE(loaded.value);
    EXPECT_TRUE(Mentions(loaded.report.warnings,
                         "sounds/test.json: tracks[1].notes: the pattern is 12 steps, the piece 16"));
}

TEST(MixerLoader, BuildsTheTreeAndParameters) {
    const auto loaded = LoadMixer(R"({"format": 1, "kind": "mixer",
        "groups": [{"name": "Master", "volume": -3}, {"name": "Sound", "parent": "Master"},
                   {"name": "Voices", "parent": "Sound", "volume": -6.0206}],
        "parameters": {"MasterVolume": "Master", "VoiceVolume": "Voices"}})",
                                  kFile);
    // The mixer is read through its value below, so an unexpected error has to end the test here.
    ASSERT_TRUE(loaded.value) << Joined(loaded.report.errors);
    const MixerModel& mixer = *loaded.value;
    EXPECT_EQ(mixer.GroupCount(), 3);
    EXPECT_EQ(mixer.Parent(mixer.FindGroup("Voices")), mixer.FindGroup("Sound"));
    // Gains multiply up the chain. -6.0206 dB is a factor of 0.5, Sound names no volume and leaves
    // the product unchanged, and Master adds its -3 dB.
    EXPECT_NEAR(mixer.EffectiveGain("Voices"), DecibelsToGain(-3) * 0.5f, 1e-5f);
    float db = 0;
    EXPECT_TRUE(mixer.GetFloat("VoiceVolume", db));
    // A parameter gives the group's own volume, not the product with its parents, which would be
    // about -9 dB.
    EXPECT_NEAR(db, -6.0206f, 1e-4f);
    // The group Sound exists, but no parameter was declared for it, so the lookup fails. Groups
    // are reachable by this call only through the names listed in parameters.
    EXPECT_FALSE(mixer.GetFloat("SoundVolume", db));
}

TEST(MixerLoader, ErrorsNameTheGroupOrParameter) {
    struct Case {
        const char* body;
        const char* field;
    };
    // The first group may stand without a parent, but a second one without a parent is an error,
    // so the groups form a single tree. Names must be present and unique, and a parent or
    // parameter must refer to a group that exists. A mixer with no groups is refused, whether the
    // list is empty or left out.
    const Case cases[] = {
        {R"("groups": [{"name": "Master"}, {"name": "Master", "parent": "Master"}])", "groups[1].name"},
        {R"("groups": [{"name": "Master"}, {"name": "Sound", "parent": "Music"}])", "groups[1].parent"},
        {R"("groups": [{"name": "Master"}, {"name": "Sound"}])", "groups[1].parent"},
        {R"("groups": [{"name": "Master", "parent": "Sky"}])", "groups[0].parent"},
        {R"("groups": [{"volume": 0}])", "groups[0].name"},
        {R"("groups": [{"name": "Master", "volume": "max"}])", "groups[0].volume"},
        {R"("groups": [{"name": "Master"}], "parameters": {"MusicVolume": "Music"})",
         "parameters.MusicVolume"},
        {R"("groups": [])", "groups"},
        {R"("parameters": {})", "groups"},
    };
    for (const Case& c : cases) {
        const std::string json = std::string(R"({"format": 1, "kind": "mixer", )") + c.body + "}";
        const auto loaded = LoadMixer(json, kFile);
        EXPECT_FALSE(loaded.value) << json;
        EXPECT_TRUE(Mentions(loaded.report.errors, std::string(kFile) + ": " + c.field + ": "))
            << json << "\n"
            << Joined(loaded.report.errors);
    }
}

TEST(SoundFile, KindChoosesTheLoaderAndAMissingFileIsReported) {
    // Only format and kind are given, so every other effect field must have a default. The result
    // is a temporary that lives to the end of the full expression, which is long enough for the
    // check to read its value.
    EXPECT_TRUE(
        std::holds_alternative<SoundDef>(*LoadSoundAsset(R"({"format": 1, "kind": "effect"})", kFile).value));
    EXPECT_TRUE(std::holds_alternative<MixerModel>(
        *LoadSoundAsset(R"({"format": 1, "kind": "mixer", "groups": [{"name": "M"}]})", kFile).value));
    // An unknown kind is an error on the kind field, since there is no loader to hand the text to.
    const auto odd = LoadSoundAsset(R"({"format": 1, "kind": "speech"})", kFile);
    EXPECT_FALSE(odd.value);
    EXPECT_TRUE(Mentions(odd.report.errors, "sounds/test.json: kind: "));

    const auto missing = LoadSoundFile("/nonexistent/sounds/ghost.json");
    EXPECT_FALSE(missing.value);
    // Only the end of the path is matched, so the message may print the full path or a shortened
    // one. A file that cannot be opened comes back as an ordinary error in the report.
    EXPECT_TRUE(Mentions(missing.report.errors, "sounds/ghost.json: cannot open"));
}

} // namespace
