/*
 * Runs the shipped sound files through the real loader and checks what comes out. A loaded value
 * is a variant, so the mixer, effect and music tests pick their own kind with get_if. Effects and
 * music are then rendered and measured for peak level and for clicks at the edges or the loop
 * seam. These tests therefore fail on a badly made asset as well as on broken code.
 */
#include "SignalMeasures.hpp"
#include "platform/sound/Sequencer.hpp"
#include "platform/sound/SoundLoader.hpp"
#include "platform/sound/Synth.hpp"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <variant>

namespace {

using namespace platform;
using namespace sound_test;

std::filesystem::path SoundDir() {
    return std::filesystem::path(ELLOR_ASSET_DIR) / "sounds";
}

// Looks at the top folder alone, not at subfolders. Directory order is unspecified, so sorting
// keeps failures in the same order from run to run.
std::vector<std::filesystem::path> SoundFiles() {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(SoundDir())) {
        if (entry.path().extension() == ".json") {
            files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

// Takes the peak across both channels: 23197 of 32767 is about -3 dB. A silent buffer gives minus
// infinity, which fails the level checks.
float PeakDb(const PcmBuffer& pcm) {
    int peak = 0;
    for (const std::int16_t s : pcm.samples) {
        peak = std::max(peak, std::abs(static_cast<int>(s)));
    }
    return 20.0f * std::log10(static_cast<float>(peak) / 32767.0f);
}

TEST(SoundAssets, EveryFileLoadsCleanly) {
    const auto files = SoundFiles();
    ASSERT_FALSE(files.empty());
    for (const auto& path : files) {
        const auto loaded = LoadSoundFile(path);
        EXPECT_TRUE(loaded.value) << path;
        for (const std::string& line : loaded.report.errors) {
            ADD_FAILURE() << line;
        }
        // Warnings fail the test just as errors do, and each line is reported separately.
        for (const std::string& line : loaded.report.warnings) {
            ADD_FAILURE() << line;
        }
    }
}

TEST(SoundAssets, TheGameSoundsAreAllThere) {
    std::set<std::string> names;
    for (const auto& path : SoundFiles()) {
        // The stem is the file name without its extension. Files beyond the list below are
        // allowed; a missing one is named.
        names.insert(path.stem().string());
    }
    for (const char* name :
         {"mixer", "jump", "coin_bronze", "coin_silver", "coin_gold", "shot_poison", "shot_ice", "shot_wind",
          "shot_fire", "shot_abyss", "hit", "enemy_death", "potion", "ui_click", "resurrection_1",
          "resurrection_2", "music_menu", "music_crystal_cave"}) {
        EXPECT_TRUE(names.count(name)) << name << ".json is missing";
    }
}

TEST(SoundAssets, MixerHasMasterOverSoundAndMusicAtFullLevel) {
    const auto loaded = LoadSoundFile(SoundDir() / "mixer.json");
    ASSERT_TRUE(loaded.value);
    // Null when the file loaded as some other kind of asset.
    const auto* mixer = std::get_if<MixerModel>(&*loaded.value);
    ASSERT_NE(mixer, nullptr);
    const auto master = mixer->FindGroup("Master");
    EXPECT_EQ(mixer->Parent(master), MixerModel::kNoGroup);
    EXPECT_EQ(mixer->Parent(mixer->FindGroup("Sound")), master);
    EXPECT_EQ(mixer->Parent(mixer->FindGroup("Music")), master);
    for (const char* parameter : {"MasterVolume", "SoundVolume", "MusicVolume"}) {
        float db = -1;
        EXPECT_TRUE(mixer->GetFloat(parameter, db)) << parameter;
        EXPECT_EQ(db, 0.0f) << parameter;
    }
}

// Effects peak near -3 dBFS and start and end in silence.
TEST(SoundAssets, EffectsAreLevelledAndClickFree) {
    for (const auto& path : SoundFiles()) {
        const auto loaded = LoadSoundFile(path);
        // Files of another kind, and files that failed to load, are skipped here;
        // EveryFileLoadsCleanly reports the failures.
        const auto* def = loaded.value ? std::get_if<SoundDef>(&*loaded.value) : nullptr;
        if (def == nullptr) {
            continue;
        }
        const PcmBuffer pcm = Render(*def, 44100);
        // Must stop on an empty render, because front() and back() below need at least one sample.
        ASSERT_GT(pcm.Frames(), 0u) << path;
        EXPECT_NEAR(PeakDb(pcm), -3.0f, 0.5f) << path;
        EXPECT_LE(Duration(*def), 2.0) << path;
        // Channels are checked separately, so a click in one cannot hide behind the other.
        for (int channel = 0; channel < 2; ++channel) {
            const std::vector<float> x = Channel(pcm, channel);
            EXPECT_LT(std::abs(x.front()), 0.01f) << path;
            EXPECT_LT(std::abs(x.back()), 0.01f) << path;
        }
    }
}

// Music sits about 6 dB under the effects and loops without a seam.
TEST(SoundAssets, MusicIsQuieterAndLoopsSeamlessly) {
    // Counted because the loop skips whatever is not music; with no music at all it would
    // otherwise pass without checking anything.
    int pieces = 0;
    for (const auto& path : SoundFiles()) {
        const auto loaded = LoadSoundFile(path);
        const auto* def = loaded.value ? std::get_if<MusicDef>(&*loaded.value) : nullptr;
        if (def == nullptr) {
            continue;
        }
        ++pieces;
        EXPECT_TRUE(def->loop) << path;
        // A low rate keeps this quick; levels and the seam do not depend on it.
        const int rate = 11025;
        const PcmBuffer pcm = Render(*def, rate);
        EXPECT_EQ(pcm.Frames(), static_cast<std::size_t>(std::llround(Duration(*def) * rate))) << path;
        EXPECT_NEAR(PeakDb(pcm), -9.0f, 0.5f) << path;
        for (int channel = 0; channel < 2; ++channel) {
            const std::vector<float> x = Channel(pcm, channel);
            // Last two frames, then the first two, as a player hears them at the wrap. The step
            // across the seam may not exceed the largest step inside the piece.
            const std::vector<float> seam = {x[x.size() - 2], x.back(), x[0], x[1]};
            EXPECT_LE(LargestStep(seam), LargestStep(x)) << path;
        }
    }
    EXPECT_GE(pieces, 2);
}

} // namespace
