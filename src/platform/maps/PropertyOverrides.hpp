#pragma once
// A Tiled object's custom properties as template overrides: {"Child/Path": {"Type.field": value}}.
// A property named "Type.field" sets a field of the instance's root, kept under the empty path "";
// "Child/Path:Type.field" sets it on that child.
#include "platform/maps/TiledProperties.hpp"

#include <nlohmann/json_fwd.hpp>
#include <string_view>
#include <vector>

namespace platform {

// Values: bool, int and float as JSON numbers and booleans, strings as they are, colours as
// "#RRGGBBAA", file paths resolved (relative to the assets root when the map had one), object ids as
// ints (0 = none). A name that is not "Type.field" or "Path:Type.field" throws MapError; where (the file
// and object) starts its message.
nlohmann::json PropertiesToOverrides(const std::vector<Property>& properties, std::string_view where = {});

} // namespace platform
