/*
 * Converts between layer names and their positions in kSortingLayerNames.
 */
#include "platform/render/SortingLayer.hpp"

namespace platform {

std::optional<SortingLayer> SortingLayer::Named(std::string_view name) {
    for (std::size_t i = 0; i < kSortingLayerNames.size(); ++i) {
        // The comparison is exact: "Level" gives 3, "level" gives nothing.
        if (kSortingLayerNames[i] == name) {
            return SortingLayer{static_cast<int>(i)};
        }
    }
    return std::nullopt;
}

std::string_view SortingLayer::Name() const {
    // Negative values must be caught before the cast, which would turn them into huge indices.
    if (value < 0 || value >= static_cast<int>(kSortingLayerNames.size())) {
        return {};
    }
    return kSortingLayerNames[static_cast<std::size_t>(value)];
}

} // namespace platform
