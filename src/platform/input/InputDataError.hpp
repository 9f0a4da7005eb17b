#pragma once
#include <stdexcept>
#include <string>

namespace platform {

// A refused bindings or recording file. The message names the file (when there is one) and the
// field, e.g. "input.json: axes.Horizontal.sensitivity: expected a number >= 0".
class InputDataError : public std::runtime_error {
public:
    explicit InputDataError(const std::string& what) : std::runtime_error(what) {}
};

} // namespace platform
