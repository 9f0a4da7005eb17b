#pragma once
// The run's one mixer: groups with volumes in decibels and the exposed parameters game code sets
// ("MasterVolume", "SoundVolume", "MusicVolume"). Built from assets/sounds/mixer.json; levels
// last for the run and are not stored. Any change is passed on at once to every playing voice.
#include "platform/sound/MixerModel.hpp"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

class AudioMixer {
public:
    explicit AudioMixer(MixerModel model = MixerModel::Default(), std::string name = "mixer");

    const std::string& Name() const { return name; }

    // An exposed parameter in dB; false (and nothing changes) for an unknown name or NaN. At or
    // below -80 dB a group is silent.
    bool SetFloat(std::string_view parameter, float db);
    bool GetFloat(std::string_view parameter, float& db) const;

    // The group of that name, or MixerModel::kNoGroup.
    MixerModel::GroupId FindGroup(std::string_view group) const { return model.FindGroup(group); }
    MixerModel::GroupId Root() const { return model.GroupCount() > 0 ? 0 : MixerModel::kNoGroup; }
    // The product of the linear gains from the group up to the root.
    float EffectiveGain(MixerModel::GroupId group) const { return model.EffectiveGain(group); }
    const MixerModel& Model() const { return model; }

    // Replaces groups and levels (the module loading mixer.json); counts as a change.
    void Replace(MixerModel replacement, std::string replacementName);
    // Called after every change of a level.
    void SetOnChange(std::function<void()> listener) { onChange = std::move(listener); }

private:
    void Changed();

    MixerModel model;
    std::string name;
    std::function<void()> onChange;
};

// A mixer group by name, as scene and data fields name it ("Music"). Empty routes to the root.
class AudioMixerGroup {
public:
    AudioMixerGroup() = default;
    explicit AudioMixerGroup(std::string name) : name(std::move(name)) {}

    const std::string& Name() const { return name; }
    bool Empty() const { return name.empty(); }
    friend bool operator==(const AudioMixerGroup&, const AudioMixerGroup&) = default;

private:
    std::string name;
};

// The run's mixer as a field of a component or data object ("mixer"); empty once the run is over.
class AudioMixerRef {
public:
    AudioMixerRef() = default;
    explicit AudioMixerRef(const std::shared_ptr<AudioMixer>& mixer) : mixer(mixer) {}

    AudioMixer* Get() const { return mixer.lock().get(); }
    explicit operator bool() const { return !mixer.expired(); }
    // Throws MissingReference when empty.
    AudioMixer& operator*() const;
    AudioMixer* operator->() const { return &**this; }

private:
    std::weak_ptr<AudioMixer> mixer;
};

// Read from scene data by AudioFieldCodecs.hpp (see AudioClip.hpp).
template <typename M, typename Enable> struct FieldCodec;
template <> struct FieldCodec<AudioMixerGroup, void>;
template <> struct FieldCodec<AudioMixerRef, void>;

} // namespace platform
