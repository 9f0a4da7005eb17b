#include "platform/backend/sdl/SdlAudioDevice.hpp"

#include "platform/audio/AudioDevice.hpp"
#include "platform/audio/SilentAudioDevice.hpp"
#include "platform/core/RunContext.hpp"
#include "platform/sound/PcmBuffer.hpp"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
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

int MixVolume(float gain) {
    if (!(gain > 0)) {
        return 0;
    }
    // Gains above 1 (a group raised above 0 dB) are as loud as a channel gets.
    return std::clamp(static_cast<int>(std::lround(gain * MIX_MAX_VOLUME)), 0, MIX_MAX_VOLUME);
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
        if (!pcm || pcm->samples.empty()) {
            return;
        }
        // QuickLoad neither converts nor copies: the buffer is in the opened format and stays alive
        // with the voice. SDL_mixer only reads it.
        ChunkPtr chunk(
            Mix_QuickLoad_RAW(const_cast<Uint8*>(reinterpret_cast<const Uint8*>(pcm->samples.data())),
                              static_cast<Uint32>(pcm->Bytes())));
        if (!chunk) {
            context.log.WarningOnce("audio-chunk",
                                    std::string("audio: cannot make a chunk: ") + Mix_GetError());
            return;
        }
        Mix_VolumeChunk(chunk.get(), MixVolume(start.gain));
        const int channel = StartOnFreeChannel(chunk.get(), start.loop ? -1 : 0);
        if (channel < 0) {
            context.log.WarningOnce("audio-channels",
                                    "audio: every mixer channel is busy; a sound was dropped");
            return;
        }
        // A channel is only handed out once it has stopped: whatever voice had it has ended.
        if (VoiceId previous = owners[static_cast<std::size_t>(channel)]) {
            voices.erase(previous);
        }
        owners[static_cast<std::size_t>(channel)] = start.id;
        voices[start.id] = Voice{channel, std::move(chunk), start.pcm};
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
    }

private:
    struct Voice {
        int channel = -1;
        ChunkPtr chunk;
        std::shared_ptr<const PcmBuffer> pcm; // freed after the chunk (members go in reverse)
    };

    int StartOnFreeChannel(Mix_Chunk* chunk, int loops) {
        for (;;) {
            const int channel = Mix_PlayChannel(-1, chunk, loops);
            if (channel >= 0) {
                return channel;
            }
            const int count = static_cast<int>(owners.size());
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
