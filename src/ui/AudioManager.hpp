#pragma once
// The one audio manager of the run, a shared data object ("AudioManager"): turns 0-100 volumes
// into decibel levels on the mixer's three exposed channels, keeps the volumes between runs, and
// plays clips on temporary sound objects.
//
// The volumes are stored under "MasterVolume", "SoundVolume" and "MusicVolume" (0-100) whenever
// they change and are applied once, when the manager starts (the game's start-up hook starts it).
// A channel never stored keeps the mixer's own level; its volume reads 100.
#include "platform/audio/AudioClip.hpp"
#include "platform/audio/AudioMixer.hpp"
#include "platform/base/Math.hpp"

#include <array>
#include <string_view>
#include <utility>

namespace platform {
class AudioSource;
class Scene;
class SceneObject;
} // namespace platform

namespace ellor {

class AudioManager {
public:
    enum class AudioChannel { Master = 0, Sound = 1, Music = 2 };

    // All set per asset.
    platform::AudioMixerGroup masterGroup;
    platform::AudioMixerRef masterMixer;
    platform::AudioMixerGroup musicGroup;
    platform::AudioMixerGroup soundGroup;
    int lowestDeciblesBeforeMute = -20;

    // The run's manager, started at its first use.
    static AudioManager& Instance();

    // Volume 0-100 (outside that, the nearest end) on the channel's mixer parameter, and stored.
    // Any other channel value does nothing.
    void SetVolume(AudioChannel channel, int volume);
    // The channel's volume as last set or restored; 100 for any other channel value.
    int Volume(AudioChannel channel) const;

    // 0 is -100 dB; otherwise lowest + (((-lowest) div 5) * volume) div 20, in whole numbers.
    static float DecibelsFor(int volume, int lowestDecibles);
    // The mixer parameter and the store key of a channel; empty for any other value.
    static std::string_view ParameterOf(AudioChannel channel);
    static std::string_view KeyOf(AudioChannel channel);

    // One-shots through the sound group, removed after the clip's length: at the emitter, as its
    // child, or at a point of the active scene.
    platform::AudioSource& Play(const platform::AudioClip& clip, platform::SceneObject& emitter,
                                float volume = 1, float pitch = 1);
    platform::AudioSource& Play(const platform::AudioClip& clip, platform::Vec3 point, float volume = 1,
                                float pitch = 1);
    // Loops through the music group (music) or the sound group, left for the caller to remove.
    platform::AudioSource& PlayLoop(const platform::AudioClip& clip, platform::SceneObject& emitter,
                                    float volume, float pitch, bool music);
    platform::AudioSource& PlayLoop(const platform::AudioClip& clip, platform::Vec3 point, float volume,
                                    float pitch, bool music);

private:
    // Reads the stored volumes and applies them to the mixer.
    void Start();
    void Apply(AudioChannel channel, int volume);
    // A new object "Audio: <clip>" at the emitter (as its child) or the point, playing the clip
    // through the music or the sound group.
    platform::AudioSource& CreatePlaySource(const platform::AudioClip& clip, platform::Scene& scene,
                                            platform::SceneObject* emitter, platform::Vec3 point,
                                            float volume, float pitch, bool music, bool loop);
    static platform::Scene& ActiveScene();

    std::array<int, 3> volumes{100, 100, 100};
    bool started = false;
};

} // namespace ellor

namespace platform {
template <typename E> struct EnumNames;
template <> struct EnumNames<ellor::AudioManager::AudioChannel> {
    using C = ellor::AudioManager::AudioChannel;
    static constexpr std::pair<C, const char*> names[] = {
        {C::Master, "Master"}, {C::Sound, "Sound"}, {C::Music, "Music"}};
};
} // namespace platform
