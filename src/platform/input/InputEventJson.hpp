#pragma once
// Input events as JSON, keys and pad controls by name: {"type": "KeyDown", "key": "Space"}.
#include "platform/input/InputEvent.hpp"

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace platform {

// Throws InputDataError for a value JSON cannot hold exactly (an infinite or NaN float).
nlohmann::json EventToJson(const InputEvent& event);
// Throws InputDataError naming `path` and the field that is wrong.
InputEvent EventFromJson(const nlohmann::json& value, const std::string& path);

} // namespace platform
