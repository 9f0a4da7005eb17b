#pragma once
// Rendered clips kept between runs, beside the art cache: raw little-endian S16 stereo frames
// after a small header. A file is named by the hash of the clip's definition, the rate and the
// pitch variant, so an edited clip simply misses. Files are written under a temporary name and
// renamed, so a crash never leaves a half-written file under the real name. Safe to call from
// any thread: nothing here touches shared state.
#include "platform/sound/PcmBuffer.hpp"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

namespace platform {

// 64-bit FNV-1a of the definition's text, salted with the synthesiser's version (bumped whenever
// a change to the synthesiser changes what the same definition renders to).
std::uint64_t ClipContentHash(std::string_view definitionText);

// <dir>/<hash>-<rate>-<pitch bits>.pcm
std::filesystem::path PcmCacheFile(const std::filesystem::path& dir, std::uint64_t contentHash,
                                   int sampleRate, float pitch);

// The buffer stored in the file, or nothing when it is missing, cut short, of another format or
// rate, or not one of ours.
std::optional<PcmBuffer> ReadCachedPcm(const std::filesystem::path& file, int expectedRate);

// Creates the folder when needed; false when the file could not be written (nothing is left
// behind under either name).
bool WriteCachedPcm(const std::filesystem::path& file, const PcmBuffer& pcm);

} // namespace platform
