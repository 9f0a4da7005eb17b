/*
 * Keeps a tree of volume groups in a flat vector, where a group's id is its index and a parent's
 * index is lower than its child's. Parameters are names that lead to a group, so SetFloat and
 * GetFloat end in the group's own volume. Volumes are stored in decibels and turned into gains
 * when asked for. A volume that really changes raises the change count and calls the listeners.
 */
#include "platform/sound/MixerModel.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

float DecibelsToGain(float db) {
    // At or below the silence level the gain is exactly 0 rather than a tiny number, and NaN is
    // silent too. Above it, -20 dB gives 0.1.
    if (!(db > kSilentDb)) {
        return 0.0f;
    }
    return std::pow(10.0f, db / 20.0f);
}

float GainToDecibels(float gain) {
    // Zero, negative and NaN gains have no usable logarithm and count as silence.
    if (!(gain > 0)) {
        return kSilentDb;
    }
    return std::max(kSilentDb, 20.0f * std::log10(gain));
}

MixerModel MixerModel::Default() {
    MixerModel mixer;
    const GroupId master = mixer.AddGroup("Master", kNoGroup);
    mixer.ExposeParameter("MasterVolume", master);
    mixer.ExposeParameter("SoundVolume", mixer.AddGroup("Sound", master));
    mixer.ExposeParameter("MusicVolume", mixer.AddGroup("Music", master));
    return mixer;
}

MixerModel::GroupId MixerModel::AddGroup(std::string name, GroupId parent, float volumeDb) {
    if (name.empty() || FindGroup(name) != kNoGroup) {
        return kNoGroup;
    }
    // The first group must come without a parent and each later one needs a parent that already
    // exists. This keeps the tree to one root and makes the walk in EffectiveGain end.
    if (groups.empty() ? parent != kNoGroup : !Valid(parent)) {
        return kNoGroup;
    }
    // NaN and both infinities become 0 dB, unlike in SetGroupVolume, which refuses NaN and stores
    // minus infinity.
    if (!std::isfinite(volumeDb)) {
        volumeDb = 0;
    }
    groups.push_back({std::move(name), parent, std::min(volumeDb, kMaxGroupDb)});
    return GroupCount() - 1;
}

bool MixerModel::ExposeParameter(std::string name, GroupId group) {
    // A name already in use keeps its first group; the second call changes nothing.
    if (name.empty() || !Valid(group) || FindParameter(name) != nullptr) {
        return false;
    }
    parameters.push_back({std::move(name), group});
    return true;
}

MixerModel::GroupId MixerModel::FindGroup(std::string_view name) const {
    for (std::size_t i = 0; i < groups.size(); ++i) {
        if (groups[i].name == name) {
            return static_cast<GroupId>(i);
        }
    }
    return kNoGroup;
}

const std::string& MixerModel::GroupName(GroupId group) const {
    // A static string, so the returned reference stays valid when there is no such group.
    static const std::string none;
    return Valid(group) ? groups[static_cast<std::size_t>(group)].name : none;
}

MixerModel::GroupId MixerModel::Parent(GroupId group) const {
    return Valid(group) ? groups[static_cast<std::size_t>(group)].parent : kNoGroup;
}

std::vector<std::string> MixerModel::ParameterNames() const {
    std::vector<std::string> names;
    for (const Parameter& p : parameters) {
        names.push_back(p.name);
    }
    return names;
}

// The pointer leads into the vector, so a later ExposeParameter may invalidate it.
const MixerModel::Parameter* MixerModel::FindParameter(std::string_view name) const {
    for (const Parameter& p : parameters) {
        if (p.name == name) {
            return &p;
        }
    }
    return nullptr;
}

bool MixerModel::SetFloat(std::string_view name, float db) {
    const Parameter* p = FindParameter(name);
    return p != nullptr && SetGroupVolume(p->group, db);
}

// An unknown name leaves db untouched.
bool MixerModel::GetFloat(std::string_view name, float& db) const {
    const Parameter* p = FindParameter(name);
    if (p == nullptr) {
        return false;
    }
    db = GroupVolume(p->group);
    return true;
}

bool MixerModel::SetGroupVolume(GroupId group, float db) {
    if (!Valid(group) || std::isnan(db)) {
        return false;
    }
    db = std::min(db, kMaxGroupDb);
    float& stored = groups[static_cast<std::size_t>(group)].volumeDb;
    // Setting the same volume again succeeds without calling the listeners. The comparison uses
    // the capped value, so raising a group already at the maximum is no change either.
    if (stored != db) {
        stored = db;
        Changed();
    }
    return true;
}

float MixerModel::GroupVolume(GroupId group) const {
    return Valid(group) ? groups[static_cast<std::size_t>(group)].volumeDb : kSilentDb;
}

float MixerModel::Gain(GroupId group) const {
    return Valid(group) ? DecibelsToGain(GroupVolume(group)) : 0.0f;
}

float MixerModel::EffectiveGain(GroupId group) const {
    if (!Valid(group)) {
        return 0.0f;
    }
    float gain = 1.0f;
    // Parents always come before their children, so this walk ends at the root.
    for (GroupId g = group; g != kNoGroup; g = Parent(g)) {
        // Gains multiply where decibels would add: a group at -20 dB under a root at -20 dB gives
        // 0.1 * 0.1 = 0.01, or -40 dB.
        gain *= Gain(g);
    }
    return gain;
}

int MixerModel::AddListener(std::function<void()> listener) {
    // Ids count upwards and are not handed out again after a removal, so an old id cannot remove a
    // newer listener.
    const int id = nextListenerId++;
    listeners.push_back({id, std::move(listener)});
    return id;
}

void MixerModel::RemoveListener(int id) {
    std::erase_if(listeners, [id](const Listener& l) { return l.id == id; });
}

void MixerModel::Changed() {
    // Counted before the calls, so listeners already see the new number.
    ++changes;
    // A copy, so a listener may add or remove listeners while being called.
    const std::vector<Listener> current = listeners;
    // A listener removed during this round is still called in it, and one added waits for the next
    // change.
    for (const Listener& l : current) {
        if (l.call) {
            l.call();
        }
    }
}

} // namespace platform
