#include "platform/backend/sdl/SdlAudioDevice.hpp"

#include "platform/audio/AudioDevice.hpp"
#include "platform/audio/SilentAudioDevice.hpp"
#include "platform/core/RunContext.hpp"
#include "platform/sound/PcmBuffer.hpp"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <map>
#include <mutex>
#include <vector>

namespace platform {

namespace {

constexpr int kFirstChannels = 32;
constexpr int kMostChannels = 256;
constexpr int kChunkFrames = 1024;

// Mix_ChannelFinished runs on the audio thread (and inside Mix_HaltChannel on ours) and takes no
// user data: finished channels wait here until the main loop collects them. Never call a Mix_
// function while holding the lock: the mixer calls back with its own audio lock held.
struct FinishedChannels {
    std::mutex mutex;
    std::vector<int> channels;
    bool deviceOpen = false; // SDL_mixer has one device per process
};

FinishedChannels& Finished() {
    static FinishedChannels queue;
    return queue;
}

void SDLCALL OnChannelFinished(int channel) {
    FinishedChannels& queue = Finished();
    std::lock_guard lock(queue.mutex);
    queue.channels.push_back(channel);
}

struct ChunkFree {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};
using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkFree>;

// A loop started part-way through its buffer: its chunk begins at the first frame, and the mixer
// goes back to the chunk's start whenever a pass ends. This effect runs on the audio thread, inside
// the mixer's lock, as the chunk is first mixed, and points the chunk at the whole buffer, so every
// later pass plays all of it and the first pass runs seamlessly into the second.
struct LoopRewind {
    Mix_Chunk* chunk = nullptr;
    Uint8* whole = nullptr;
    Uint32 bytes = 0;
    std::atomic<bool> done{false};
};

void SDLCALL RewindLoop(int /*channel*/, void* /*stream*/, int /*length*/, void* data) {
    auto* rewind = static_cast<LoopRewind*>(data);
    if (!rewind->done.load(std::memory_order_relaxed)) {
        rewind->chunk->abuf = rewind->whole;
        rewind->chunk->alen = rewind->bytes;
        rewind->done.store(true, std::memory_order_release);
    }
}

int MixVolume(float gain) {
    if (!(gain > 0)) {
        return 0;
    }
    // Gains above 1 (a group raised above 0 dB) are as loud as a channel gets.
    return std::clamp(static_cast<int>(std::lround(gain * MIX_MAX_VOLUME)), 0, MIX_MAX_VOLUME);
}

// Balance, not a pan law: the middle keeps both sides at full volume, and moving off it turns the far
// side down to nothing at -1 or 1. Centred it takes the channel's panning effect off.
void SetChannelPan(int channel, float pan) {
    const float p = std::isfinite(pan) ? std::clamp(pan, -1.0f, 1.0f) : 0.0f;
    const auto side = [](float level) {
        return static_cast<Uint8>(std::lround(255 * std::min(1.0f, level)));
    };
    Mix_SetPanning(channel, side(1 - p), side(1 + p));
}

class SdlAudioDevice final : public AudioDevice {
public:
    SdlAudioDevice(RunContext& ctx, std::filesystem::path cacheDir)
        : context(ctx), cacheDir(std::move(cacheDir)), owners(kFirstChannels, 0) {
        Mix_AllocateChannels(kFirstChannels);
        Mix_Volume(-1, MIX_MAX_VOLUME);
        Mix_ChannelFinished(&OnChannelFinished);
    }

    ~SdlAudioDevice() override {
        Mix_ChannelFinished(nullptr);
        Mix_HaltChannel(-1);
        voices.clear(); // chunks go after their channels stopped; then the buffers
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        FinishedChannels& queue = Finished();
        std::lock_guard lock(queue.mutex);
        queue.channels.clear();
        queue.deviceOpen = false;
    }

    bool NeedsSamples() const override { return true; }
    bool IsSilent() const override { return false; }
    std::filesystem::path RenderCacheDir() const override { return cacheDir; }

    void Play(const VoiceStart& start) override {
        const PcmBuffer* pcm = start.pcm.get();
        if (!pcm || start.firstFrame >= pcm->Frames()) {
            return;
        }
        // QuickLoad neither converts nor copies: the buffer is in the opened format and stays alive
        // with the voice. SDL_mixer only reads it.
        auto* whole = const_cast<Uint8*>(reinterpret_cast<const Uint8*>(pcm->samples.data()));
        const std::size_t skipped = start.firstFrame * PcmBuffer::kChannels * sizeof(std::int16_t);
        ChunkPtr chunk(Mix_QuickLoad_RAW(whole + skipped, static_cast<Uint32>(pcm->Bytes() - skipped)));
        if (!chunk) {
            context.log.WarningOnce("audio-chunk",
                                    std::string("audio: cannot make a chunk: ") + Mix_GetError());
            return;
        }
        Mix_VolumeChunk(chunk.get(), MixVolume(start.gain));
        std::unique_ptr<LoopRewind> rewind;
        if (start.loop && skipped > 0) {
            rewind = std::make_unique<LoopRewind>();
            rewind->chunk = chunk.get();
            rewind->whole = whole;
            rewind->bytes = static_cast<Uint32>(pcm->Bytes());
        }
        const int channel = StartOnFreeChannel(chunk.get(), start.loop ? -1 : 0, rewind.get());
        if (channel < 0) {
            context.log.WarningOnce("audio-channels",
                                    "audio: every mixer channel is busy; a sound was dropped");
            return;
        }
        // A channel is only handed out once it has stopped: whatever voice had it has ended.
        if (VoiceId previous = owners[static_cast<std::size_t>(channel)]) {
            voices.erase(previous);
        }
        SetChannelPan(channel, start.pan); // also clears a balance left by the channel's last voice
        owners[static_cast<std::size_t>(channel)] = start.id;
        voices[start.id] = Voice{start.pcm, channel, std::move(chunk), std::move(rewind)};
    }

