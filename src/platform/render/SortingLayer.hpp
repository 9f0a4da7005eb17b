#pragma once
// Draw layers, back to front. A renderer names its layer or gives a plain number; within a layer,
// renderers draw by their order in the layer, then in hierarchy order.
#include <array>
#include <optional>
#include <string_view>

namespace platform {

inline constexpr std::array<std::string_view, 8> kSortingLayerNames = {
    "Background", "Far", "Mid", "Level", "Props", "Characters", "Effects", "Foreground"};

struct SortingLayer {
    // Position in kSortingLayerNames for a named layer; any number for a numbered one.
    int value = 0;

    // The named layer, or nothing for an unknown name.
    static std::optional<SortingLayer> Named(std::string_view name);
    // Its name, or "" for a number that is not one of the named layers.
    std::string_view Name() const;

    auto operator<=>(const SortingLayer&) const = default;
};

inline constexpr SortingLayer kBackgroundLayer{0};
inline constexpr SortingLayer kLevelLayer{3};
inline constexpr SortingLayer kPropsLayer{4};
inline constexpr SortingLayer kCharactersLayer{5};

} // namespace platform
