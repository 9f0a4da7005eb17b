/*
 * Holds the one table of feeds that FindFeed searches by exact name, and turns a failed check into
 * a FeedFailure.
 */
#include "Feeds.hpp"

#include <array>

namespace fuzzfeed {

void Require(bool holds, const std::string& what) {
    if (!holds) {
        throw FeedFailure(what);
    }
}

std::span<const Feed> AllFeeds() {
    // Static storage keeps the returned span, and the pointers FindFeed takes from it, valid for
    // the whole run.
    static constexpr std::array feeds = {
        Feed{"scene", &FeedScene},
        Feed{"template", &FeedTemplate},
        Feed{"map", &FeedMap},
        Feed{"tileset", &FeedTileset},
        Feed{"preferences", &FeedPreferences},
        Feed{"stored_texts", &FeedStoredTexts},
        Feed{"bindings", &FeedBindings},
        Feed{"replay", &FeedReplay},
        Feed{"animation", &FeedAnimation},
        Feed{"sound", &FeedSound},
        Feed{"project", &FeedProject},
    };
    return feeds;
}

const Feed* FindFeed(std::string_view name) {
    for (const Feed& feed : AllFeeds()) {
        if (feed.name == name) {
            return &feed;
        }
    }
    return nullptr;
}

} // namespace fuzzfeed
