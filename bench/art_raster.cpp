// Loading 100 SVG parts through the off-screen SDL device's ArtTexture, three ways.
//
// The parts are generated cutout pieces (a few paths and circles each, 64 to 192 px, no two alike) in a
// temporary asset folder, each asked for at its own size. Each iteration times, for all 100:
//   cold:   a first device on an empty cache folder: read, rasterise, upload, write the disk cache;
//   disk:   a second device on that same folder: the PNGs read back from the cache, upload;
//   memory: the same requests again on the second device: its texture map answers.
//
//   cold/disk = cold / disk, cold/memory = cold / memory (times are per 100 parts)
#include "platform/backend/sdl/SdlLibraries.hpp"
#include "platform/backend/sdl/SdlRenderDevice.hpp"
#include "platform/base/Format.hpp"
#include "platform/base/Log.hpp"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int kParts = 100;
constexpr const char* kFont = ELLOR_FONT_PATH;

struct Part {
    std::string path; // under the asset folder
    int width, height;
};

std::string Colour(int i) {
    char hex[8];
    std::snprintf(hex, sizeof hex, "#%02x%02x%02x", (i * 53) % 256, (i * 97 + 60) % 256,
                  (i * 29 + 120) % 256);
    return hex;
}

// Part `i` at w x h: an outlined limb-like shape, two circles (one translucent) and an outlined
// rounded band; its proportions and colours differ with i.
std::string PartSvg(int i, int w, int h) {
    const auto x = [w](double share) { return static_cast<int>(w * share); };
    const auto y = [h](double share) { return static_cast<int>(h * share); };
    using platform::Format;
    return Format(
               R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" viewBox="0 0 {0} {1}">)",
               w, h) +
           Format(R"(<path d="M{0} {1} C{2} {3} {4} {5} {6} {7} L{8} {9} Q{10} {11} {0} {1} Z" fill="{12}" )"
                  R"(stroke="#1a1020" stroke-width="3"/>)",
                  x(0.3), y(0.05), x(0.9), y(0.1 + i % 7 * 0.02), x(0.8), y(0.7), x(0.55), y(0.95), x(0.2),
                  y(0.9), x(0.05), y(0.4), Colour(i)) +
           Format(R"(<circle cx="{0}" cy="{1}" r="{2}" fill="{3}"/>)", x(0.5), y(0.3), x(0.12) + i % 5,
                  Colour(i + 7)) +
           Format(R"(<circle cx="{0}" cy="{1}" r="{2}" fill="{3}" fill-opacity="0.7"/>)", x(0.4), y(0.65),
                  x(0.08), Colour(i + 13)) +
           Format(R"(<rect x="{0}" y="{1}" width="{2}" height="{3}" rx="4" fill="none" stroke="{4}" )"
                  R"(stroke-width="2"/></svg>)",
                  x(0.35), y(0.75), x(0.3), y(0.12), Colour(i + 3));
}

// A temporary asset folder holding the parts, removed afterwards.
class PartFolder {
public:
    PartFolder() : root(fs::temp_directory_path() / ("ellor-art-raster-" + std::to_string(getpid()))) {
        fs::create_directories(root / "assets" / "parts");
        for (int i = 0; i < kParts; ++i) {
            Part part{"parts/part" + std::to_string(i) + ".svg", 64 + (i * 37) % 129, 64 + (i * 71) % 129};
            std::ofstream(root / "assets" / part.path) << PartSvg(i, part.width, part.height);
            parts.push_back(part);
        }
    }
    ~PartFolder() {
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    fs::path Assets() const { return root / "assets"; }
    fs::path Cache() const { return root / "art-cache"; }
    const std::vector<Part>& Parts() const { return parts; }

private:
    fs::path root;
    std::vector<Part> parts;
};

// Seconds to ask the device for every part.
double LoadAll(platform::SdlRenderDevice& device, const std::vector<Part>& parts) {
    const auto start = std::chrono::steady_clock::now();
    for (const Part& part : parts) {
        benchmark::DoNotOptimize(device.ArtTexture(part.path, part.width, part.height));
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void ArtRaster(benchmark::State& state) {
    platform::SdlLibraries libraries(0);
    platform::Log log(std::make_shared<platform::MemoryLogSink>());
    const PartFolder folder;
    const platform::SdlRenderDeviceOptions options{folder.Assets(), folder.Cache(), kFont};
    double cold = 0, disk = 0, memory = 0;
    for (auto _ : state) {
        fs::remove_all(folder.Cache());
        auto first = platform::SdlRenderDevice::CreateOffscreen(64, 64, options, log);
        const double c = LoadAll(*first, folder.Parts());
        auto second = platform::SdlRenderDevice::CreateOffscreen(64, 64, options, log);
        const double d = LoadAll(*second, folder.Parts());
        const double m = LoadAll(*second, folder.Parts());
        const platform::ArtCacheStats a = first->ArtStats();
        const platform::ArtCacheStats b = second->ArtStats();
        if (a.loads.rasterised != kParts || b.loads.diskHits != kParts || b.memoryHits != kParts ||
            a.placeholders + b.placeholders != 0) {
            state.SkipWithError("the parts did not load the way measured (cache missed or art broken)");
            break;
        }
        cold += c;
        disk += d;
        memory += m;
        state.SetIterationTime(c);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["cold_ms"] = cold / n * 1e3;
    state.counters["disk_ms"] = disk / n * 1e3;
    state.counters["memory_ms"] = memory / n * 1e3;
    state.counters["cold/disk"] = cold / disk;
    state.counters["cold/memory"] = cold / memory;
    state.SetLabel("per 100 parts");
}

BENCHMARK(ArtRaster)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
