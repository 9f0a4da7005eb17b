#pragma once
#include "platform/maps/AssetPaths.hpp"
#include "platform/maps/JsonFields.hpp"
#include "platform/maps/TiledProperties.hpp"

#include <filesystem>
#include <vector>

namespace platform::mapload {

// Reads owner's "properties" array; file properties resolve against baseDir.
std::vector<Property> ReadProperties(const Fields& owner, const AssetPaths& paths,
                                     const std::filesystem::path& baseDir);

} // namespace platform::mapload
