#pragma once
// Reading audio fields from scene and data files. Include only from .cpp files (it pulls in the
// full JSON library through FieldCodec.hpp).
//   clip:        "jump" (assets/sounds/jump.json), or null for none
//   mixer group: "Music" (a group of the run's mixer), or null for the root
//   mixer:       "mixer" (the run's mixer, from assets/sounds/mixer.json)
#include "platform/audio/AudioClip.hpp"
#include "platform/audio/AudioMixer.hpp"
#include "platform/core/FieldCodec.hpp"

namespace platform {

template <> struct FieldCodec<AudioClip> {
    static std::string Kind() { return "sound name"; }
    static void Read(const nlohmann::json& v, AudioClip& out, LoadContext& ctx);
};

template <> struct FieldCodec<AudioMixerGroup> {
    static std::string Kind() { return "mixer group"; }
    static void Read(const nlohmann::json& v, AudioMixerGroup& out, LoadContext& ctx);
};

template <> struct FieldCodec<AudioMixerRef> {
    static std::string Kind() { return "audio mixer"; }
    static void Read(const nlohmann::json& v, AudioMixerRef& out, LoadContext& ctx);
};

} // namespace platform
