#include "platform/audio/ClipLibrary.hpp"

#include "platform/base/Log.hpp"
#include "platform/core/LoadContext.hpp"
#include "platform/core/Resources.hpp"
#include "platform/sound/Resample.hpp"
#include "platform/sound/Sequencer.hpp"
#include "platform/sound/SoundLoader.hpp"
#include "platform/sound/Synth.hpp"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

namespace platform {

namespace {

// The rates the synthesiser renders at; the same clamp it applies.
int RenderRate(int sampleRate) {
    return std::clamp(sampleRate, 8000, 192000);
}

template <typename Def> std::variant<SoundDef, MusicDef> Checked(Loaded<Def> loaded, Log* log) {
    if (log) {
        for (const std::string& warning : loaded.report.warnings) {
            log->Warning(warning);
        }
    }
    if (!loaded.report.Ok() || !loaded.value) {
        std::string message;
        for (const std::string& error : loaded.report.errors) {
            message += (message.empty() ? "" : "; ") + error;
        }
        throw LoadError(message.empty() ? loaded.report.file + ": refused" : message);
    }
    return std::move(*loaded.value);
}

} // namespace

float VariantPitch(float pitch) {
    if (!(pitch > 0) || !std::isfinite(pitch)) {
        return 1.0f;
    }
    return std::clamp(pitch, 0.125f, 8.0f);
}

AudioClip ClipLibrary::Get(std::string_view name, Resources& assets, Log* log) {
    {
        std::lock_guard lock(mutex);
        if (auto it = clips.find(name); it != clips.end()) {
            return it->second;
        }
    }
    if (name.empty() || name.front() == '/' || name.find("..") != std::string_view::npos ||
        name.find('\\') != std::string_view::npos) {
        throw LoadError("\"" + std::string(name) +
                        "\": a clip is named by its path under sounds/, without .json");
    }
    const std::string file = "sounds/" + std::string(name) + ".json";
    const auto json = assets.ReadJson(file);
    const auto kind = json->is_object() ? json->find("kind") : json->end();
    if (kind == json->end() || !kind->is_string()) {
        throw LoadError(file + ": kind: expected \"effect\" or \"music\"");
    }
    std::variant<SoundDef, MusicDef> def;
    if (*kind == "effect") {
        def = Checked(LoadSoundDef(*json, file), log);
    } else if (*kind == "music") {
        def = Checked(LoadMusicDef(*json, file), log);
    } else {
        throw LoadError(file + ": kind: expected \"effect\" or \"music\", found " + kind->dump());
    }
    std::lock_guard lock(mutex);
    if (auto it = clips.find(name); it != clips.end()) {
        return it->second; // loaded meanwhile by another thread
    }
    return Store(std::string(name), std::move(def));
}

AudioClip ClipLibrary::Define(std::string name, SoundDef def) {
    std::lock_guard lock(mutex);
    return Store(std::move(name), std::move(def));
}

AudioClip ClipLibrary::Define(std::string name, MusicDef def) {
    std::lock_guard lock(mutex);
    return Store(std::move(name), std::move(def));
}

AudioClip ClipLibrary::Store(std::string name, std::variant<SoundDef, MusicDef> def) {
    auto data = std::make_shared<ClipData>();
    data->name = name;
    data->length = std::visit([](const auto& d) { return Duration(d); }, def);
    data->def = std::move(def);
    std::erase_if(renders, [&](const auto& entry) { return std::get<0>(entry.first) == name; });
    AudioClip clip(std::move(data));
    clips[std::move(name)] = clip;
    return clip;
}

std::shared_ptr<const PcmBuffer> ClipLibrary::Pcm(const AudioClip& clip, float pitch, int sampleRate) {
    if (!clip) {
        return nullptr;
    }
    const float variant = VariantPitch(pitch);
    const int rate = RenderRate(sampleRate);
    std::lock_guard lock(mutex);
    const RenderKey key{clip.Name(), variant, rate};
    if (auto it = renders.find(key); it != renders.end()) {
        return it->second;
    }
    const RenderKey baseKey{clip.Name(), 1.0f, rate};
    std::shared_ptr<const PcmBuffer> base;
    if (auto it = renders.find(baseKey); it != renders.end()) {
        base = it->second;
    } else {
        base = std::make_shared<const PcmBuffer>(
            std::visit([rate](const auto& def) { return Render(def, rate); }, clip.Data()->def));
        renders.emplace(baseKey, base);
    }
    if (variant == 1.0f) {
        return base;
    }
    auto made = std::make_shared<const PcmBuffer>(Resample(*base, variant));
    renders[key] = made;
    return made;
}

double ClipLibrary::VariantSeconds(const AudioClip& clip, float pitch, int sampleRate) {
    const int rate = RenderRate(sampleRate);
    const long long frames = std::llround(clip.LengthPrecise() * rate);
    if (frames <= 0) {
        return 0.0;
    }
    const float variant = VariantPitch(pitch);
    const long long played =
        variant == 1.0f ? frames
                        : std::max<long long>(1, std::llround(static_cast<double>(frames) / variant));
    return static_cast<double>(played) / rate;
}

std::size_t ClipLibrary::RenderedCount() const {
    std::lock_guard lock(mutex);
    return renders.size();
}

void ClipLibrary::DropRenders() {
    std::lock_guard lock(mutex);
    renders.clear();
}

} // namespace platform
