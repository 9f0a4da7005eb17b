#pragma once
// A template: an object tree stored as data, instanced at run time. Nested template instances are
// already expanded, so an instance is built from `tree` alone.
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace platform {

struct Template {
    std::string name;   // as asked for: "effects/Explosion1" or a resource name
    std::string source; // file it came from, for messages
    std::shared_ptr<const nlohmann::json> tree;
};

using TemplateRef = std::shared_ptr<const Template>;

} // namespace platform
