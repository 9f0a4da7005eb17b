// Every input the fuzzers keep, replayed through the same feeds with the normal build: the seeds
// (fuzz/corpus/<feed>) and the inputs that once broke a reader (fuzz/regressions/<feed>). Each must
// load or be refused clearly: no feed promise broken, no exception escaping.
#include "Feeds.hpp"
#include "support/CaseName.hpp"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <vector>

namespace {

// One kept file and the feed that must read it, passed to the replay test as its parameter.
struct KeptInput {
    std::string name;
    std::string feed;
    std::filesystem::path file;
};

// Walks both folder kinds for every feed and collects the regular files. A missing folder is
// skipped, so a feed without regressions is no error here; the corpus side is checked by
// EveryFeedHasSeeds.
std::vector<KeptInput> KeptInputs() {
    std::vector<KeptInput> inputs;
    for (const char* kind : {"corpus", "regressions"}) {
        for (const fuzzfeed::Feed& feed : fuzzfeed::AllFeeds()) {
            const auto folder = std::filesystem::path(ELLOR_FUZZ_DIR) / kind / feed.name;
            if (!std::filesystem::is_directory(folder)) {
                continue;
            }
            for (const auto& entry : std::filesystem::directory_iterator(folder)) {
                if (entry.is_regular_file()) {
                    // The kind and feed go into the name to keep equal file names apart: seed1 in
                    // the corpus of a feed called level becomes corpus_level_seed1.
                    inputs.push_back({std::string(kind) + "_" + std::string(feed.name) + "_" +
                                          entry.path().filename().string(),
                                      std::string(feed.name), entry.path()});
                }
            }
        }
    }
    // Directory iteration has no specified order; sorting keeps the order of the cases the same
    // from run to run.
    std::sort(inputs.begin(), inputs.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
    return inputs;
}

class KeptInputReplay : public ::testing::TestWithParam<KeptInput> {};

TEST_P(KeptInputReplay, LoadsOrIsRefusedClearly) {
    const KeptInput& input = GetParam();
    std::ifstream in(input.file, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    const fuzzfeed::Feed* feed = fuzzfeed::FindFeed(input.feed);
    ASSERT_NE(feed, nullptr);
    try {
        // Returning normally is a pass, whether the bytes were loaded or refused. A FeedFailure is
        // caught separately so that a broken promise is reported apart from an escaped exception.
        feed->run(bytes);
    } catch (const fuzzfeed::FeedFailure& broken) {
        FAIL() << input.file << ": " << broken.what();
    } catch (const std::exception& escaped) {
        FAIL() << input.file << ": an exception escaped the reader: " << escaped.what();
    }
}

INSTANTIATE_TEST_SUITE_P(Fuzz, KeptInputReplay, ::testing::ValuesIn(KeptInputs()),
                         platform::testing::NameOfCase{});

// A missing or empty corpus folder yields no replay cases, so without this test its feed would go
// unchecked unnoticed.
TEST(KeptInputs, EveryFeedHasSeeds) {
    for (const fuzzfeed::Feed& feed : fuzzfeed::AllFeeds()) {
        const auto folder = std::filesystem::path(ELLOR_FUZZ_DIR) / "corpus" / feed.name;
        // The directory test comes first because is_empty throws for a path that does not exist.
        EXPECT_TRUE(std::filesystem::is_directory(folder) && !std::filesystem::is_empty(folder))
            << feed.name << " has no seeds in " << folder;
    }
}

} // namespace
