// Rendered clips kept on disk: a second library reads them back instead of rendering, and a file
// it cannot trust is rendered again and replaced.
#include "platform/audio/PcmDiskCache.hpp"

#include "platform/audio/ClipLibrary.hpp"
#include "platform/core/Resources.hpp"
#include "platform/sound/Sequencer.hpp"
#include "support/TempFiles.hpp"

#include <functional>
#include <gtest/gtest.h>

using namespace platform;
using namespace platform::testing;

namespace {

// Requests that should share a cache file must use the same rate, since a clip rendered at another
// rate misses the cache.
constexpr int kRate = 22050;

// A two-bar looping piece: quick to render, long enough to notice a cut.
const char* const kTune = R"({"format": 1, "kind": "music", "bpm": 120, "stepsPerBeat": 4, "loop": true,
    "instruments": {"lead": {"wave": "square", "volume": 0.3}},
    "tracks": [{"instrument": "lead", "notes": "C4 4, E4 4, G4 4, C5 4 | G4 8, r 8"}]})";

// Holds what outlives a single library: the clip definition, the cache folder and the resources.
// Definitions and cache have separate folders, so counting the files in the cache counts stored
// renders and nothing else.
struct CacheFixture {
    CacheFixture() {
        WriteText(assets / "sounds/tune.json", kTune);
        resources.SetRoot(assets.Path());
    }

    // A fresh library, as at the next start of the game.
    std::unique_ptr<ClipLibrary> Library() {
        // Each library starts with empty memory and zero counts, so whatever it did not render
        // itself must have come from the shared folder.
        auto library = std::make_unique<ClipLibrary>();
        library->SetDiskCache(cache.Path());
        return library;
    }

    // The order of a directory listing is unspecified, so callers use the number of files, check
    // each one, or take the front when there is just one.
    std::vector<std::filesystem::path> CacheFiles() const {
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::directory_iterator(cache.Path())) {
            files.push_back(entry.path());
        }
        return files;
    }

    TempDir assets;
    TempDir cache;
    Resources resources;
};

} // namespace

TEST(PcmDiskCache, ASecondLibraryReadsTheRenderInsteadOfRenderingIt) {
    CacheFixture f;
    // Declared outside the block so that the buffers stay alive after their library is gone, for
    // comparison with what is read back.
    std::shared_ptr<const PcmBuffer> first;
    std::shared_ptr<const PcmBuffer> firstUp;
    {
        auto library = f.Library();
        const AudioClip tune = library->Get("tune", f.resources);
        first = library->Pcm(tune, 1, kRate);
        firstUp = library->Pcm(tune, 2, kRate);
        // Lets outstanding renders finish before the counts are read.
        library->WaitForRenders();
        const RenderCounts counts = library->Counts();
        // Pitch 2 is resampled from the base render, so two buffers cost one synthesis.
        EXPECT_EQ(counts.synthesised, 1);
        EXPECT_EQ(counts.resampled, 1);
        EXPECT_EQ(counts.stored, 2) << "the base render and the pitch variant";
        EXPECT_EQ(counts.fromDisk, 0);
    }
    ASSERT_EQ(f.CacheFiles().size(), 2u);
    for (const auto& file : f.CacheFiles()) {
        EXPECT_EQ(file.extension(), ".pcm") << "no staging file is left behind: " << file;
    }

    auto again = f.Library();
    const AudioClip tune = again->Get("tune", f.resources);
    // The variant is asked for before the base: the other way round, the base would already be in
    // memory and the variant could be made from it.
    const auto up = again->Pcm(tune, 2, kRate);
    const auto base = again->Pcm(tune, 1, kRate);
    const RenderCounts counts = again->Counts();
    EXPECT_EQ(counts.synthesised, 0);
    EXPECT_EQ(counts.resampled, 0) << "the variant comes from disk without its base";
    EXPECT_EQ(counts.fromDisk, 2);
    ASSERT_NE(base, nullptr);
    ASSERT_NE(up, nullptr);
    EXPECT_EQ(base->samples, first->samples);
    EXPECT_EQ(base->loops, first->loops);
    EXPECT_EQ(base->sampleRate, kRate);
    EXPECT_EQ(up->samples, firstUp->samples);
}

