/*
 * Controls the volume of three mixer channels and creates the audio sources that play clips.
 * Instance loads the shared manager data and, on first use, restores the stored volumes; SetVolume
 * later changes the mixer and the preference together. The Play and PlayLoop overloads all go
 * through CreatePlaySource and differ in where the sound is placed and whether its object is
 * removed by itself. A source's output group decides whether it counts as music or as a sound
 * effect.
 */
#include "ui/AudioManager.hpp"

#include "platform/audio/AudioFieldCodecs.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/base/Log.hpp"
#include "platform/core/Register.hpp"
#include "platform/core/Resources.hpp"
#include "platform/core/RunContext.hpp"
#include "platform/core/Scene.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/storage/PrefStore.hpp"
#include "platform/storage/StoredValue.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace ellor {

namespace {

constexpr int kMinVolume = 0;
constexpr int kMaxVolume = 100;
// Volume 0 gets this fixed level rather than the bottom of the scale.
constexpr float kMutedDecibels = -100;

// The parameter is the name the mixer knows; the key is the name in the preference store.
struct ChannelNames {
    std::string_view parameter;
    std::string_view key;
};

// A channel's numeric value is its row here, and Start casts row numbers back to channels, so the
// order must follow AudioChannel.
constexpr std::array<ChannelNames, 3> kChannels{{
    {"MasterVolume", "MasterVolume"},
    {"SoundVolume", "SoundVolume"},
    {"MusicVolume", "MusicVolume"},
}};

// The channel's index, or -1 for a value that is none of the three.
int IndexOf(AudioManager::AudioChannel channel) {
    const int index = static_cast<int>(channel);
    return index >= 0 && index < static_cast<int>(kChannels.size()) ? index : -1;
}

platform::RunContext& Run() {
    return platform::RunContext::Current();
}

} // namespace

PLATFORM_REGISTER_RECORD(AudioManager, type) {
    type.Field("masterGroup", &AudioManager::masterGroup)
        .Field("masterMixer", &AudioManager::masterMixer)
        .Field("musicGroup", &AudioManager::musicGroup)
        .Field("soundGroup", &AudioManager::soundGroup)
        .Field("lowestDeciblesBeforeMute", &AudioManager::lowestDeciblesBeforeMute);
}

AudioManager& AudioManager::Instance() {
    AudioManager& manager = *Run().Assets().LoadData<AudioManager>("AudioManager");
    // The flag limits the restore to the first call; later calls return the manager with its
    // volumes as they are.
    if (!manager.started) {
        manager.started = true;
        manager.Start();
    }
    return manager;
}

// Maps a volume of 1 to 100 linearly onto the range from the lowest level up to 0 dB. With a
// lowest level of -80, volume 50 gives -80 + (16 * 50) / 20 = -40, and volume 100 gives 0.
float AudioManager::DecibelsFor(int volume, int lowestDecibles) {
    if (volume == 0) {
        return kMutedDecibels;
    }
    // Integer arithmetic: with -80, volume 1 adds 16 / 20 = 0 and stays at -80. The top is exactly
    // 0 when the lowest level is a multiple of 5.
    return static_cast<float>(lowestDecibles + ((-lowestDecibles / 5) * volume) / 20);
}

std::string_view AudioManager::ParameterOf(AudioChannel channel) {
    const int index = IndexOf(channel);
    return index < 0 ? std::string_view() : kChannels[static_cast<std::size_t>(index)].parameter;
}

std::string_view AudioManager::KeyOf(AudioChannel channel) {
    const int index = IndexOf(channel);
    return index < 0 ? std::string_view() : kChannels[static_cast<std::size_t>(index)].key;
}

// An unknown channel is ignored. Other values are clamped, so 120 is applied and stored as 100.
void AudioManager::SetVolume(AudioChannel channel, int volume) {
    const int index = IndexOf(channel);
    if (index < 0) {
        return;
    }
    volume = std::clamp(volume, kMinVolume, kMaxVolume);
    Apply(channel, volume);
    // Kept live in the store; it reaches the disk with the store's next flush (a save, quitting,
    // going to the background), so dragging a slider does not write the file on every step.
    Run().Prefs().SetInt(KeyOf(channel), volume);
}

int AudioManager::Volume(AudioChannel channel) const {
    const int index = IndexOf(channel);
    // An unknown channel reads as full volume.
    return index < 0 ? kMaxVolume : volumes[static_cast<std::size_t>(index)];
}

