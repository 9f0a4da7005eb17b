#pragma once
// Loads the sound data files of assets/sounds: effects ("kind": "effect"), music ("music") and
// the mixer ("mixer"). Loading never throws: problems come back in the report, each naming the
// file and the field, and out-of-range numbers are clamped with a warning.
#include "platform/sound/LoadReport.hpp"
#include "platform/sound/MixerModel.hpp"
#include "platform/sound/MusicDef.hpp"
#include "platform/sound/SoundDef.hpp"

#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <string_view>
#include <variant>

namespace platform {

Loaded<SoundDef> LoadSoundDef(const nlohmann::json& data, std::string_view file);
Loaded<SoundDef> LoadSoundDef(std::string_view jsonText, std::string_view file);

Loaded<MusicDef> LoadMusicDef(const nlohmann::json& data, std::string_view file);
Loaded<MusicDef> LoadMusicDef(std::string_view jsonText, std::string_view file);

Loaded<MixerModel> LoadMixer(const nlohmann::json& data, std::string_view file);
Loaded<MixerModel> LoadMixer(std::string_view jsonText, std::string_view file);

using SoundAsset = std::variant<SoundDef, MusicDef, MixerModel>;

// Any of the three, chosen by the file's "kind".
Loaded<SoundAsset> LoadSoundAsset(std::string_view jsonText, std::string_view file);
// Reads the file first; the report names it by its file name.
Loaded<SoundAsset> LoadSoundFile(const std::filesystem::path& path);

} // namespace platform
