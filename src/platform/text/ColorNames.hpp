#pragma once
// Colour names accepted by the labels' colour tags (the usual web names, lower case).
#include "platform/base/Color.hpp"

#include <optional>
#include <string_view>

namespace platform {

// Looks a colour name up, ignoring ASCII case; nullopt for an unknown name.
std::optional<Color> NamedColor(std::string_view name);

} // namespace platform
