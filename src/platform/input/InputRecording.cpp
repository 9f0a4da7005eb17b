/*
 * Turns a whole input recording into one JSON document and back, and saves or loads that document
 * as a file. A recording is a header (format, seed, starting state) followed by a list of frames,
 * whose events are converted by EventToJson and EventFromJson. The writer leaves out a frame's
 * empty lists, unset flags and absent values, and the reader takes a missing one as exactly that,
 * so both sides must change together. Error paths grow from the outside in, as in
 * "frames[3].events[0].key"; fields at the top level start from an empty path.
 */
#include "platform/input/InputRecording.hpp"

#include "platform/input/InputDataError.hpp"
#include "platform/input/InputDataFile.hpp"
#include "platform/input/InputEventJson.hpp"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>

namespace platform {

namespace {

using nlohmann::json;

// Stored in each recording and compared exactly on reading, so changing it makes existing
// recordings unreadable.
constexpr const char* kFormatName = "ellor-input-recording";
// RecordingFromJson converts nothing from other versions, so raising this number shuts out
// recordings already made.
constexpr int kFormatVersion = 1;

[[noreturn]] void Fail(const std::string& path, const std::string& what) {
    throw InputDataError(path + ": " + what);
}

const json& Member(const json& v, const char* field, const std::string& path) {
    const auto it = v.find(field);
    if (it == v.end()) {
        // An empty path stands for the document itself; without this case the message would begin
        // with a dot, as ".seed: missing".
        Fail(path.empty() ? field : path + "." + field, "missing");
    }
    return *it;
}

// `what` completes the message, e.g. "input recording: a frame delta is not finite". The frame's
// index is not part of it.
double Finite(float value, const char* what) {
    if (!std::isfinite(value)) {
        throw InputDataError(std::string("input recording: ") + what + " is not finite");
    }
    return static_cast<double>(value);
}

json SizeToJson(Vec2 size) {
    return json::array({Finite(size.x, "an output size"), Finite(size.y, "an output size")});
}

Vec2 SizeFromJson(const json& v, const std::string& path) {
    // The order matters: the list and its length are checked before indexing, and each type before
    // get, which would otherwise throw the library's own exception instead of InputDataError. For
    // example, [1280, 720] passes and [0, 720] is refused.
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number() || v[0].get<double>() < 1 ||
        v[1].get<double>() < 1 || v[0].get<double>() > 1e6 || v[1].get<double>() > 1e6) {
        Fail(path, "expected [width, height] in pixels, each from 1 to 1000000");
    }
    return {static_cast<float>(v[0].get<double>()), static_cast<float>(v[1].get<double>())};
}

// A missing flag is false, which matches FrameToJson writing flags only when set. A flag that is
// present must be a real boolean; 1 or null is refused.
bool FlagFromJson(const json& v, const char* field, const std::string& path) {
    const auto it = v.find(field);
    if (it == v.end()) {
        return false;
    }
    if (!it->is_boolean()) {
        Fail(path.empty() ? field : path + "." + field, "expected true or false");
    }
    return it->get<bool>();
}

// A missing field gives an empty list, as the writer drops empty ones. `isValid` sees each raw
// item before it is converted and must let only numbers through, because the conversion relies on
// that.
template <typename T, typename Check>
std::vector<T> ListFromJson(const json& v, const char* field, const std::string& path, Check isValid,
                            const char* listOf, const char* expected) {
    std::vector<T> out;
    const auto it = v.find(field);
    if (it == v.end()) {
        return out;
    }
    // Always adds the dot, so the path must not be empty here, unlike in Member and FlagFromJson.
    // The calls pass a frame's path.
    const std::string at = path + "." + field;
    if (!it->is_array()) {
        Fail(at, std::string("expected a list of ") + listOf);
    }
    for (std::size_t i = 0; i < it->size(); ++i) {
        const json& item = (*it)[i];
        if (!isValid(item)) {
            Fail(at + "[" + std::to_string(i) + "]", std::string("expected ") + expected);
        }
        // Going through double is exact for int, since a double holds whole numbers up to 2^53. A
        // 64-bit T would be rounded above that.
        out.push_back(static_cast<T>(item.get<double>()));
    }
    return out;
}

// A whole number an int holds (a huge unsigned one must not wrap round into range).
bool IsWholeInt(const json& v) {
    // The parser stores whole numbers without a minus sign as unsigned. Read as signed,
    // 18446744073709551615 would become -1 and pass the range test below.
    if (v.is_number_unsigned()) {
        return v.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max());
    }
    // Negative numbers get here, and so do the ints of a document built in memory by
    // RecordingToJson, which the library stores as signed.
    return v.is_number_integer() && v.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
           v.get<std::int64_t>() <= std::numeric_limits<int>::max();
}

