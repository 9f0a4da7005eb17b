#include "platform/audio/AudioSystem.hpp"

#include "platform/audio/AudioSource.hpp"
#include "platform/audio/RecordingAudioDevice.hpp"
#include "platform/base/Log.hpp"
#include "platform/core/LoadContext.hpp"
#include "platform/core/Resources.hpp"
#include "platform/core/RunContext.hpp"
#include "platform/sound/PcmBuffer.hpp"
#include "platform/sound/SoundLoader.hpp"

#include <algorithm>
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
    mixer->SetOnChange(nullptr);
}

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
    if (device->SampleRate() != oldRate) {
        clips.DropRenders();
    }
}

void AudioSystem::LoadMixer(Resources& assets, Log& log) {
    std::error_code error;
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
        mixer->Replace(std::move(*loaded.value), "mixer");
    } catch (const LoadError& e) {
        log.Error(std::string(e.what()) + "; the default mixer is used");
    }
}

void AudioSystem::Prepare(const AudioClip& clip, float pitch) {
    if (clip && device->NeedsSamples()) {
        clips.Pcm(clip, pitch, device->SampleRate());
    }
}

void AudioSystem::Track(AudioSource& source) {
    sources.emplace_back(source);
}

float AudioSystem::GainOf(const LiveVoice& voice) const {
    return voice.level * mixer->EffectiveGain(voice.group);
}

VoiceId AudioSystem::Start(const VoiceRequest& request) {
    VoiceStart start;
    start.id = ++lastVoice;
    start.loop = request.loop;
    start.source = request.source;
    start.clip = request.clip.Name();
    start.pitch = VariantPitch(request.pitch);
    if (device->NeedsSamples()) {
        start.pcm = clips.Pcm(request.clip, request.pitch, device->SampleRate());
        start.seconds = start.pcm ? start.pcm->Seconds() : 0.0;
    } else {
        start.seconds = ClipLibrary::VariantSeconds(request.clip, request.pitch, device->SampleRate());
    }
    LiveVoice live;
    live.level = request.level;
    live.group = request.group;
    live.gain = GainOf(live);
    start.gain = live.gain;
    device->Play(start);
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
    return voices.contains(voice) && device->IsPlaying(voice);
}

void AudioSystem::SetLevel(VoiceId voice, float level, MixerModel::GroupId group) {
    auto it = voices.find(voice);
    if (it == voices.end()) {
        return;
    }
    LiveVoice& live = it->second;
    live.level = level;
    live.group = group;
    const float gain = GainOf(live);
    if (gain != live.gain) {
        live.gain = gain;
        device->SetGain(voice, gain);
    }
}

void AudioSystem::Note(SourceId source, std::string_view sourceName, const SourceEvent& event) {
    device->OnSourceEvent(source, sourceName, event);
}

void AudioSystem::ApplyGains() {
    for (auto& [id, live] : voices) {
        const float gain = GainOf(live);
        if (gain != live.gain) {
            live.gain = gain;
            device->SetGain(id, gain);
        }
    }
}

void AudioSystem::Update(float unscaledDelta) {
    std::erase_if(sources, [](const Ref<AudioSource>& s) { return !s; });
    // Index loop: applying a source's fields never adds sources, but stay safe if it does.
    for (std::size_t i = 0; i < sources.size(); ++i) {
        if (AudioSource* source = sources[i].Get()) {
            source->ApplyFields();
        }
    }
    device->Update(unscaledDelta);
    std::erase_if(voices, [this](const auto& entry) { return !device->IsPlaying(entry.first); });
}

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

RecordingAudioDevice* Recorder(RunContext& context) {
    return dynamic_cast<RecordingAudioDevice*>(&Audio(context).Device());
}

} // namespace platform
