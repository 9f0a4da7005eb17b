/*
 * Stores rendered PCM buffers as files and reads them back. ClipContentHash and PcmCacheFile turn
 * a definition, rate and pitch into a file name; WriteCachedPcm puts a header and the samples
 * there, and ReadCachedPcm accepts the file only if header, rate and size all agree. Both share
 * the Header layout and the byte-order helpers, so a change to one side needs the same change on
 * the other. File errors come back as an empty result or false, which lets the caller render
 * instead.
 */
#include "platform/audio/PcmDiskCache.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <random>
#include <thread>
#include <vector>

namespace platform {

namespace {

constexpr char kMagic[8] = {'E', 'L', 'P', 'C', 'M', 'S', '1', '6'};
// Bump when the synthesiser or resampler renders the same definition differently.
constexpr std::string_view kRenderVersion = "render-1";
constexpr std::uint32_t kLoopsFlag = 1;

struct Header {
    char magic[8];
    std::uint32_t sampleRate;
    std::uint32_t flags;
    std::uint64_t frames;
};
// The struct is written and read as raw memory, so padding would change the file layout: 8 + 4 + 4
// + 8 = 24.
static_assert(sizeof(Header) == 24);

// Reversing bytes is its own inverse, so the same function serves reading and writing.
template <typename T> T LittleEndian(T value) {
    if constexpr (std::endian::native == std::endian::big) {
        auto bytes = std::bit_cast<std::array<unsigned char, sizeof(T)>>(value);
        std::reverse(bytes.begin(), bytes.end());
        return std::bit_cast<T>(bytes);
    }
    return value;
}

void FixSampleOrder(std::vector<std::int16_t>& samples) {
    if constexpr (std::endian::native == std::endian::big) {
        for (std::int16_t& s : samples) {
            s = LittleEndian(s);
        }
    } else {
        (void)samples;
    }
}

} // namespace

std::uint64_t ClipContentHash(std::string_view text) {
    std::uint64_t hash = 1469598103934665603ull;
    const auto mix = [&hash](std::string_view bytes) {
        for (unsigned char c : bytes) {
            hash ^= c;
            hash *= 1099511628211ull;
        }
    };
    // Mixed in first, so a bumped version changes the hashes and old files are simply no longer
    // looked up.
    mix(kRenderVersion);
    mix(text);
    return hash;
}

std::filesystem::path PcmCacheFile(const std::filesystem::path& dir, std::uint64_t contentHash,
                                   int sampleRate, float pitch) {
    char name[64];
    // Writes the pitch as its exact bits, so close floats get separate names: rate 48000 at pitch
    // 1.0 ends in -48000-3f800000.pcm.
    std::snprintf(name, sizeof name, "%016llx-%d-%08x.pcm", static_cast<unsigned long long>(contentHash),
                  sampleRate, static_cast<unsigned>(std::bit_cast<std::uint32_t>(pitch)));
    return dir / name;
}

std::optional<PcmBuffer> ReadCachedPcm(const std::filesystem::path& file, int expectedRate) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    if (ec || size < sizeof(Header)) {
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    Header header{};
    in.read(reinterpret_cast<char*>(&header), sizeof header);
    if (!in || std::memcmp(header.magic, kMagic, sizeof kMagic) != 0) {
        return std::nullopt;
    }
    const std::uint64_t frames = LittleEndian(header.frames);
    const std::uint64_t bytes = frames * PcmBuffer::kChannels * sizeof(std::int16_t);
    // 48000 stereo frames need 192000 bytes, so the file must be 192024 long. The cap of 2^32
    // frames rejects counts whose byte total could wrap, and all this is checked before the
    // resize, so a damaged count never sets the allocation size.
    if (static_cast<int>(LittleEndian(header.sampleRate)) != expectedRate ||
        frames > (std::uint64_t{1} << 32) || size != sizeof(Header) + bytes) {
        return std::nullopt;
    }
    PcmBuffer pcm;
    pcm.sampleRate = expectedRate;
    pcm.loops = (LittleEndian(header.flags) & kLoopsFlag) != 0;
    pcm.samples.resize(static_cast<std::size_t>(frames) * PcmBuffer::kChannels);
    in.read(reinterpret_cast<char*>(pcm.samples.data()), static_cast<std::streamsize>(bytes));
    if (!in) {
        return std::nullopt;
    }
    FixSampleOrder(pcm.samples);
    return pcm;
}

bool WriteCachedPcm(const std::filesystem::path& file, const PcmBuffer& pcm) {
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    if (ec) {
        return false;
    }
    // Two renders of the same clip (two runs, or two libraries) may write at once: each stages
    // under its own name, and the last rename wins with identical bytes.
    char suffix[48];
    std::snprintf(suffix, sizeof suffix, ".%zx-%x.tmp",
                  std::hash<std::thread::id>{}(std::this_thread::get_id()), std::random_device{}());
    // In the same folder as the final file, so the rename does not have to cross file systems.
    const auto staging = std::filesystem::path(file).concat(suffix);
    bool written = false;
    {
        std::ofstream out(staging, std::ios::binary | std::ios::trunc);
        Header header{};
        std::memcpy(header.magic, kMagic, sizeof kMagic);
        header.sampleRate = LittleEndian(static_cast<std::uint32_t>(pcm.sampleRate));
        header.flags = LittleEndian(pcm.loops ? kLoopsFlag : 0u);
        header.frames = LittleEndian(static_cast<std::uint64_t>(pcm.Frames()));
        out.write(reinterpret_cast<const char*>(&header), sizeof header);
        if constexpr (std::endian::native == std::endian::big) {
            std::vector<std::int16_t> samples = pcm.samples;
            FixSampleOrder(samples);
            out.write(reinterpret_cast<const char*>(samples.data()),
                      static_cast<std::streamsize>(pcm.Bytes()));
        } else {
            out.write(reinterpret_cast<const char*>(pcm.samples.data()),
                      static_cast<std::streamsize>(pcm.Bytes()));
        }
        // Stream errors stick, so this one test after the flush covers the writes above too. The
        // block then closes the file before it is renamed.
        written = static_cast<bool>(out.flush());
    }
    if (written) {
        std::filesystem::rename(staging, file, ec);
        written = !ec;
    }
    if (!written) {
        std::filesystem::remove(staging, ec);
    }
    return written;
}

} // namespace platform