    void Stop(VoiceId id) override {
        auto it = voices.find(id);
        if (it == voices.end()) {
            return;
        }
        Mix_HaltChannel(it->second.channel);
        owners[static_cast<std::size_t>(it->second.channel)] = 0;
        voices.erase(it);
    }

    void SetGain(VoiceId id, float gain) override {
        if (auto it = voices.find(id); it != voices.end()) {
            Mix_VolumeChunk(it->second.chunk.get(), MixVolume(gain));
        }
    }

    void SetPan(VoiceId id, float pan) override {
        if (auto it = voices.find(id); it != voices.end()) {
            SetChannelPan(it->second.channel, pan);
        }
    }

    bool IsPlaying(VoiceId id) const override { return voices.contains(id); }

    void Update(float /*unscaledDelta*/) override {
        std::vector<int> finished;
        {
            FinishedChannels& queue = Finished();
            std::lock_guard lock(queue.mutex);
            finished.swap(queue.channels);
        }
        for (int channel : finished) {
            if (channel < 0 || channel >= static_cast<int>(owners.size())) {
                continue;
            }
            VoiceId& owner = owners[static_cast<std::size_t>(channel)];
            // A report may be stale (the channel was stopped, or has a newer voice): trust the
            // channel's state, not the report.
            if (owner && Mix_Playing(channel) == 0) {
                voices.erase(owner);
                owner = 0;
            }
        }
        // A rewound loop needs its effect no more: without effects the mixer copies nothing.
        for (auto& [id, voice] : voices) {
            if (voice.rewind && voice.rewind->done.load(std::memory_order_acquire)) {
                Mix_UnregisterEffect(voice.channel, &RewindLoop);
                voice.rewind.reset();
            }
        }
    }

private:
    // Members go in reverse: the rewind (its effect ended with the channel) goes before the chunk
    // it points at, and the buffer they read goes last.
    struct Voice {
        std::shared_ptr<const PcmBuffer> pcm;
        int channel = -1;
        ChunkPtr chunk;
        std::unique_ptr<LoopRewind> rewind;
    };

    // Plays the chunk on a channel that is not playing, growing the mixer when every one is; with
    // a rewind, its effect is on the channel before the chunk starts. -1 when none is left.
    int StartOnFreeChannel(Mix_Chunk* chunk, int loops, LoopRewind* rewind) {
        const int channel = FreeChannel();
        if (channel < 0) {
            return -1;
        }
        if (rewind && Mix_RegisterEffect(channel, &RewindLoop, nullptr, rewind) == 0) {
            return -1;
        }
        if (Mix_PlayChannel(channel, chunk, loops) < 0) {
            if (rewind) {
                Mix_UnregisterEffect(channel, &RewindLoop);
            }
            return -1;
        }
        return channel;
    }

    int FreeChannel() {
        for (;;) {
            const int count = static_cast<int>(owners.size());
            for (int c = 0; c < count; ++c) {
                if (Mix_Playing(c) == 0) {
                    return c;
                }
            }
            if (count >= kMostChannels) {
                return -1;
            }
            const int grown = std::min(count * 2, kMostChannels);
            Mix_AllocateChannels(grown);
            for (int c = count; c < grown; ++c) {
                Mix_Volume(c, MIX_MAX_VOLUME);
            }
            owners.resize(static_cast<std::size_t>(grown), 0);
        }
    }

    RunContext& context;
    std::filesystem::path cacheDir;
    std::vector<VoiceId> owners; // per channel, 0 = none of ours
    std::map<VoiceId, Voice> voices;
};

bool OpenMixer() {
    FinishedChannels& queue = Finished();
    {
        std::lock_guard lock(queue.mutex);
        if (queue.deviceOpen) {
            return false;
        }
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return false;
    }
    // No changes allowed: SDL converts to what the hardware wants, and our buffers stay valid.
    if (Mix_OpenAudioDevice(kDeviceSampleRate, AUDIO_S16SYS, PcmBuffer::kChannels, kChunkFrames, nullptr,
                            0) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    if (Mix_QuerySpec(&frequency, &format, &channels) == 0 || frequency != kDeviceSampleRate ||
        format != AUDIO_S16SYS || channels != PcmBuffer::kChannels) {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    std::lock_guard lock(queue.mutex);
    queue.channels.clear();
    queue.deviceOpen = true;
    return true;
}

} // namespace

std::unique_ptr<AudioDevice> MakeSdlAudioDevice(RunContext& context, bool silent,
                                                std::filesystem::path renderCacheDir) {
    if (!silent && OpenMixer()) {
        return std::make_unique<SdlAudioDevice>(context, std::move(renderCacheDir));
    }
    context.log.Info("audio: no device, running silent");
    return std::make_unique<SilentAudioDevice>();
}

} // namespace platform
