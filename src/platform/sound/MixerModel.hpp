#pragma once
// The mixer as data: a tree of groups, each with a volume in decibels, and named float parameters
// bound to group volumes ("MasterVolume" → the Master group). The audio backend reads
// EffectiveGain per group and recomputes channel volumes only when the change counter moves.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// At or below this level a group is silent.
inline constexpr float kSilentDb = -80.0f;
// The loudest a group may be set to.
inline constexpr float kMaxGroupDb = 20.0f;

// 10^(dB/20); 0 at or below kSilentDb.
float DecibelsToGain(float db);
// 20·log10(gain); kSilentDb for silence.
float GainToDecibels(float gain);

class MixerModel {
public:
    using GroupId = int;
    static constexpr GroupId kNoGroup = -1;

    // Master ⊃ {Sound, Music}, all at 0 dB, with MasterVolume, SoundVolume and MusicVolume exposed.
    static MixerModel Default();

    // The first group added is the root and has no parent; every later one needs an existing parent.
    // Returns kNoGroup for a duplicate name or a missing parent.
    GroupId AddGroup(std::string name, GroupId parent, float volumeDb = 0.0f);
    // Binds a parameter name to a group's volume; false for a taken name or an unknown group.
    bool ExposeParameter(std::string name, GroupId group);

    GroupId FindGroup(std::string_view name) const;
    const std::string& GroupName(GroupId group) const;
    GroupId Parent(GroupId group) const;
    int GroupCount() const { return static_cast<int>(groups.size()); }
    std::vector<std::string> ParameterNames() const;

    // Sets a bound group's volume in dB (kept at or below kMaxGroupDb). False, and nothing
    // changes, for an unknown name or a value that is not a number.
    bool SetFloat(std::string_view name, float db);
    bool GetFloat(std::string_view name, float& db) const;

    bool SetGroupVolume(GroupId group, float db);
    float GroupVolume(GroupId group) const;
    // The group's own linear gain.
    float Gain(GroupId group) const;
    // The product of the gains from the group up to the root; 0 for an unknown group.
    float EffectiveGain(GroupId group) const;
    float EffectiveGain(std::string_view groupName) const { return EffectiveGain(FindGroup(groupName)); }

    // Moves on every change of a volume (setting the value it already has is no change).
    std::uint64_t ChangeCount() const { return changes; }
    // Called after each change; returns an id for RemoveListener.
    int AddListener(std::function<void()> listener);
    void RemoveListener(int id);

private:
    struct Group {
        std::string name;
        GroupId parent = kNoGroup;
        float volumeDb = 0;
    };
    struct Parameter {
        std::string name;
        GroupId group = kNoGroup;
    };
    struct Listener {
        int id = 0;
        std::function<void()> call;
    };

    bool Valid(GroupId group) const { return group >= 0 && group < GroupCount(); }
    const Parameter* FindParameter(std::string_view name) const;
    void Changed();

    std::vector<Group> groups;
    std::vector<Parameter> parameters;
    std::vector<Listener> listeners;
    std::uint64_t changes = 0;
    int nextListenerId = 1;
};

} // namespace platform
