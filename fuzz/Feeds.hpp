#pragma once
// Feeds: each hands one input to a reader of outside data exactly as the game does, then checks
// what must hold: a loaded result or a clear refusal. A broken promise throws FeedFailure;
// anything else that escapes a feed would have ended the game, so it counts as a finding too.
// The libFuzzer targets (fuzz/FuzzTarget.cpp) and the regression test in `make test`
// (tests/fuzz) run the same feeds.
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace fuzzfeed {

using Bytes = std::span<const std::uint8_t>;

class FeedFailure : public std::runtime_error {
public:
    explicit FeedFailure(const std::string& what) : std::runtime_error(what) {}
};

// Throws FeedFailure with `what` unless `holds`.
void Require(bool holds, const std::string& what);

struct Feed {
    std::string_view name; // also the folder of its corpus and regressions
    void (*run)(Bytes input);
};

std::span<const Feed> AllFeeds();
const Feed* FindFeed(std::string_view name);

// The feeds, one per reader (fuzz/feeds/*.cpp).
void FeedScene(Bytes input);
void FeedTemplate(Bytes input);
void FeedMap(Bytes input);
void FeedTileset(Bytes input);
void FeedPreferences(Bytes input);
void FeedStoredTexts(Bytes input);
void FeedBindings(Bytes input);
void FeedReplay(Bytes input);
void FeedAnimation(Bytes input);
void FeedSound(Bytes input);
void FeedProject(Bytes input);

} // namespace fuzzfeed
