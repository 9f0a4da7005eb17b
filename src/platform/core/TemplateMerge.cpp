/*
 * Builds one instance from a copy of the template's tree in three steps: object properties are
 * replaced, extra components and children are appended, then overrides are applied. Because
 * overrides come last, they can also reach what the instance itself has appended. Malformed data
 * ends in a LoadError that names the source, and the template passed in is left untouched.
 */
#include "platform/core/TemplateMerge.hpp"

#include "platform/base/JsonText.hpp"
#include "platform/core/LoadContext.hpp"

#include <array>

namespace platform {

namespace {
// Used both for the values an instance sets on the root and for those a path override sets on a
// child; a key outside this list must have the form Type.field.
constexpr std::array kObjectProperties = {"name", "tag", "layer", "active", "position", "rotation", "scale"};

bool IsObjectProperty(const std::string& key) {
    for (const char* p : kObjectProperties) {
        if (key == p) {
            return true;
        }
    }
    return false;
}

[[noreturn]] void Fail(const std::string& source, const std::string& what) {
    throw LoadError(source + ": " + what);
}

// Walks one name per turn: "Body/Arm" looks for Body among the node's children, then for Arm among
// Body's. The first child of that name wins, and an empty path gives the node itself.
nlohmann::json* FindChildNode(nlohmann::json& node, std::string_view path) {
    nlohmann::json* at = &node;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string part(path.substr(0, slash));
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (!at->contains("children") || !(*at)["children"].is_array()) {
            return nullptr;
        }
        nlohmann::json* next = nullptr;
        for (auto& child : (*at)["children"]) {
            if (StringMember(child, "name") == part) {
                next = &child;
                break;
            }
        }
        if (!next) {
            return nullptr;
        }
        at = next;
    }
    return at;
}
} // namespace

void ApplyFieldOverride(nlohmann::json& objectNode, const std::string& key, const nlohmann::json& value,
                        const std::string& source) {
    // Split at the first dot, so "Light#a.color.r" means type Light, id a and a field literally
    // named "color.r", not a nested one. Without an id, the first component of the type is changed
    // and later ones are left alone.
    const std::size_t dot = key.find('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 == key.size()) {
        Fail(source, "override \"" + key + "\": expected Type.field");
    }
    std::string type = key.substr(0, dot);
    const std::string field = key.substr(dot + 1);
    std::string id;
    if (const std::size_t hash = type.find('#'); hash != std::string::npos) {
        id = type.substr(hash + 1);
        type = type.substr(0, hash);
    }
    if (objectNode.contains("components") && objectNode["components"].is_array()) {
        for (auto& component : objectNode["components"]) {
            if (!component.is_object() || StringMember(component, "type") != type ||
                (!id.empty() && StringMember(component, "id") != id)) {
                continue;
            }
            // An absent field is created as null here, so an override can add one.
            auto& slot = component[field];
            if (value.is_object() && slot.is_object()) {
                // Merging keeps the keys that are not mentioned, and a null removes one:
                // {"x":1,"y":2} patched with {"y":null} leaves {"x":1}.
                slot.merge_patch(value);
            } else {
                slot = value;
            }
            return;
        }
    }
    Fail(source, "override \"" + key + "\" on object \"" + StringMember(objectNode, "name") +
                     "\": no component " + type + (id.empty() ? "" : "#" + id));
}

nlohmann::json ApplyInstance(const nlohmann::json& templateTree, const nlohmann::json& instance,
                             const std::string& source) {
    nlohmann::json result = templateTree;
    for (const char* property : kObjectProperties) {
        // Asked first because operator[] on a const json must not be given an absent key.
        if (instance.contains(property)) {
            result[property] = instance[property];
        }
    }
    for (const char* list : {"components", "children"}) {
        if (!instance.contains(list)) {
            continue;
        }
        if (!instance[list].is_array()) {
            Fail(source, std::string("instance field \"") + list + "\": expected a list");
        }
        // An absent list reads as null here, and push_back turns null into an array.
        if (!result[list].is_null() && !result[list].is_array()) {
            Fail(source, std::string("template field \"") + list + "\": expected a list");
        }
        for (const auto& entry : instance[list]) {
            result[list].push_back(entry);
        }
    }
    if (!instance.contains("overrides")) {
        return result;
    }
    const auto& overrides = instance["overrides"];
    if (!overrides.is_object()) {
        Fail(source, "\"overrides\": expected an object");
    }
    for (const auto& [key, value] : overrides.items()) {
        // A dot without a slash means a field of the root's component, so a direct child with a
        // dot in its name cannot be addressed by that name alone.
        if (key.find('.') != std::string::npos && key.find('/') == std::string::npos) {
            ApplyFieldOverride(result, key, value, source);
            continue;
        }
        nlohmann::json* child = FindChildNode(result, key);
        if (!child || !child->is_object()) {
            Fail(source, "override path \"" + key + "\": no such child in the template");
        }
        if (!value.is_object()) {
            Fail(source, "override path \"" + key + "\": expected an object of values");
        }
        for (const auto& [childKey, childValue] : value.items()) {
            if (IsObjectProperty(childKey)) {
                (*child)[childKey] = childValue;
            } else {
                ApplyFieldOverride(*child, childKey, childValue, source);
            }
        }
    }
    return result;
}

} // namespace platform
