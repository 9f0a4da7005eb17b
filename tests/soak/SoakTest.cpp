// The soak: every scene of the build list played by the seeded random player, every frame watched
// (soak/SoakWatch.hpp). `make test` plays each scene for a short while; `make soak` builds with ASan +
// UBSan and plays each for ten simulated minutes:
//   ELLOR_SOAK_SECONDS=600 build/asan/tests/test_soak
// ELLOR_SOAK_SEED picks other input (the seed in use is printed); a failing run prints the command
// that plays it again, frame for frame.
#include "soak/SoakRun.hpp"
#include "support/CaseName.hpp"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>

using namespace platform::testing;

namespace {
constexpr float kShortSeconds = 20;

struct SoakScene {
    int index = -1;
    std::string name;
};

// The build list as the game reads it at start-up.
std::vector<SoakScene> BuildListScenes() {
    std::ifstream in(std::string(ELLOR_ASSET_DIR) + "/build.json");
    const auto json = nlohmann::json::parse(in, nullptr, false);
    std::vector<SoakScene> scenes;
    if (json.is_object() && json.contains("scenes") && json["scenes"].is_array()) {
        for (const auto& scene : json["scenes"]) {
            scenes.push_back({scene.value("index", -1), scene.value("name", std::string())});
        }
    }
    return scenes;
}

float SoakSeconds() {
    const char* text = std::getenv("ELLOR_SOAK_SECONDS");
    return text && *text ? std::strtof(text, nullptr) : kShortSeconds;
}

std::uint64_t RunSeed() {
    const char* text = std::getenv("ELLOR_SOAK_SEED");
    return text && *text ? std::strtoull(text, nullptr, 10) : 1;
}

std::string Summary(const SoakScene& scene, std::uint64_t seed, const SoakResult& r) {
    std::ostringstream out;
    out << "soak " << scene.name << " seed " << seed << ": " << r.frames << " frames ("
        << static_cast<double>(r.frames) / 3600.0 << " min), scenes";
    for (const auto& name : r.scenesSeen) {
        out << ' ' << name;
    }
    out << ", " << r.restarts << " restarts, at most " << r.mostObjects << " objects, heap at most "
        << (r.largestHeapBytes >> 20) << " MiB, " << r.warnings << " warnings";
    return out.str();
}

class Soak : public ::testing::TestWithParam<SoakScene> {};
} // namespace

TEST_P(Soak, RandomPlayFindsNoErrorRunawayEscapeOrGrowth) {
    const SoakScene& scene = GetParam();
    const std::uint64_t seed = RunSeed();
    SoakResult result;
    try {
        result = RunSoak(scene.index, SoakSeed(seed, scene.index), SoakSeconds());
    } catch (const std::exception& e) {
        result.fault = std::string("threw: ") + e.what();
    }
    std::cout << Summary(scene, seed, result) << '\n';
    EXPECT_FALSE(result.fault) << *result.fault << "\nplay it again: ELLOR_SOAK_SEED=" << seed
                               << " ELLOR_SOAK_SECONDS=" << SoakSeconds()
                               << " build/<preset>/tests/test_soak --gtest_filter='*Soak*"
                               << CaseName(scene.name) << "*'";
}

INSTANTIATE_TEST_SUITE_P(EveryScene, Soak, ::testing::ValuesIn(BuildListScenes()), NameOfCase{});

// A seed replays exactly: the same scenes, positions and hearts, second by second.
TEST(SoakReplay, TheSameSeedPlaysTheSameRun) {
    const std::uint64_t seed = SoakSeed(RunSeed(), 1);
    const SoakResult first = RunSoak(1, seed, 5);
    const SoakResult again = RunSoak(1, seed, 5);
    ASSERT_FALSE(first.trace.empty());
    EXPECT_EQ(first.trace, again.trace);
    const SoakResult other = RunSoak(1, seed + 1, 5);
    EXPECT_NE(first.trace, other.trace) << "another seed plays otherwise";
}
