// One libFuzzer target per feed: ELLOR_FUZZ_FEED names it. A broken promise is printed and
// aborts, so libFuzzer keeps the input; any other escaping exception ends the run the same way.
#include "Feeds.hpp"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fuzzfeed::Feed* feed = fuzzfeed::FindFeed(ELLOR_FUZZ_FEED);
    if (!feed) {
        std::fprintf(stderr, "no feed named %s\n", ELLOR_FUZZ_FEED);
        std::abort();
    }
    try {
        feed->run({data, size});
    } catch (const fuzzfeed::FeedFailure& e) {
        std::fprintf(stderr, "feed %s: %s\n", ELLOR_FUZZ_FEED, e.what());
        std::abort();
    }
    return 0;
}