// Needs a valid channel, because the index is used without a check: SetVolume tests it first and
// Start passes only table rows. Nothing is stored here, so restoring does not write the
// preferences.
void AudioManager::Apply(AudioChannel channel, int volume) {
    volumes[static_cast<std::size_t>(IndexOf(channel))] = volume;
    masterMixer->SetFloat(ParameterOf(channel), DecibelsFor(volume, lowestDeciblesBeforeMute));
}

// Restores each channel on its own, so one bad entry does not keep the others from loading.
void AudioManager::Start() {
    platform::RunContext& run = Run();
    for (int index = 0; index < static_cast<int>(kChannels.size()); ++index) {
        const auto channel = static_cast<AudioChannel>(index);
        const std::string_view key = KeyOf(channel);
        const platform::StoredInt stored = platform::ReadStoredInt(run.Prefs(), key);
        // A volume that was never stored leaves the mixer at its own level.
        if (stored.kind == platform::StoredKind::Absent) {
            continue;
        }
        // Both ends are valid, so a stored 0 restores a muted channel, while 150 falls through to
        // the warning.
        if (stored.kind == platform::StoredKind::Value && stored.value >= kMinVolume &&
            stored.value <= kMaxVolume) {
            Apply(channel, stored.value);
            continue;
        }
        // A value the game never writes: the channel stays at full volume and the mixer's own
        // level; the stored value is left until the player sets this volume.
        const std::string shown = stored.kind == platform::StoredKind::Value ? std::to_string(stored.value)
                                                                             : std::string("not a number");
        run.log.Warning("audio: stored \"" + std::string(key) + "\" (" + shown +
                        ") is not a volume from 0 to 100; 100 is used");
    }
}

// Plays once at the emitter, as a sound effect. The object is destroyed after the clip's length,
// so the returned source must not be used beyond that.
platform::AudioSource& AudioManager::Play(const platform::AudioClip& clip, platform::SceneObject& emitter,
                                          float volume, float pitch) {
    platform::AudioSource& source =
        CreatePlaySource(clip, emitter.GetScene(), &emitter, {}, volume, pitch, false, false);
    emitter.GetScene().Destroy(source.Object(), clip.Length());
    return source;
}

platform::AudioSource& AudioManager::Play(const platform::AudioClip& clip, platform::Vec3 point, float volume,
                                          float pitch) {
    // A bare point belongs to no scene, so the active one is used.
    platform::Scene& scene = ActiveScene();
    platform::AudioSource& source =
        CreatePlaySource(clip, scene, nullptr, point, volume, pitch, false, false);
    scene.Destroy(source.Object(), clip.Length());
    return source;
}

// No destruction is scheduled for a loop: the caller has to stop or remove it through the returned
// source.
platform::AudioSource& AudioManager::PlayLoop(const platform::AudioClip& clip, platform::SceneObject& emitter,
                                              float volume, float pitch, bool music) {
    return CreatePlaySource(clip, emitter.GetScene(), &emitter, {}, volume, pitch, music, true);
}

platform::AudioSource& AudioManager::PlayLoop(const platform::AudioClip& clip, platform::Vec3 point,
                                              float volume, float pitch, bool music) {
    return CreatePlaySource(clip, ActiveScene(), nullptr, point, volume, pitch, music, true);
}

// Builds a new object with its own source for each sound, so overlapping sounds do not cut each
// other off.
platform::AudioSource& AudioManager::CreatePlaySource(const platform::AudioClip& clip, platform::Scene& scene,
                                                      platform::SceneObject* emitter, platform::Vec3 point,
                                                      float volume, float pitch, bool music, bool loop) {
    platform::SceneObject& object = scene.CreateObject("Audio: " + clip.Name(), emitter);
    // With an emitter the point is ignored, which is why those callers pass an empty one.
    object.transform.SetPosition(emitter ? emitter->transform.Position() : point);
    auto& source = object.AddComponent<platform::AudioSource>();
    source.clip = clip;
    source.volume = volume;
    source.pitch = pitch;
    source.loop = loop;
    // The group determines which volume setting affects this source.
    source.outputGroup = music ? musicGroup : soundGroup;
    // Comes last, so playback starts with the clip, loop and group already set.
    source.Play();
    return source;
}

// Throws when no scene is active, since there would be nowhere to create the sound's object.
platform::Scene& AudioManager::ActiveScene() {
    platform::Scene* scene = Run().Scenes().Active();
    if (!scene) {
        throw std::logic_error("AudioManager: no scene is active to play in");
    }
    return *scene;
}

} // namespace ellor
