/*
 * Turns the JSON form of a piece of music into a MusicDef, collecting problems in a LoadReport on
 * the way. The text overload parses and hands on to the json overload, which checks the header,
 * reads the plain fields, then the named instruments, then the tracks that refer to them. Notes
 * written as text or as an array both go through ParseNotePattern. A faulty track is left out and
 * reading goes on, so one load can report several mistakes, but the finished piece is handed out
 * only if the report is Ok at the end.
 */
#include "platform/base/Format.hpp"
#include "platform/sound/FieldReader.hpp"
#include "platform/sound/NotePattern.hpp"
#include "platform/sound/Sequencer.hpp"
#include "platform/sound/SoundLoader.hpp"
#include "platform/sound/VoiceReader.hpp"

#include <map>
#include <nlohmann/json.hpp>

namespace platform {

using nlohmann::json;

namespace {

// A 33rd track and those after it are dropped with a warning; the size alone does not fail the
// load.
constexpr std::size_t kMaxTracks = 32;

std::string Indexed(const std::string& path, std::size_t i) {
    return path + "[" + ToText(static_cast<unsigned>(i)) + "]";
}

Instrument ReadInstrument(const FieldReader& r) {
    Instrument instrument;
    instrument.voices = ReadVoiceWithLayers(r, VoiceUse::Instrument);
    r.Number("gate", instrument.gate, 0.05f, 1);
    r.Bool("fixedPitch", instrument.fixedPitch);
    return instrument;
}

void WarnUnknownInstrumentFields(const json& data, const FieldReader& r) {
    // Without this, items() on an array would hand out its indexes as keys, and each would be
    // reported as an unknown field.
    if (!data.is_object()) {
        return;
    }
    for (const auto& [key, value] : data.items()) {
        if (!IsVoiceField(key, VoiceUse::Instrument) && key != "layers" && key != "gate" &&
            key != "fixedPitch") {
            r.Report().Warning(r.Path(key), "unknown field, ignored");
        }
    }
}

// Entries of the array form: ["C4", 8], ["C4+E4", 4, 0.5], [60, 2], ["r", 4].
std::optional<NotePattern> ReadNoteArray(const json& list, const std::string& path, LoadReport& report) {
    NotePattern pattern;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const json& entry = list[i];
        const std::string field = Indexed(path, i);
        if (!entry.is_array() || entry.size() < 2 || entry.size() > 3 ||
            !(entry[0].is_string() || entry[0].is_number_integer())) {
            report.Error(field, "expected [pitch, length in steps] or [pitch, length, velocity]");
            return std::nullopt;
        }
        // Each entry is rewritten as pattern text, so both forms share one parser and its limits:
        // ["C4+E4", 4, 0.5] becomes "C4+E4 4 0.5" and [60, 2] becomes "60 2".
        std::string text = entry[0].is_string() ? entry[0].get<std::string>() : entry[0].dump();
        for (std::size_t k = 1; k < entry.size(); ++k) {
            text += ' ';
            text += entry[k].dump();
        }
        std::string error;
        const std::optional<NotePattern> one = ParseNotePattern(text, error);
        // Text can parse and still cover no steps: ["() x", 4] reads as an empty group repeated
        // four times. The error is empty then, hence the fallback message.
        if (!one || one->steps == 0) {
            report.Error(field, error.empty() ? "not a note" : error);
            return std::nullopt;
        }
        // Every entry is parsed as if it started at step 0, so its notes are moved by the steps
        // gathered so far. With ["C4", 8] then ["E4", 4], E4 moves from 0 to 8 and the total
        // becomes 12. The total must grow after the shift, not before; a rest adds no note but
        // still moves what follows.
        for (NoteEvent note : one->notes) {
            note.step += pattern.steps;
            pattern.notes.push_back(std::move(note));
        }
        pattern.steps += one->steps;
    }
    return pattern;
}

std::optional<NotePattern> ReadNotes(const FieldReader& r) {
    if (!r.Require("notes")) {
        return std::nullopt;
    }
    // Find is dereferenced only after Require has passed; keep that order.
    const json& notes = *r.Find("notes");
    if (notes.is_string()) {
        std::string error;
        std::optional<NotePattern> pattern = ParseNotePattern(notes.get<std::string>(), error);
        if (!pattern) {
            r.Report().Error(r.Path("notes"), error);
        }
        return pattern;
    }
    if (notes.is_array()) {
        return ReadNoteArray(notes, r.Path("notes"), r.Report());
    }
    r.Report().Error(r.Path("notes"), "expected a pattern text or an array of notes");
    return std::nullopt;
}

using InstrumentTable = std::map<std::string, Instrument, std::less<>>;

// Named instruments are read once, so a mistake in one is reported once however many tracks use it.
InstrumentTable ReadInstruments(const json& data, LoadReport& report) {
    InstrumentTable table;
    // The table is optional: without it, tracks can still carry their own instrument objects.
    const auto it = data.find("instruments");
    if (it == data.end()) {
        return table;
    }
    if (!it->is_object()) {
        report.Error("instruments", "expected an object of named instruments");
        return table;
    }
    for (const auto& [name, value] : it->items()) {
        const FieldReader r(value, "instruments." + name, report);
        // The entry is stored even if reading it reported errors, so tracks that use the name do
        // not add a misleading "no instrument named" error.
        table[name] = ReadInstrument(r);
        WarnUnknownInstrumentFields(value, r);
    }
    return table;
}

// Returns a track only if both its instrument and its notes could be read. The plain fields come
// first, and a bad instrument just clears ok, so mistakes in the notes still reach the report in
// the same load.
std::optional<Track> ReadTrack(const FieldReader& r, const InstrumentTable& instruments) {
    if (!r.IsObject()) {
        return std::nullopt;
    }
    Track track;
    r.Text("name", track.name);
    r.Number("volume", track.volume, 0, 1);
    r.Integer("transpose", track.transpose, -48, 48);
    ReadEcho(r, track.echo);
    // Keep this list in step with the fields read in this function, or a valid field gets reported
    // as unknown.
    r.WarnUnknown({"name", "instrument", "notes", "volume", "transpose", "echo"});

    bool ok = true;
    if (!r.Require("instrument")) {
        ok = false;
    } else if (const json& ins = *r.Find("instrument"); ins.is_string()) {
        const auto found = instruments.find(ins.get<std::string>());
        if (found == instruments.end()) {
            r.Report().Error(r.Path("instrument"), "no instrument named " + ins.dump() + " in instruments");
            ok = false;
        } else {
            // A copy, since several tracks may name the same instrument and the table is const.
            track.instrument = found->second;
        }
    } else if (ins.is_object()) {
        const FieldReader own(ins, r.Path("instrument"), r.Report());
        track.instrument = ReadInstrument(own);
        WarnUnknownInstrumentFields(ins, own);
    } else {
        r.Report().Error(r.Path("instrument"), "expected an instrument name or an instrument object");
        ok = false;
    }

    std::optional<NotePattern> pattern = ReadNotes(r);
    if (!pattern || !ok) {
        return std::nullopt;
    }
    track.notes = std::move(pattern->notes);
    // Taken from the pattern rather than from the last note, so that rests at the end count
    // towards the track's length.
    track.steps = pattern->steps;
    return track;
}

} // namespace