json FrameToJson(const RecordedFrame& frame) {
    // The one field written for each frame; FrameFromJson refuses a frame without it.
    json out{{"dt", Finite(frame.unscaledDelta, "a frame delta")}};
    // Most frames carry nothing else; leaving the empty lists out keeps long recordings small.
    if (!frame.events.empty()) {
        json events = json::array();
        for (const InputEvent& e : frame.events) {
            events.push_back(EventToJson(e));
        }
        out["events"] = std::move(events);
    }
    if (!frame.readyLoads.empty()) {
        out["readyLoads"] = frame.readyLoads;
    }
    if (frame.focusLost) {
        out["focusLost"] = true;
    }
    if (frame.focusGained) {
        out["focusGained"] = true;
    }
    if (frame.outputSize) {
        out["outputSize"] = SizeToJson(*frame.outputSize);
    }
    if (!frame.scriptedInts.empty()) {
        out["scriptedInts"] = frame.scriptedInts;
    }
    if (!frame.scriptedFloats.empty()) {
        json floats = json::array();
        for (float f : frame.scriptedFloats) {
            floats.push_back(Finite(f, "a scripted draw"));
        }
        out["scriptedFloats"] = std::move(floats);
    }
    // Tests whether there is a check, not its value, so a check of 0 is still written.
    if (frame.check) {
        out["check"] = *frame.check;
    }
    return out;
}

// Builds the frame field by field. A bad field throws, so a partly read frame never reaches the
// caller.
RecordedFrame FrameFromJson(const json& v, const std::string& path) {
    if (!v.is_object()) {
        Fail(path, "expected a frame object");
    }
    RecordedFrame frame;
    const json& dt = Member(v, "dt", path);
    if (!dt.is_number()) {
        Fail(path + ".dt", "expected a number");
    }
    frame.unscaledDelta = static_cast<float>(dt.get<double>());
    if (const auto it = v.find("events"); it != v.end()) {
        if (!it->is_array()) {
            Fail(path + ".events", "expected a list");
        }
        for (std::size_t i = 0; i < it->size(); ++i) {
            // The index goes into the path, so a fault in the third event is reported under
            // ".events[2]".
            frame.events.push_back(EventFromJson((*it)[i], path + ".events[" + std::to_string(i) + "]"));
        }
    }
    frame.readyLoads = ListFromJson<int>(v, "readyLoads", path, IsWholeInt, "load ids", "a whole number");
    frame.focusLost = FlagFromJson(v, "focusLost", path);
    frame.focusGained = FlagFromJson(v, "focusGained", path);
    if (const auto it = v.find("outputSize"); it != v.end()) {
        frame.outputSize = SizeFromJson(*it, path + ".outputSize");
    }
    frame.scriptedInts =
        ListFromJson<int>(v, "scriptedInts", path, IsWholeInt, "whole numbers", "a whole number");
    frame.scriptedFloats = ListFromJson<float>(
        v, "scriptedFloats", path, [](const json& f) { return f.is_number(); }, "numbers", "a number");
    if (const auto it = v.find("check"); it != v.end()) {
        // Refuses negative and fractional numbers. The value stays a 64-bit integer throughout,
        // since a double would round large ones and the check would no longer match.
        if (!it->is_number_unsigned()) {
            Fail(path + ".check", "expected a whole number of 0 or more");
        }
        frame.check = it->get<std::uint64_t>();
    }
    return frame;
}

} // namespace

json RecordingToJson(const InputRecording& recording) {
    json frames = json::array();
    for (const RecordedFrame& frame : recording.frames) {
        frames.push_back(FrameToJson(frame));
    }
    // The library's default object sorts its keys, so the file does not follow the order given
    // here.
    json out{{"format", kFormatName},
             {"version", kFormatVersion},
             {"seed", recording.seed},
             {"locale", recording.locale},
             {"startStore", recording.startStore},
             {"startBindings", recording.startBindings.ToJson()},
             {"touchScreen", recording.touchScreen},
             {"outputSize", SizeToJson(recording.outputSize)},
             {"frames", std::move(frames)}};
    if (recording.maxFrameDelta) {
        out["maxFrameDelta"] = Finite(*recording.maxFrameDelta, "the frame delta cap");
    }
    // An end store that is present but empty is written too, which keeps it distinct from having
    // none.
    if (recording.endStore) {
        out["endStore"] = *recording.endStore;
    }
    return out;
}

