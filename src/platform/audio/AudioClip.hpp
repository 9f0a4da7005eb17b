#pragma once
// A sound by name: an effect or a piece of music from assets/sounds/<name>.json ("jump" →
// assets/sounds/jump.json). The handle is cheap to copy; clips of the same name share one loaded
// definition for the run. Its length comes from the definition, without rendering.
#include <memory>
#include <string>

namespace platform {

struct ClipData;

class AudioClip {
public:
    AudioClip() = default;
    explicit AudioClip(std::shared_ptr<const ClipData> data) : data(std::move(data)) {}

    // "" for no clip.
    const std::string& Name() const;
    // Seconds of one pass at pitch 1: a looping piece's cycle, or until the last tail has died.
    float Length() const;
    double LengthPrecise() const;
    bool IsMusic() const;

    bool Empty() const { return data == nullptr; }
    explicit operator bool() const { return data != nullptr; }
    const ClipData* Data() const { return data.get(); }

    friend bool operator==(const AudioClip& a, const AudioClip& b) { return a.data == b.data; }

private:
    std::shared_ptr<const ClipData> data;
};

// Read from scene data by AudioFieldCodecs.hpp; declared here so that a field registered without
// that header fails to compile instead of being read as a record.
template <typename M, typename Enable> struct FieldCodec;
template <> struct FieldCodec<AudioClip, void>;

} // namespace platform
