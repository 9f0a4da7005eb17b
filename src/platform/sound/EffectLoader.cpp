#include "platform/sound/FieldReader.hpp"
#include "platform/sound/SoundLoader.hpp"
#include "platform/sound/VoiceReader.hpp"

#include <nlohmann/json.hpp>

namespace platform {

using nlohmann::json;

// Builds a sound effect from JSON in one pass, with each reader writing into the same report. A
// bad header ends the load at once; after that the reading goes on past errors, so one report can
// list several. The text overload parses first and then hands over to the JSON one.
Loaded<SoundDef> LoadSoundDef(const json& data, std::string_view file) {
    Loaded<SoundDef> out;
    out.report.file = file;
    const FieldReader r(data, "", out.report);
    if (!CheckHeader(r, "effect")) {
        return out;
    }
    SoundDef def;
    def.voices = ReadVoiceWithLayers(r, VoiceUse::Effect);
    ReadEcho(r, def.echo);
    ReadPeak(r, def.peakDb);
    // Checked by hand because the accepted names include those IsVoiceField allows, beyond a fixed
    // list.
    for (const auto& [key, value] : data.items()) {
        if (!IsVoiceField(key, VoiceUse::Effect) && key != "format" && key != "kind" && key != "layers" &&
            key != "echo" && key != "peak") {
            out.report.Warning(key, "unknown field, ignored");
        }
    }
    // Warnings alone still yield a value.
    if (out.report.Ok()) {
        out.value = std::move(def);
    }
    return out;
}

Loaded<SoundDef> LoadSoundDef(std::string_view jsonText, std::string_view file) {
    json data;
    Loaded<SoundDef> out;
    out.report.file = file;
    if (!ParseJsonText(jsonText, data, out.report)) {
        return out;
    }
    return LoadSoundDef(data, file);
}

} // namespace platform
