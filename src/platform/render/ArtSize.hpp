#pragma once
// The pixel size a piece of art declares, read without rasterising it: an SVG's width and height
// attributes (or its viewBox), a PNG's header. Sprites that give no size of their own take it from here.
#include "platform/base/Math.hpp"

#include <filesystem>
#include <optional>
#include <string_view>

namespace platform {

// Nothing when the file is missing, unreadable or of another kind.
std::optional<Vec2> ReadArtSize(const std::filesystem::path& file);

// The same from a file's contents (the start of it is enough).
std::optional<Vec2> SvgSize(std::string_view text);
std::optional<Vec2> PngSize(std::string_view bytes);

} // namespace platform