InputRecording RecordingFromJson(const json& doc) {
    if (!doc.is_object()) {
        Fail("recording", "expected an object");
    }
    const json& format = Member(doc, "format", "");
    // Compares the JSON value itself, so a format that is not a string is simply unequal and needs
    // no type check. Format and version come first, so that a foreign document is refused for what
    // it is and not for some missing field.
    if (format != kFormatName) {
        Fail("format", std::string("expected \"") + kFormatName + "\"");
    }
    const json& version = Member(doc, "version", "");
    if (!version.is_number_integer() || version.get<int>() != kFormatVersion) {
        Fail("version", "expected " + std::to_string(kFormatVersion));
    }
    InputRecording out;
    const json& seed = Member(doc, "seed", "");
    if (!seed.is_number_unsigned()) {
        Fail("seed", "expected a whole number of 0 or more");
    }
    out.seed = seed.get<std::uint64_t>();
    const json& locale = Member(doc, "locale", "");
    const json& store = Member(doc, "startStore", "");
    if (!locale.is_string()) {
        Fail("locale", "expected a string");
    }
    if (!store.is_string()) {
        Fail("startStore", "expected a string");
    }
    out.locale = locale.get<std::string>();
    out.startStore = store.get<std::string>();
    if (const auto bindings = doc.find("startBindings"); bindings != doc.end()) {
        // EntriesFromJson names fields from the root of the bindings, so its error is thrown again
        // with the outer field in front, e.g. "startBindings: axes.Horizontal...".
        try {
            out.startBindings = InputBindings::EntriesFromJson(*bindings);
        } catch (const InputDataError& e) {
            Fail("startBindings", e.what());
        }
    }
    out.touchScreen = FlagFromJson(doc, "touchScreen", "");
    // Without this field the size that InputRecording starts with stays in place.
    if (const auto size = doc.find("outputSize"); size != doc.end()) {
        out.outputSize = SizeFromJson(*size, "outputSize");
    }
    if (const auto cap = doc.find("maxFrameDelta"); cap != doc.end()) {
        // A cap of 0 is accepted and stays distinct from a missing cap, which leaves the value
        // unset.
        if (!cap->is_number() || cap->get<double>() < 0) {
            Fail("maxFrameDelta", "expected a number of 0 or more");
        }
        out.maxFrameDelta = static_cast<float>(cap->get<double>());
    }
    if (const auto end = doc.find("endStore"); end != doc.end()) {
        if (!end->is_string()) {
            Fail("endStore", "expected a string");
        }
        out.endStore = end->get<std::string>();
    }
    const json& frames = Member(doc, "frames", "");
    if (!frames.is_array()) {
        Fail("frames", "expected a list");
    }
    out.frames.reserve(frames.size());
    for (std::size_t i = 0; i < frames.size(); ++i) {
        out.frames.push_back(FrameFromJson(frames[i], "frames[" + std::to_string(i) + "]"));
    }
    return out;
}

void WriteRecording(const InputRecording& recording, const std::filesystem::path& file) {
    // The text is complete before the file is opened, because opening with trunc empties it. If a
    // value is refused here, an earlier recording of that name is left as it was.
    const std::string text = RecordingToJson(recording).dump();
    // Binary mode keeps the newline a single byte on Windows too.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) {
        throw InputDataError("cannot write " + file.string());
    }
    out << text << '\n';
    // Small writes may still sit in the stream's buffer. Flushing brings out a failure such as a
    // full disk while it can still be reported; the destructor would swallow it.
    out.flush();
    if (!out) {
        throw InputDataError("cannot write " + file.string() + ": write failed");
    }
}

// RecordingFromJson knows no file name; ReadInputDataFile puts it in front of the error, e.g.
// "run.json: frames[2].dt: expected a number".
InputRecording ReadRecording(const std::filesystem::path& file) {
    return ReadInputDataFile(file, [](const json& doc) { return RecordingFromJson(doc); });
}

} // namespace platform
