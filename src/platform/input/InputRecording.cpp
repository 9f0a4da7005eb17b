#include "platform/input/InputRecording.hpp"

#include "platform/input/InputDataError.hpp"
#include "platform/input/InputDataFile.hpp"
#include "platform/input/InputEventJson.hpp"

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>

namespace platform {

namespace {

using nlohmann::json;

constexpr const char* kFormatName = "ellor-input-recording";
constexpr int kFormatVersion = 1;

[[noreturn]] void Fail(const std::string& path, const std::string& what) {
    throw InputDataError(path + ": " + what);
}

const json& Member(const json& v, const char* field, const std::string& path) {
    const auto it = v.find(field);
    if (it == v.end()) {
        Fail(path.empty() ? field : path + "." + field, "missing");
    }
    return *it;
}

json FrameToJson(const RecordedFrame& frame) {
    if (!std::isfinite(frame.unscaledDelta)) {
        throw InputDataError("input recording: a frame delta is not finite");
    }
    json out{{"dt", static_cast<double>(frame.unscaledDelta)}};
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
    return out;
}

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
            frame.events.push_back(EventFromJson((*it)[i], path + ".events[" + std::to_string(i) + "]"));
        }
    }
    if (const auto it = v.find("readyLoads"); it != v.end()) {
        if (!it->is_array()) {
            Fail(path + ".readyLoads", "expected a list of load ids");
        }
        for (std::size_t i = 0; i < it->size(); ++i) {
            const json& id = (*it)[i];
            if (!id.is_number_integer()) {
                Fail(path + ".readyLoads[" + std::to_string(i) + "]", "expected a whole number");
            }
            frame.readyLoads.push_back(id.get<int>());
        }
    }
    return frame;
}

} // namespace

json RecordingToJson(const InputRecording& recording) {
    json frames = json::array();
    for (const RecordedFrame& frame : recording.frames) {
        frames.push_back(FrameToJson(frame));
    }
    return json{{"format", kFormatName},
                {"version", kFormatVersion},
                {"seed", recording.seed},
                {"locale", recording.locale},
                {"startStore", recording.startStore},
                {"startBindings", recording.startBindings.ToJson()},
                {"touchScreen", recording.touchScreen},
                {"frames", std::move(frames)}};
}

InputRecording RecordingFromJson(const json& doc) {
    if (!doc.is_object()) {
        Fail("recording", "expected an object");
    }
    const json& format = Member(doc, "format", "");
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
        try {
            out.startBindings = InputBindings::EntriesFromJson(*bindings);
        } catch (const InputDataError& e) {
            Fail("startBindings", e.what());
        }
    }
    if (const auto touch = doc.find("touchScreen"); touch != doc.end()) {
        if (!touch->is_boolean()) {
            Fail("touchScreen", "expected true or false");
        }
        out.touchScreen = touch->get<bool>();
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
    const std::string text = RecordingToJson(recording).dump();
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) {
        throw InputDataError("cannot write " + file.string());
    }
    out << text << '\n';
    out.flush();
    if (!out) {
        throw InputDataError("cannot write " + file.string() + ": write failed");
    }
}

InputRecording ReadRecording(const std::filesystem::path& file) {
    return ReadInputDataFile(file, [](const json& doc) { return RecordingFromJson(doc); });
}

} // namespace platform
