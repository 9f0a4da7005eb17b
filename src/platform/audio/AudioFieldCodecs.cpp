/*
 * Turns JSON values from scene and data files into clips, mixer groups and mixer references. Names
 * are resolved against the audio of the run current on the calling thread, so a run must be
 * current while data loads. A value meaning none resets the output to its empty form, and a wrong
 * type or unknown name goes to the load context's Fail with a message naming what was expected.
 */
#include "platform/audio/AudioFieldCodecs.hpp"

#include "platform/audio/AudioSystem.hpp"
#include "platform/core/RunContext.hpp"

namespace platform {

namespace {

// Field readers get no run context of their own (data objects have no scene); the run being
// loaded is the current one on this thread.
AudioSystem& RunAudio() {
    return Audio(RunContext::Current());
}

// An empty string counts as none just as null does, so a clip or group field holding "" is reset
// instead of failing as an unknown name.
bool IsNone(const nlohmann::json& v) {
    return v.is_null() || (v.is_string() && v.get<std::string>().empty());
}

std::string GroupNames(const MixerModel& model) {
    std::string names;
    for (int g = 0; g < model.GroupCount(); ++g) {
        names += (names.empty() ? "" : ", ") + model.GroupName(g);
    }
    return names;
}

} // namespace

void FieldCodec<AudioClip>::Read(const nlohmann::json& v, AudioClip& out, LoadContext& ctx) {
    if (IsNone(v)) {
        out = AudioClip();
        return;
    }
    if (!v.is_string()) {
        ctx.Fail("expected a sound name (a file under assets/sounds), got " + JsonKind(v));
    }
    const std::string name = v.get<std::string>();
    try {
        RunContext& run = RunContext::Current();
        out = Audio(run).Clips().Get(name, ctx.Assets(), &run.log);
    } catch (const LoadError& e) {
        ctx.Fail("clip \"" + name + "\": " + e.what());
    }
}

void FieldCodec<AudioMixerGroup>::Read(const nlohmann::json& v, AudioMixerGroup& out, LoadContext& ctx) {
    if (IsNone(v)) {
        out = AudioMixerGroup();
        return;
    }
    if (!v.is_string()) {
        ctx.Fail("expected a mixer group name, got " + JsonKind(v));
    }
    const std::string name = v.get<std::string>();
    const AudioMixer& mixer = RunAudio().Mixer();
    // Checked here so a misspelt group stops the load; a name that goes missing later only makes
    // AudioSource::Group warn and fall back to the root.
    if (mixer.FindGroup(name) == MixerModel::kNoGroup) {
        ctx.Fail("no mixer group \"" + name + "\" (the mixer has " + GroupNames(mixer.Model()) + ")");
    }
    out = AudioMixerGroup(name);
}

void FieldCodec<AudioMixerRef>::Read(const nlohmann::json& v, AudioMixerRef& out, LoadContext& ctx) {
    // Only null means none here: an empty string is compared with the mixer's name like other
    // text.
    if (v.is_null()) {
        out = AudioMixerRef();
        return;
    }
    const auto& mixer = RunAudio().SharedMixer();
    // The type test must come first, since get<std::string>() throws on a value that is not a
    // string.
    if (!v.is_string() || v.get<std::string>() != mixer->Name()) {
        ctx.Fail("expected the mixer's name \"" + mixer->Name() + "\", got " + v.dump());
    }
    out = AudioMixerRef(mixer);
}

} // namespace platform
