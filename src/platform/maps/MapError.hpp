#pragma once
#include <stdexcept>
#include <string>

namespace platform {

// A map or tileset the loader refuses. The message names the file, then where in it (layer, object,
// tileset, property) and the field, so a designer can find the fault in Tiled; the scene is not built.
class MapError : public std::runtime_error {
public:
    explicit MapError(const std::string& what) : std::runtime_error(what) {}
};

} // namespace platform
