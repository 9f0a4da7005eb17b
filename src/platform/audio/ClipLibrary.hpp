#pragma once
// The run's clips: definitions loaded once per name, and their PCM rendered once per pitch
// variant and device rate, on first use or when a source that names them is created.
#include "platform/audio/AudioClip.hpp"
#include "platform/sound/MusicDef.hpp"
#include "platform/sound/PcmBuffer.hpp"
#include "platform/sound/SoundDef.hpp"

#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <tuple>
#include <variant>

namespace platform {

class Resources;
class Log;

struct ClipData {
    std::string name;
    std::variant<SoundDef, MusicDef> def;
    double length = 0;
};

// The pitch a variant is made at: a number that is not positive plays as 1, the rest is kept
// within what the resampler accepts (0.125 .. 8).
float VariantPitch(float pitch);

class ClipLibrary {
public:
    // The clip of that name: one defined in memory, or assets/sounds/<name>.json read through the
    // run's resources. Throws LoadError naming the file and field. Warnings go to the log.
    AudioClip Get(std::string_view name, Resources& assets, Log* log = nullptr);

    // Clips made in code (tests, generated content); a later definition of a name replaces it and
    // drops its renders.
    AudioClip Define(std::string name, SoundDef def);
    AudioClip Define(std::string name, MusicDef def);

    // The clip's samples at that pitch, rendered (and resampled) on first request.
    std::shared_ptr<const PcmBuffer> Pcm(const AudioClip& clip, float pitch, int sampleRate);
    // One pass of the pitch variant, in seconds, from the definition alone (as Pcm would be).
    static double VariantSeconds(const AudioClip& clip, float pitch, int sampleRate);

    // Buffers rendered so far (base renders and pitch variants).
    std::size_t RenderedCount() const;
    void DropRenders();

private:
    AudioClip Store(std::string name, std::variant<SoundDef, MusicDef> def);

    using RenderKey = std::tuple<std::string, float, int>;
    mutable std::mutex mutex;
    std::map<std::string, AudioClip, std::less<>> clips;
    std::map<RenderKey, std::shared_ptr<const PcmBuffer>> renders;
};

} // namespace platform
