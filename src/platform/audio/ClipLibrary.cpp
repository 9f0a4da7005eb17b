/*
 * Turns clip names into shared definitions and definitions into PCM buffers rendered on background
 * threads. Get and Define end in Store, which registers the clip; Request, TryPcm and Pcm go
 * through Started, which finds or launches the render for a name, pitch and rate, and Make does
 * the work on its own thread. One mutex guards the clip and render maps, while render threads
 * touch only their Job and the Shared block. Where both locks are needed, the library mutex is
 * taken before the gate mutex.
 */
#include "platform/audio/ClipLibrary.hpp"

#include "platform/audio/PcmDiskCache.hpp"
#include "platform/base/Log.hpp"
#include "platform/core/LoadContext.hpp"
#include "platform/core/Resources.hpp"
#include "platform/sound/Resample.hpp"
#include "platform/sound/Sequencer.hpp"
#include "platform/sound/SoundLoader.hpp"
#include "platform/sound/Synth.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <exception>
#include <nlohmann/json.hpp>

namespace platform {

namespace {

// The rates the synthesiser renders at; the same clamp it applies.
int RenderRate(int sampleRate) {
    // Applied before the render key is built, so requests at 4000 and 8000 Hz share the entry for
    // 8000.
    return std::clamp(sampleRate, 8000, 192000);
}

template <typename Def> std::variant<SoundDef, MusicDef> Checked(Loaded<Def> loaded, Log* log) {
    if (log) {
        // Logged before the errors are looked at, so warnings show up even when the definition is
        // refused.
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
    // Written as !(pitch > 0) so that NaN, which fails every ordered comparison, also becomes 1;
    // infinity does too. A pitch of 20 becomes 8, and 0.01 becomes 0.125.
    if (!(pitch > 0) || !std::isfinite(pitch)) {
        return 1.0f;
    }
    return std::clamp(pitch, 0.125f, 8.0f);
}

AudioClip ClipLibrary::Get(std::string_view name, Resources& assets, Log* log) {
    {
        std::lock_guard lock(mutex);
        // Looked up before the name is checked as a path, so clips defined in memory may have
        // names that the check below refuses.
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
    // Read and parsed without the mutex, so a slow load does not hold up other callers; the price
    // is that two threads may load the same clip.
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
    // Hashes the parsed JSON written out again, not the file's bytes, so changing only the
    // whitespace keeps the cached renders valid.
    const std::uint64_t hash = ClipContentHash(json->dump());
    std::lock_guard lock(mutex);
    if (auto it = clips.find(name); it != clips.end()) {
        return it->second; // loaded meanwhile by another thread
    }
    return Store(std::string(name), std::move(def), hash);
}

AudioClip ClipLibrary::Define(std::string name, SoundDef def) {
    std::lock_guard lock(mutex);
    return Store(std::move(name), std::move(def), 0);
}

AudioClip ClipLibrary::Define(std::string name, MusicDef def) {
    std::lock_guard lock(mutex);
    return Store(std::move(name), std::move(def), 0);
}

// Called with the mutex held. Builds fresh ClipData rather than changing the old one, so clips
// already handed out and renders under way keep the definition they started with.
AudioClip ClipLibrary::Store(std::string name, std::variant<SoundDef, MusicDef> def,
                             std::uint64_t contentHash) {
    auto data = std::make_shared<ClipData>();
    data->name = name;
    data->length = std::visit([](const auto& d) { return Duration(d); }, def);
    data->def = std::move(def);
    data->contentHash = contentHash;
    // Renders of this name at every pitch and rate belong to the old definition. Erasing the last
    // future of an async render blocks until it ends; that wait happens under the mutex and cannot
    // deadlock on it, because Make never takes it.
    std::erase_if(renders, [&](const auto& entry) {
        if (std::get<0>(entry.first) != name) {
            return false;
        }
        Want(entry.second); // a held render would never end, and its future waits for it
        return true;
    });
    AudioClip clip(std::move(data));
    clips[std::move(name)] = clip;
    return clip;
}

// What the library shares with its render threads: counters, and the gate of held renders.
struct ClipLibrary::Shared {
    std::mutex gateMutex;
    std::condition_variable gate;
    bool held = false; // guarded by gateMutex
    // A music piece renders through float buffers of its whole length (tens of MB for a minute);
    // one at a time keeps a cold start's peak to one piece instead of every piece requested.
    std::mutex musicRender;
    std::atomic<int> synthesised{0};
    std::atomic<int> resampled{0};
    std::atomic<int> fromDisk{0};
    std::atomic<int> stored{0};
    std::atomic<int> rejected{0};
};

// Everything a render thread needs, copied or shared: it never touches the library.
struct ClipLibrary::Job {
    AudioClip clip; // shares the definition with the library
    float variant = 1;
    int rate = 0;
    PendingPcm base; // for a pitch variant: the base render it is made from
    std::filesystem::path cacheFile;
    std::shared_ptr<Shared> shared;
    std::shared_ptr<std::atomic<bool>> wanted;
};

ClipLibrary::ClipLibrary() : shared(std::make_shared<Shared>()) {}

ClipLibrary::~ClipLibrary() {
    HoldRenders(false);
    WaitForRenders();
}

void ClipLibrary::HoldRenders(bool hold) {
    {
        // The flag changes under gateMutex so that a render thread between testing it and going to
        // sleep cannot miss the notification.
        std::lock_guard gateLock(shared->gateMutex);
        shared->held = hold;
    }
    shared->gate.notify_all();
}

void ClipLibrary::Want(const Entry& entry) {
    {
        std::lock_guard gateLock(shared->gateMutex);
        entry.wanted->store(true);
        // A variant blocks on its base, so waking the variant alone would leave it waiting for a
        // base still held at the gate.
        if (entry.baseWanted) {
            entry.baseWanted->store(true);
        }
    }
    shared->gate.notify_all();
}

void ClipLibrary::SetDiskCache(std::filesystem::path dir) {
    std::lock_guard lock(mutex);
    cacheDir = std::move(dir);
}

std::shared_ptr<const PcmBuffer> ClipLibrary::Make(const Job& job) {
    {
        std::unique_lock gateLock(job.shared->gateMutex);
        job.shared->gate.wait(gateLock, [&job] { return !job.shared->held || job.wanted->load(); });
    }
    try {
        if (!job.cacheFile.empty()) {
            std::error_code ec;
            if (std::filesystem::exists(job.cacheFile, ec)) {
                if (auto cached = ReadCachedPcm(job.cacheFile, job.rate)) {
                    job.shared->fromDisk.fetch_add(1);
                    return std::make_shared<const PcmBuffer>(std::move(*cached));
                }
                job.shared->rejected.fetch_add(1);
            }
        }
        std::shared_ptr<const PcmBuffer> made;
        // An exact comparison is enough: the value comes from VariantPitch, so 1.0 is the base and
        // even 1.001 is a resampled variant.
        if (job.variant == 1.0f) {
            const auto& def = job.clip.Data()->def;
            std::unique_lock<std::mutex> oneMusic;
            if (std::holds_alternative<MusicDef>(def)) {
                oneMusic = std::unique_lock(job.shared->musicRender);
            }
            made = std::make_shared<const PcmBuffer>(
                std::visit([&job](const auto& d) { return Render(d, job.rate); }, def));
            // Lets the next piece of music start before this one is written to disk.
            oneMusic = {};
            job.shared->synthesised.fetch_add(1);
        } else {
            // Blocks this render thread until the base is done; a base that failed makes the
            // variant fail too.
            const std::shared_ptr<const PcmBuffer> base = job.base.get();
            if (!base) {
                return nullptr;
            }
            made = std::make_shared<const PcmBuffer>(Resample(*base, job.variant));
            job.shared->resampled.fetch_add(1);
        }
        if (!job.cacheFile.empty() && WriteCachedPcm(job.cacheFile, *made)) {
            job.shared->stored.fetch_add(1);
        }
        return made;
    } catch (const std::exception&) {
        return nullptr; // out of memory or a broken stream: the voice reads as finished at once
    }
}

// Finds the render or launches it. A clip first asked for at pitch 2 and 48000 Hz adds two
// entries, (name, 1, 48000) and (name, 2, 48000), since the variant is made from the base.
ClipLibrary::Entry ClipLibrary::Started(const AudioClip& clip, float variant, int rate) {
    const RenderKey key{clip.Name(), variant, rate};
    if (auto it = renders.find(key); it != renders.end()) {
        return it->second;
    }
    Entry entry;
    entry.wanted = std::make_shared<std::atomic<bool>>(false);
    Job job;
    job.clip = clip;
    job.variant = variant;
    job.rate = rate;
    job.shared = shared;
    job.wanted = entry.wanted;
    if (variant != 1.0f) {
        // Recurses once at most, because the base has variant 1. The job keeps its own copy of the
        // base's future, so the base can leave the map without harming the variant.
        const Entry base = Started(clip, 1.0f, rate);
        job.base = base.pcm;
        entry.baseWanted = base.wanted;
    }
    if (!cacheDir.empty() && clip.Data()->contentHash != 0) {
        job.cacheFile = PcmCacheFile(cacheDir, clip.Data()->contentHash, rate, variant);
    }
    // launch::async forces a thread of its own: a deferred task would not run until someone
    // waited, and TryPcm's zero wait would never see it ready.
    entry.pcm = std::async(std::launch::async, [job = std::move(job)] { return Make(job); }).share();
    renders.emplace(key, entry);
    return entry;
}

void ClipLibrary::Request(const AudioClip& clip, float pitch, int sampleRate) {
    if (!clip) {
        return;
    }
    std::lock_guard lock(mutex);
    Started(clip, VariantPitch(pitch), RenderRate(sampleRate));
}

std::shared_ptr<const PcmBuffer> ClipLibrary::TryPcm(const AudioClip& clip, float pitch, int sampleRate,
                                                     bool* finished) {
    if (finished) {
        *finished = true;
    }
    if (!clip) {
        return nullptr;
    }
    PendingPcm pending;
    {
        std::lock_guard lock(mutex);
        pending = Started(clip, VariantPitch(pitch), RenderRate(sampleRate)).pcm;
    }
    if (pending.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        if (finished) {
            *finished = false;
        }
        return nullptr;
    }
    return pending.get();
}

std::shared_ptr<const PcmBuffer> ClipLibrary::Pcm(const AudioClip& clip, float pitch, int sampleRate) {
    if (!clip) {
        return nullptr;
    }
    PendingPcm pending;
    {
        std::lock_guard lock(mutex);
        const Entry entry = Started(clip, VariantPitch(pitch), RenderRate(sampleRate));
        // Marked as wanted before waiting, or get() would block for as long as renders are held.
        Want(entry);
        pending = entry.pcm;
    }
    return pending.get();
}

void ClipLibrary::WaitForRenders() {
    std::vector<PendingPcm> pending;
    {
        // Futures are copied out under the mutex and waited for after it is released, so other
        // threads can use the library meanwhile.
        std::lock_guard lock(mutex);
        for (const auto& [key, entry] : renders) {
            Want(entry);
            pending.push_back(entry.pcm);
        }
    }
    for (const PendingPcm& render : pending) {
        render.wait();
    }
}

double ClipLibrary::VariantSeconds(const AudioClip& clip, float pitch, int sampleRate) {
    const int rate = RenderRate(sampleRate);
    const long long frames = std::llround(clip.LengthPrecise() * rate);
    if (frames <= 0) {
        return 0.0;
    }
    const float variant = VariantPitch(pitch);
    // A 2 s clip at 48000 Hz is 96000 frames; pitch 2 leaves 48000, so 1.0 s. The max keeps a very
    // short clip at a high pitch from rounding down to no frames.
    const long long played =
        variant == 1.0f ? frames
                        : std::max<long long>(1, std::llround(static_cast<double>(frames) / variant));
    return static_cast<double>(played) / rate;
}

std::size_t ClipLibrary::ReleaseIdleMusic(const std::vector<std::string>& wanted) {
    std::lock_guard lock(mutex);
    return std::erase_if(renders, [&](const auto& entry) {
        const std::string& name = std::get<0>(entry.first);
        const auto clip = clips.find(name);
        if (clip == clips.end() || !clip->second.IsMusic() ||
            std::find(wanted.begin(), wanted.end(), name) != wanted.end() ||
            entry.second.pcm.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            return false;
        }
        // Bound by reference: a copy would raise use_count to 2 and nothing would ever be
        // released.
        const std::shared_ptr<const PcmBuffer>& pcm = entry.second.pcm.get();
        // A failed render stays failed: asking again would only fail again. The library's own
        // reference is the only one when no voice holds the buffer.
        return pcm && pcm.use_count() == 1;
    });
}

std::size_t ClipLibrary::RenderedCount() const {
    std::lock_guard lock(mutex);
    return renders.size();
}

RenderCounts ClipLibrary::Counts() const {
    RenderCounts counts;
    counts.synthesised = shared->synthesised.load();
    counts.resampled = shared->resampled.load();
    counts.fromDisk = shared->fromDisk.load();
    counts.stored = shared->stored.load();
    counts.rejected = shared->rejected.load();
    return counts;
}

void ClipLibrary::DropRenders() {
    std::map<RenderKey, Entry> dropped;
    {
        std::lock_guard lock(mutex);
        // Swapping empties the map at once, so new requests start fresh renders while the old ones
        // are finishing.
        dropped.swap(renders);
        for (const auto& [key, entry] : dropped) {
            Want(entry); // a held render would never end
        }
    }
    // Renders still running finish here, outside the lock.
}

} // namespace platform
