#pragma once
// Reads one clip of an animation file.
#include "platform/anim/AnimatedProperty.hpp"
#include "platform/anim/AnimationClip.hpp"
#include "platform/anim/JsonFields.hpp"

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string_view>
#include <vector>

namespace platform {

// Reads a clip; the properties its tracks animate are added to `properties` (one entry per distinct
// target and property) and the tracks refer to them by slot. Empty when the clip has errors.
std::optional<AnimationClip> ParseClip(const nlohmann::json& node, std::string_view path, JsonFields& fields,
                                       std::vector<AnimatedProperty>& properties);

} // namespace platform
