#pragma once
// A template: an object tree stored as data, instanced at run time. Nested template instances are
// already expanded, so an instance is built from `tree` alone.
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace platform {

// Templates may hold instances of other templates this many levels deep.
inline constexpr int kMaxTemplateDepth = 16;
// Objects of scene data (after templates are expanded) nest at most this many levels deep.
inline constexpr int kMaxObjectDepth = 128;

struct Template {
    std::string name;   // as asked for: "effects/Explosion1" or a resource name
    std::string source; // file it came from, for messages
    std::shared_ptr<const nlohmann::json> tree;
    int objectDepth = 1; // levels of objects in `tree`, its root counted
};

using TemplateRef = std::shared_ptr<const Template>;

} // namespace platform
