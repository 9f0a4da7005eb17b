/*
 * Turns JSON text, or a file holding it, into whichever sound asset its "kind" member names.
 * LoadSoundFile reads the file and passes the text to LoadSoundAsset, which parses it once and
 * hands the parsed data to that kind's loader. Unreadable files, unparsable text and unknown kinds
 * come back without a value, with the reason in the report.
 */
#include "platform/sound/FieldReader.hpp"
#include "platform/sound/SoundLoader.hpp"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace platform {

using nlohmann::json;

namespace {

// The report moves across even when there is no value, so a failed load keeps its errors.
template <typename T> Loaded<SoundAsset> Widen(Loaded<T> loaded) {
    Loaded<SoundAsset> out;
    out.report = std::move(loaded.report);
    if (loaded.value) {
        out.value = SoundAsset(std::move(*loaded.value));
    }
    return out;
}

} // namespace

Loaded<SoundAsset> LoadSoundAsset(std::string_view jsonText, std::string_view file) {
    Loaded<SoundAsset> out;
    out.report.file = file;
    json data;
    if (!ParseJsonText(jsonText, data, out.report)) {
        return out;
    }
    const auto kind = data.is_object() ? data.find("kind") : data.end();
    // The object test comes first so that kind is dereferenced only when it points at a member.
    if (!data.is_object() || kind == data.end() || !kind->is_string()) {
        out.report.Error("kind", "missing: expected \"effect\", \"music\" or \"mixer\"");
        return out;
    }
    const std::string k = kind->get<std::string>();
    if (k == "effect") {
        return Widen(LoadSoundDef(data, file));
    }
    if (k == "music") {
        return Widen(LoadMusicDef(data, file));
    }
    if (k == "mixer") {
        return Widen(LoadMixer(data, file));
    }
    out.report.Error("kind", "expected \"effect\", \"music\" or \"mixer\", found " + kind->dump());
    return out;
}

Loaded<SoundAsset> LoadSoundFile(const std::filesystem::path& path) {
    // "sounds/jump.json": enough of the path to find the file, short enough to read.
    const std::string file = (path.parent_path().filename() / path.filename()).generic_string();
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Loaded<SoundAsset> out;
        out.report.file = file;
        out.report.Error("", "cannot open " + path.string());
        return out;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return LoadSoundAsset(text.str(), file);
}

} // namespace platform
