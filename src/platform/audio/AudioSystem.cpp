/*
 * Keeps the table of live voices and moves them between the sources, the mixer, the clip library
 * and the device. Start enters a voice, either already on the device or waiting for music samples.
 * Update then applies source fields, starts waiting voices, advances the device and drops what has
 * ended, in that order. A voice's gain is its source level times its group's gain, recomputed when
 * either changes. Voice ids only count up, so an id left in a source after its voice ended never
 * matches a newer voice.
 */
#include "platform/audio/AudioSystem.hpp"

#include "platform/audio/AudioSource.hpp"
#include "platform/audio/LateStart.hpp"
#include "platform/audio/RecordingAudioDevice.hpp"
#include "platform/base/Log.hpp"
#include "platform/core/LoadContext.hpp"
#include "platform/core/Resources.hpp"
#include "platform/core/RunContext.hpp"
#include "platform/sound/PcmBuffer.hpp"
#include "platform/sound/SoundLoader.hpp"

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace platform {

namespace {
constexpr const char* kMixerFile = "sounds/mixer.json";
}

AudioSystem::AudioSystem()
    : device(std::make_unique<RecordingAudioDevice>()), mixer(std::make_shared<AudioMixer>()) {
    mixer->SetOnChange([this] { ApplyGains(); });
}

AudioSystem::~AudioSystem() {
    // The mixer is shared and another holder may keep it alive, so the listener capturing this
    // system must be removed.
    mixer->SetOnChange(nullptr);
}

// Null installs a recorder, so there is always a device. Voices are stopped on the old device
// before it is destroyed, and waiting ones are dropped too; sources still holding their ids simply
// see them as not playing.
void AudioSystem::SetDevice(std::unique_ptr<AudioDevice> replacement) {
    if (!replacement) {
        replacement = std::make_unique<RecordingAudioDevice>();
    }
    const int oldRate = device->SampleRate();
    for (const auto& [id, voice] : voices) {
        device->Stop(id);
    }
    voices.clear();
    device = std::move(replacement);
    // Rendered samples fit one sample rate, so they are kept only if the new device runs at the
    // same one.
    if (device->SampleRate() != oldRate) {
        clips.DropRenders();
    }
    clips.SetDiskCache(device->RenderCacheDir());
}

void AudioSystem::LoadMixer(Resources& assets, Log& log) {
    std::error_code error;
    // With the error code argument a failed check does not throw; it counts as no file, and the
    // current mixer stays.
    if (!std::filesystem::exists(assets.Resolve(kMixerFile), error)) {
        return;
    }
    try {
        const auto json = assets.ReadJson(kMixerFile);
        auto loaded = platform::LoadMixer(*json, kMixerFile);
        for (const std::string& warning : loaded.report.warnings) {
            log.Warning(warning);
        }
        if (!loaded.value) {
            for (const std::string& e : loaded.report.errors) {
                log.Error(e);
            }
            log.Error(std::string(kMixerFile) + ": refused, the default mixer is used");
            return;
        }
        // The contents are replaced inside the existing mixer object, so references to it and its
        // change listener stay valid, and live voices get their new gains at once.
        mixer->Replace(std::move(*loaded.value), "mixer");
    } catch (const LoadError& e) {
        log.Error(std::string(e.what()) + "; the default mixer is used");
    }
}

void AudioSystem::Prepare(const AudioClip& clip, float pitch) {
    if (clip && device->NeedsSamples()) {
        clips.Request(clip, pitch, device->SampleRate());
    }
}

void AudioSystem::Track(AudioSource& source) {
    sources.emplace_back(source);
}

// For example, a source level of 0.5 through a group with an effective gain of 0.5 gives 0.25.
float AudioSystem::GainOf(const LiveVoice& voice) const {
    return voice.level * mixer->EffectiveGain(voice.group);
}

// Takes one of three paths. A device without samples gets only the length; an effect, or music
// already rendered, goes to the device with its samples; music still rendering becomes a waiting
// voice. An id is returned even when nothing plays, and IsPlaying then answers false for it.
VoiceId AudioSystem::Start(const VoiceRequest& request) {
    VoiceStart start;
    start.id = ++lastVoice;
    start.loop = request.loop;
    start.source = request.source;
    start.clip = request.clip.Name();
    start.pitch = VariantPitch(request.pitch);
    LiveVoice live;
    live.level = request.level;
    live.group = request.group;
    live.gain = GainOf(live);
    live.pan = request.pan;
    start.gain = live.gain;
    start.pan = live.pan;
    if (device->NeedsSamples()) {
        bool finished = true;
        start.pcm = clips.TryPcm(request.clip, request.pitch, device->SampleRate(), &finished);
        // Effects block here until rendered, so they start in the frame that asked for them; music
        // could take too long for that.
        if (!finished && !request.clip.IsMusic()) {
            start.pcm = clips.Pcm(request.clip, request.pitch, device->SampleRate()); // a short wait
        }
        if (!finished && request.clip.IsMusic()) {
            start.seconds = ClipLibrary::VariantSeconds(request.clip, request.pitch, device->SampleRate());
            // Copied first, because start is moved into the waiting voice before the id is used as
            // its key.
            const VoiceId id = start.id;
            if (start.seconds > 0) {
                live.waiting = true;
                live.clip = request.clip;
                live.pitch = request.pitch;
                live.start = std::move(start);
                voices[id] = std::move(live);
            }
            return id; // no length: finished at once
        }
        start.seconds = start.pcm ? start.pcm->Seconds() : 0.0;
    } else {
        start.seconds = ClipLibrary::VariantSeconds(request.clip, request.pitch, device->SampleRate());
    }
    device->Play(start);
    // A voice the device did not take up is not entered, so the table holds only voices that are
    // playing or waiting.
    if (device->IsPlaying(start.id)) {
        voices[start.id] = live;
    }
    return start.id;
}

void AudioSystem::Stop(VoiceId voice) {
    if (voices.erase(voice) > 0) {
        device->Stop(voice);
    }
}

void AudioSystem::Release(VoiceId voice) {
    if (auto it = voices.find(voice); it != voices.end()) {
        it->second.released = true;
    }
}

bool AudioSystem::IsPlaying(VoiceId voice) const {
    auto it = voices.find(voice);
    return it != voices.end() && (it->second.waiting || device->IsPlaying(voice));
}

std::size_t AudioSystem::WaitingCount() const {
    return static_cast<std::size_t>(
        std::count_if(voices.begin(), voices.end(), [](const auto& entry) { return entry.second.waiting; }));
}

void AudioSystem::StartWaiting(double delta) {
    for (auto it = voices.begin(); it != voices.end();) {
        LiveVoice& live = it->second;
        if (!live.waiting) {
            ++it;
            continue;
        }
        // Timed like a silent device's voice until its samples arrive.
        if (live.fresh) {
            // The update after Play carries a delta from before the voice existed, so it is not
            // counted. With updates of 0.02 s, elapsed is 0 after the first and 0.02 after the
            // second.
            live.fresh = false;
        } else {
            live.elapsed += delta;
        }
        // Loops are exempt: they have no end and wait however long the render takes.
        if (!live.start.loop && live.elapsed >= live.start.seconds) {
            it = voices.erase(it); // over before it could be heard
            continue;
        }
        bool finished = false;
        const auto pcm = clips.TryPcm(live.clip, live.pitch, device->SampleRate(), &finished);
        if (!pcm) {
            it = finished ? voices.erase(it) : std::next(it); // a failed render is never heard
            continue;
        }
        // This frame's delta is already in the offset: the device skips it for a voice started
        // since its last update. The buffer goes over as it is, shared: no copy on the main loop.
        const std::optional<std::size_t> firstFrame = LateStartFrame(*pcm, live.elapsed, live.start.loop);
        if (!firstFrame) {
            it = voices.erase(it);
            continue;
        }
        VoiceStart start = std::move(live.start);
        start.pcm = pcm;
        start.firstFrame = *firstFrame;
        // The length left from the starting frame; a loop keeps its full length, as it comes round
        // again. With 48000 frames at 48000 Hz and a first frame of 12000, a one-shot has 0.75 s
        // left and a loop 1 s.
        const std::size_t frames = pcm->Frames() - (start.loop ? 0 : *firstFrame);
        start.seconds = pcm->sampleRate > 0 ? static_cast<double>(frames) / pcm->sampleRate : 0.0;
        // Level and pan may have changed during the wait, so the live values replace those stored
        // at Play.
        start.gain = live.gain;
        start.pan = live.pan;
        live.waiting = false;
        live.clip = {};
        device->Play(start);
        if (device->IsPlaying(start.id)) {
            ++it;
        } else {
            it = voices.erase(it);
        }
    }
}

void AudioSystem::SetLevel(VoiceId voice, float level, MixerModel::GroupId group) {
    auto it = voices.find(voice);
    if (it == voices.end()) {
        return;
    }
    LiveVoice& live = it->second;
    live.level = level;
    // Stored even if the gain comes out the same, so a later mixer change is worked out from the
    // right group.
    live.group = group;
    const float gain = GainOf(live);
    if (gain != live.gain) {
        live.gain = gain;
        device->SetGain(voice, gain);
    }
}

void AudioSystem::SetPan(VoiceId voice, float pan) {
    auto it = voices.find(voice);
    if (it == voices.end() || it->second.pan == pan) {
        return;
    }
    it->second.pan = pan;
    if (!it->second.waiting) {
        device->SetPan(voice, pan);
    }
}

void AudioSystem::Note(SourceId source, std::string_view sourceName, const SourceEvent& event) {
    device->OnSourceEvent(source, sourceName, event);
}

// Called by the mixer from within SetFloat or Replace, so a level change is heard without waiting
// for Update. Voices whose gain stays the same cause no device call.
void AudioSystem::ApplyGains() {
    for (auto& [id, live] : voices) {
        const float gain = GainOf(live);
        if (gain != live.gain) {
            live.gain = gain;
            device->SetGain(id, gain);
        }
    }
}

// The order matters. Fields go first so this frame's levels and pans are used, waiting voices
// start before the device advances, and ended voices leave the table before idle music is looked
// for.
void AudioSystem::Update(float unscaledDelta) {
    std::erase_if(sources, [](const Ref<AudioSource>& s) { return !s; });
    // Index loop: applying a source's fields never adds sources, but stay safe if it does.
    for (std::size_t i = 0; i < sources.size(); ++i) {
        if (AudioSource* source = sources[i].Get()) {
            source->ApplyFields();
        }
    }
    // A negative, NaN or infinite delta counts as 0, because one NaN added to a voice's elapsed
    // time would stay there for good.
    StartWaiting(std::isfinite(unscaledDelta) && unscaledDelta > 0 ? unscaledDelta : 0.0);
    device->Update(unscaledDelta);
    std::erase_if(voices, [this](const auto& entry) {
        // Waiting voices are unknown to the device, so without the first test they would be
        // dropped here before being heard.
        return !entry.second.waiting && !device->IsPlaying(entry.first);
    });
    ReleaseIdleMusic();
}

// Waiting voices hold no samples yet, so their clip names are passed along to keep their music
// from being taken as idle.
void AudioSystem::ReleaseIdleMusic() {
    std::vector<std::string> wanted;
    for (const auto& [id, live] : voices) {
        if (live.waiting) {
            wanted.push_back(live.clip.Name());
        }
    }
    clips.ReleaseIdleMusic(wanted);
}

// Ends only voices whose source has let go of them; those still owned by a source play on.
void AudioSystem::StopReleased() {
    for (auto it = voices.begin(); it != voices.end();) {
        if (it->second.released) {
            device->Stop(it->first);
            it = voices.erase(it);
        } else {
            ++it;
        }
    }
}

AudioSystem& Audio(RunContext& context) {
    return context.Static<AudioSystem>();
}

AudioMixer& Mixer(RunContext& context) {
    return Audio(context).Mixer();
}

AudioClip LoadClip(RunContext& context, std::string_view name) {
    return Audio(context).Clips().Get(name, context.Assets(), &context.log);
}

// The pointer is borrowed from the system and is no longer valid once SetDevice installs another
// device.
RecordingAudioDevice* Recorder(RunContext& context) {
    return dynamic_cast<RecordingAudioDevice*>(&Audio(context).Device());
}

} // namespace platform
