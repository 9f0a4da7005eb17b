#pragma once
#include <stdexcept>
#include <string>

namespace platform {

// Raised when game code uses an empty or destroyed reference. The engine catches it around every
// callback, logs it once with the object's path, and the rest of that callback does not run.
class MissingReference : public std::runtime_error {
public:
    explicit MissingReference(const std::string& what) : std::runtime_error(what) {}
};

} // namespace platform