Loaded<MusicDef> LoadMusicDef(const json& data, std::string_view file) {
    Loaded<MusicDef> out;
    out.report.file = file;
    const FieldReader r(data, "", out.report);
    if (!CheckHeader(r, "music")) {
        return out;
    }
    // Starts with the defaults of MusicDef, such as 4 steps per beat and looping on.
    MusicDef def;
    r.Number("bpm", def.bpm, 20, 300);
    r.Integer("stepsPerBeat", def.stepsPerBeat, 1, 16);
    r.Bool("loop", def.loop);
    r.Integer("steps", def.steps, 0, 1 << 20);
    ReadPeak(r, def.peakDb);
    r.WarnUnknown(
        {"format", "kind", "bpm", "stepsPerBeat", "loop", "steps", "peak", "instruments", "tracks"});

    // Must come before the tracks, which look their instruments up in this table.
    const InstrumentTable instruments = ReadInstruments(data, out.report);

    if (r.Require("tracks")) {
        const json& tracks = *r.Find("tracks");
        if (!tracks.is_array() || tracks.empty()) {
            out.report.Error("tracks", "expected a non-empty array of tracks");
        } else {
            if (tracks.size() > kMaxTracks) {
                out.report.Warning("tracks", Format("more than {0} tracks, the rest ignored",
                                                    static_cast<unsigned>(kMaxTracks)));
            }
            // The index into the JSON array goes into the path, so a message about the third track
            // names tracks[2] even if an earlier one was left out.
            for (std::size_t i = 0; i < std::min(tracks.size(), kMaxTracks); ++i) {
                const FieldReader tr(tracks[i], Indexed("tracks", i), out.report);
                if (std::optional<Track> track = ReadTrack(tr, instruments)) {
                    def.tracks.push_back(std::move(*track));
                }
            }
        }
    }
    // A loop whose tracks differ in length drifts apart on every pass: almost always a typo.
    const int pieceSteps = LoopSteps(def);
    // LoopSteps gives the explicit "steps" if it is above 0, otherwise the longest track. With
    // tracks of 64 and 48 steps and no explicit length, the piece is 64 and only the second is
    // warned about; with "steps" at 32 both are. A piece that does not loop may have tracks of
    // unequal length.
    for (std::size_t i = 0; i < def.tracks.size(); ++i) {
        if (def.loop && def.tracks[i].steps != pieceSteps) {
            out.report.Warning(
                Indexed("tracks", i) + ".notes",
                Format("the pattern is {0} steps, the piece {1}", def.tracks[i].steps, pieceSteps));
        }
    }
    // Until here def may lack tracks that failed; value stays unset in that case because their
    // errors are in the report.
    if (out.report.Ok()) {
        out.value = std::move(def);
    }
    return out;
}

Loaded<MusicDef> LoadMusicDef(std::string_view jsonText, std::string_view file) {
    json data;
    // Carries the report of a failed parse only; after a good parse the other overload builds its
    // own result.
    Loaded<MusicDef> out;
    out.report.file = file;
    if (!ParseJsonText(jsonText, data, out.report)) {
        return out;
    }
    return LoadMusicDef(data, file);
}

} // namespace platform
