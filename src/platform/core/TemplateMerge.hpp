#pragma once
// Template instances in data: {"template": "enemies/walker", "name": ..., "position": ...,
// "overrides": {"Type.field": v, "Child/Path": {"active": false, "Type#id.field": v}},
// "components": [extra], "children": [extra]}. Object-valued field overrides merge (RFC 7396);
// lists are replaced whole.
#include <nlohmann/json.hpp>
#include <string>

namespace platform {

// The template's tree with the instance's values applied. Throws LoadError naming `source`.
nlohmann::json ApplyInstance(const nlohmann::json& templateTree, const nlohmann::json& instance,
                             const std::string& source);

// Sets "Type.field" (or "Type#id.field") on a component entry of an object node.
void ApplyFieldOverride(nlohmann::json& objectNode, const std::string& key, const nlohmann::json& value,
                        const std::string& source);

} // namespace platform
