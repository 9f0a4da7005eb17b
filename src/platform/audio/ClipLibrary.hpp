#pragma once
// The run's clips: definitions loaded once per name, and their PCM rendered once per pitch
// variant and device rate, on first use or when a source that names them is created. Renders run
// on background threads (the synthesiser is pure: it reads the definition and nothing else), and
// with a disk cache set, clips read from files are stored there and read back on the next start.
#include "platform/audio/AudioClip.hpp"
#include "platform/sound/MusicDef.hpp"
#include "platform/sound/PcmBuffer.hpp"
#include "platform/sound/SoundDef.hpp"

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <tuple>
#include <variant>
#include <vector>

namespace platform {

class Resources;
class Log;

struct ClipData {
    std::string name;
    std::variant<SoundDef, MusicDef> def;
    double length = 0;
    // Hash of the definition file's JSON; 0 for clips made in code (never cached on disk).
    std::uint64_t contentHash = 0;
};

// What the library's renders have done so far.
struct RenderCounts {
    int synthesised = 0; // base buffers rendered by the synthesiser
    int resampled = 0;   // pitch variants made from a base buffer
    int fromDisk = 0;    // buffers read back from the disk cache
    int stored = 0;      // buffers written to the disk cache
    int rejected = 0;    // cache files that could not be used (cut short, foreign), rendered again
};

// The pitch a variant is made at: a number that is not positive plays as 1, the rest is kept
// within what the resampler accepts (0.125 .. 8).
float VariantPitch(float pitch);

class ClipLibrary {
public:
    ClipLibrary();
    // Waits for the renders still running.
    ~ClipLibrary();
    ClipLibrary(const ClipLibrary&) = delete;
    ClipLibrary& operator=(const ClipLibrary&) = delete;

    // The folder for rendered clips (empty: none). Set before the first render; renders already
    // started keep the folder they started with.
    void SetDiskCache(std::filesystem::path dir);
    const std::filesystem::path& DiskCache() const { return cacheDir; }

    // The clip of that name: one defined in memory, or assets/sounds/<name>.json read through the
    // run's resources. Throws LoadError naming the file and field. Warnings go to the log.
    AudioClip Get(std::string_view name, Resources& assets, Log* log = nullptr);

    // Clips made in code (tests, generated content); a later definition of a name replaces it and
    // drops its renders.
    AudioClip Define(std::string name, SoundDef def);
    AudioClip Define(std::string name, MusicDef def);

    // Starts making the clip's samples at that pitch in the background, unless they are made or
    // being made.
    void Request(const AudioClip& clip, float pitch, int sampleRate);
    // The samples when they are ready, else nullptr (and the render is started). `finished`, when
    // given, tells a render that failed (true, with nullptr) from one still running.
    std::shared_ptr<const PcmBuffer> TryPcm(const AudioClip& clip, float pitch, int sampleRate,
                                            bool* finished = nullptr);
    // The samples, waiting for their render. nullptr for no clip or a render that failed.
    std::shared_ptr<const PcmBuffer> Pcm(const AudioClip& clip, float pitch, int sampleRate);
    // Blocks until every render started so far has finished (tests, loading screens).
    void WaitForRenders();
    // While held, renders started wait before they begin, except those that Pcm or WaitForRenders
    // wait for: tests use it to play a clip whose samples are not ready yet.
    void HoldRenders(bool hold);
    // One pass of the pitch variant, in seconds, from the definition alone (as Pcm would be).
    static double VariantSeconds(const AudioClip& clip, float pitch, int sampleRate);

    // Lets go of finished music buffers that nothing holds (no voice plays them) and that are not
    // among `wanted` (voices waiting for them). A piece of music is megabytes of samples: one that
    // is not playing comes back from the disk cache, or is rendered again, when it is next played.
    // Effects stay: they are small and must sound the moment they are played. Returns how many
    // buffers went.
    std::size_t ReleaseIdleMusic(const std::vector<std::string>& wanted = {});

    // Buffers made or being made (base renders and pitch variants).
    std::size_t RenderedCount() const;
    RenderCounts Counts() const;
    // Forgets every buffer (a device of another rate); renders still running are waited for.
    void DropRenders();

private:
    // Counters the render threads update; shared with them so they never reach into the library.
    struct Shared;
    struct Job;
    using PendingPcm = std::shared_future<std::shared_ptr<const PcmBuffer>>;
    using RenderKey = std::tuple<std::string, float, int>;
    struct Entry {
        PendingPcm pcm;
        // Set when someone waits for it: a held render then begins anyway.
        std::shared_ptr<std::atomic<bool>> wanted;
        std::shared_ptr<std::atomic<bool>> baseWanted; // a variant's base render, or null
    };

    AudioClip Store(std::string name, std::variant<SoundDef, MusicDef> def, std::uint64_t contentHash);
    // The render of that variant, started when there is none. Called with the lock held.
    Entry Started(const AudioClip& clip, float variant, int rate);
    // Lets the render begin even while renders are held (it is about to be waited for).
    void Want(const Entry& entry);
    // Runs on a render thread: reads the disk cache, else renders or resamples, then stores.
    static std::shared_ptr<const PcmBuffer> Make(const Job& job);

    std::shared_ptr<Shared> shared;
    std::filesystem::path cacheDir;
    mutable std::mutex mutex;
    std::map<std::string, AudioClip, std::less<>> clips;
    std::map<RenderKey, Entry> renders;
};

} // namespace platform