TEST(PcmDiskCache, AnEditedClipOrAnotherRateMissesTheCache) {
    CacheFixture f;
    {
        auto library = f.Library();
        library->Pcm(library->Get("tune", f.resources), 1, kRate);
    }
    {
        auto library = f.Library();
        // The folder holds this clip at 22050, but a request for 44100 must not be served from it.
        library->Pcm(library->Get("tune", f.resources), 1, kRate * 2);
        EXPECT_EQ(library->Counts().synthesised, 1) << "another rate renders";
        EXPECT_EQ(library->Counts().fromDisk, 0);
    }
    std::string edited = kTune;
    // The replacement is as long as the 10 characters it covers, so the rest of the JSON stays
    // intact.
    edited.replace(edited.find("\"bpm\": 120"), 10, "\"bpm\": 100");
    WriteText(f.assets / "sounds/tune.json", edited);
    // A second Resources reads the edited text afresh instead of relying on the one that has
    // already served the old definition.
    Resources reread;
    reread.SetRoot(f.assets.Path());
    auto library = f.Library();
    const auto pcm = library->Pcm(library->Get("tune", reread), 1, kRate);
    EXPECT_EQ(library->Counts().synthesised, 1) << "an edited definition renders";
    EXPECT_EQ(library->Counts().fromDisk, 0);
    // Zero rejections tell a plain miss from a damaged file: the old render was not opened and
    // refused, it was not matched at all.
    EXPECT_EQ(library->Counts().rejected, 0) << "it has a file of its own";
    // 32 * 60 / 100 / 4 = 4.8 s, where the old tempo of 120 would give 4 s.
    EXPECT_NEAR(pcm->Seconds(), 32 * 60.0 / 100 / 4, 1e-3) << "32 sixteenths at the new tempo";
}

TEST(PcmDiskCache, ClipsMadeInCodeAreNotStored) {
    CacheFixture f;
    auto library = f.Library();
    MusicDef def;
    Track track;
    track.instrument.voices.emplace_back();
    track.notes.push_back(NoteEvent{0, 4, {60}, 1.0f});
    track.steps = 16;
    def.tracks.push_back(track);
    // The buffer must exist, so that the 0 stored below means a finished render was kept off the
    // disk and not that nothing was rendered.
    ASSERT_NE(library->Pcm(library->Define("made", def), 1, kRate), nullptr);
    EXPECT_EQ(library->Counts().stored, 0);
    EXPECT_TRUE(f.CacheFiles().empty());
}

TEST(PcmDiskCache, AFileItCannotTrustIsRenderedAgainAndReplaced) {
    struct Case {
        const char* what;
        std::function<void(std::string&)> spoil;
    };
    // Each case damages the raw bytes of a good file in one way. The size cases miss the length
    // the header implies, by as little as one 16-bit sample or one byte; the others change header
    // bytes, where XOR with 1 always gives a different value.
    const Case cases[] = {
        {"empty", [](std::string& bytes) { bytes.clear(); }},
        {"cut short", [](std::string& bytes) { bytes.resize(bytes.size() - 2); }},
        {"one byte too many", [](std::string& bytes) { bytes.push_back('\0'); }},
        {"header only", [](std::string& bytes) { bytes.resize(24); }},
        {"not ours", [](std::string& bytes) { bytes[0] = 'X'; }},
        {"another rate", [](std::string& bytes) { bytes[8] ^= 0x01; }},
        {"frame count off", [](std::string& bytes) { bytes[16] ^= 0x01; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CacheFixture f;
        std::vector<std::int16_t> rendered;
        {
            auto library = f.Library();
            rendered = library->Pcm(library->Get("tune", f.resources), 1, kRate)->samples;
        }
        // Exactly one file, so the front one is certainly the render that gets spoiled.
        ASSERT_EQ(f.CacheFiles().size(), 1u);
        const auto file = f.CacheFiles().front();
        std::string bytes = ReadText(file);
        c.spoil(bytes);
        WriteText(file, bytes);

        {
            auto library = f.Library();
            const auto pcm = library->Pcm(library->Get("tune", f.resources), 1, kRate);
            ASSERT_NE(pcm, nullptr);
            EXPECT_EQ(pcm->samples, rendered);
            // One rejection, one synthesis and one store: the bad file was looked at, refused,
            // rendered afresh and written back.
            EXPECT_EQ(library->Counts().rejected, 1);
            EXPECT_EQ(library->Counts().synthesised, 1);
            EXPECT_EQ(library->Counts().stored, 1);
        }
        // A third library, because the second has the good samples in memory and could not show
        // what is on disk.
        auto repaired = f.Library();
        EXPECT_EQ(repaired->Pcm(repaired->Get("tune", f.resources), 1, kRate)->samples, rendered);
        EXPECT_EQ(repaired->Counts().fromDisk, 1) << "the file was replaced by a good one";
    }
}

TEST(PcmDiskCache, AFolderThatCannotBeMadeOnlyCostsTheCache) {
    CacheFixture f;
    // With a plain file named blocked in the way, the folder blocked/pcm cannot be created beneath
    // it.
    WriteText(f.cache / "blocked", "a file where the folder would go");
    // Built by hand because Library() would point it at the working cache folder.
    auto library = std::make_unique<ClipLibrary>();
    library->SetDiskCache(f.cache / "blocked" / "pcm");
    const auto pcm = library->Pcm(library->Get("tune", f.resources), 1, kRate);
    ASSERT_NE(pcm, nullptr);
    EXPECT_GT(pcm->Frames(), 0u);
    EXPECT_EQ(library->Counts().stored, 0);
}
