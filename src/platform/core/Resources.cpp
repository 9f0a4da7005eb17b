/*
 * Loads JSON files and templates from the asset folder, expands templates into plain object trees
 * and caches the results. LoadTemplate reads through ReadJson and calls BuildTemplate, whose
 * ExpandNode merges each instance with its template and calls LoadTemplate again for it. The
 * building stack spans this recursion and reveals cycles and deep nesting. The locking methods
 * call one another while holding the mutex, so it must be one that the same thread can lock
 * repeatedly.
 */
#include "platform/core/Resources.hpp"

#include "platform/base/JsonText.hpp"
#include "platform/core/LoadContext.hpp"
#include "platform/core/TemplateMerge.hpp"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace platform {

namespace {
[[noreturn]] void RefuseObjectDepth(const std::string& source) {
    throw LoadError(source + ": objects nest deeper than " + std::to_string(kMaxObjectDepth) + " levels");
}

// Levels of objects in an expanded tree, its root counted.
int ObjectDepth(const nlohmann::json& node) {
    // A node without children gives 1; a root with a child that has its own child gives 3.
    int deepest = 0;
    if (node.is_object() && node.contains("children") && node["children"].is_array()) {
        for (const auto& child : node["children"]) {
            deepest = std::max(deepest, ObjectDepth(child));
        }
    }
    return deepest + 1;
}

// Pops the template being built however its build ends.
class BuildingTemplate {
public:
    BuildingTemplate(std::vector<std::string>& stack, std::string name) : stack(stack) {
        stack.push_back(std::move(name));
    }
    // Runs during exceptions too. A name left behind by a failed build would make the next attempt
    // look like a template containing itself.
    ~BuildingTemplate() { stack.pop_back(); }
    BuildingTemplate(const BuildingTemplate&) = delete;
    BuildingTemplate& operator=(const BuildingTemplate&) = delete;

private:
    std::vector<std::string>& stack;
};
} // namespace

Resources::Resources() = default;
Resources::~Resources() = default;

// Files and templates already cached are kept, so the root should be set before the first load.
void Resources::SetRoot(std::filesystem::path assetDir) {
    std::lock_guard lock(mutex);
    root = std::move(assetDir);
}

std::filesystem::path Resources::Resolve(const std::filesystem::path& relative) const {
    // Normalising first lets one look at the first part decide: "a/../../b" becomes "../b" and is
    // refused, while "a/../b" becomes "b" and is accepted.
    const std::filesystem::path normal = relative.lexically_normal();
    if (normal.is_absolute() || normal.empty() || *normal.begin() == "..") {
        throw LoadError(relative.string() + ": asset paths stay inside the asset folder");
    }
    return root / normal;
}

std::shared_ptr<const nlohmann::json> Resources::ReadJson(const std::filesystem::path& relative) {
    std::lock_guard lock(mutex);
    // Different spellings of a path share one entry: "a/./b.json" and "a/b.json" give the same
    // key.
    const std::string key = relative.lexically_normal().generic_string();
    if (auto it = files.find(key); it != files.end()) {
        return it->second;
    }
    const std::filesystem::path file = Resolve(relative);
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw LoadError(key + ": cannot be read");
    }
    std::stringstream text;
    text << in.rdbuf();
    nlohmann::json parsed;
    if (std::string error; !ParseJson(text.str(), parsed, error)) {
        throw LoadError(key + ": " + error);
    }
    auto shared = std::make_shared<const nlohmann::json>(std::move(parsed));
    // Stored only after a successful parse, so a failed read is tried again on the next call.
    files[key] = shared;
    return shared;
}

nlohmann::json Resources::Expand(const nlohmann::json& node, const std::string& source) {
    std::lock_guard lock(mutex);
    return ExpandNode(node, source, 1);
}

// level is the depth of node in the tree being expanded, with the root at 1. The work is done on a
// copy, so cached trees passed in stay unchanged.
nlohmann::json Resources::ExpandNode(const nlohmann::json& node, const std::string& source, int level) {
    if (level > kMaxObjectDepth) {
        RefuseObjectDepth(source);
    }
    nlohmann::json result = node;
    if (node.is_object() && node.contains("template")) {
        if (!node["template"].is_string()) {
            throw LoadError(source + ": \"template\": expected a template name");
        }
        const std::string name = node["template"].get<std::string>();
        TemplateRef inner;
        try {
            inner = LoadTemplate(name);
        } catch (const LoadError& e) {
            // Each enclosing template puts its own source in front, so the message leads from the
            // outer file to the one that failed.
            throw LoadError(source + ": template \"" + name + "\": " + e.what());
        }
        // There are level - 1 objects above this node, and the root of the inner tree takes the
        // node's place. At level 3, an inner tree of depth 4 reaches level 6.
        if (level - 1 + inner->objectDepth > kMaxObjectDepth) {
            RefuseObjectDepth(source);
        }
        result = ApplyInstance(*inner->tree, node, source);
        // Without these keys the result is a plain object. Children that came from the template
        // pass through ExpandNode again below, and since their keys were erased in the same way
        // they are not merged twice.
        result.erase("template");
        result.erase("overrides");
        // Children the instance appends may be instances themselves (the template's own are expanded).
    }
    if (result.is_object() && result.contains("children") && result["children"].is_array()) {
        for (auto& child : result["children"]) {
            child = ExpandNode(child, source, level + 1);
        }
    }
    return result;
}

TemplateRef Resources::BuildTemplate(std::string name, const nlohmann::json& raw, std::string source) {
    // A name already on the stack belongs to a build still running further up the calls. If a
    // contains b and b contains a, the message shows a -> b -> a.
    if (std::find(building.begin(), building.end(), name) != building.end()) {
        std::string chain;
        for (const std::string& outer : building) {
            chain += outer + " -> ";
        }
        throw LoadError(source + ": template \"" + name + "\" contains itself (" + chain + name + ")");
    }
    // This template is not on the stack yet, so exactly kMaxTemplateDepth templates can be nested.
    if (static_cast<int>(building.size()) >= kMaxTemplateDepth) {
        throw LoadError(source + ": templates nest deeper than " + std::to_string(kMaxTemplateDepth) +
                        " levels");
    }
    // The marker gets its own copy of name, because name is moved into the Template at the end.
    const BuildingTemplate marker(building, name);
    if (!raw.is_object()) {
        throw LoadError(source + ": a template is an object");
    }
    // Two layouts are accepted: a wrapper with "format" and "root", or the object tree by itself.
    const nlohmann::json* tree = &raw;
    if (raw.contains("format")) {
        if (raw["format"] != 1) {
            throw LoadError(source + ": field \"format\": expected 1");
        }
        if (!raw.contains("root")) {
            throw LoadError(source + ": field \"root\": missing");
        }
        tree = &raw["root"];
    }
    if (!tree->is_object()) {
        throw LoadError(source + ": a template's root is an object");
    }
    std::shared_ptr<const nlohmann::json> expanded;
    try {
        expanded = std::make_shared<const nlohmann::json>(ExpandNode(*tree, source, 1));
    } catch (const nlohmann::json::exception& e) {
        // Every value is checked before it is used; this only catches a case that was missed.
        throw LoadError(source + ": unreadable data (" + e.what() + ")");
    }
    // Kept with the template so that ExpandNode can check the depth limit before merging an
    // instance.
    const int objectDepth = ObjectDepth(*expanded);
    return std::make_shared<const Template>(
        Template{std::move(name), std::move(source), std::move(expanded), objectDepth});
}

TemplateRef Resources::LoadTemplate(std::string_view path) {
    std::lock_guard lock(mutex);
    if (auto it = templates.find(path); it != templates.end()) {
        return it->second;
    }
    const std::string relative = "templates/" + std::string(path) + ".json";
    auto raw = ReadJson(relative);
    auto built = BuildTemplate(std::string(path), *raw, relative);
    // Cached only once the build is done, so a template that contains itself is not found above
    // and reaches the cycle check in BuildTemplate.
    templates[std::string(path)] = built;
    return built;
}

// Tries the cache under the exact name, then a file: "hero" means templates/resources/hero.json. A
// name with no file gives nullptr, but a file that exists and cannot be loaded still throws.
TemplateRef Resources::FindResource(std::string_view name) {
    std::lock_guard lock(mutex);
    if (auto it = templates.find(name); it != templates.end()) {
        return it->second;
    }
    const std::string path = "resources/" + std::string(name);
    if (name.empty() || name.find('/') != std::string_view::npos ||
        name.find('\\') != std::string_view::npos ||
        !std::filesystem::exists(root / "templates" / (path + ".json"))) {
        return nullptr;
    }
    auto found = LoadTemplate(path);
    // LoadTemplate has stored it under the "resources/" path; this adds the short name for the
    // same object.
    templates[std::string(name)] = found;
    return found;
}

void Resources::AddTemplate(std::string name, const nlohmann::json& tree, std::string source) {
    std::lock_guard lock(mutex);
    // Replaces an earlier template of that name, but trees already expanded from it keep the old
    // content. The right side is evaluated first, so a build that throws leaves the cache entry as
    // it was.
    templates[name] = BuildTemplate(name, tree, std::move(source));
}

// The pointer carries no type, so whoever reads the object back must know what it is. A second
// object under the same name replaces the first.
void Resources::AddDataObject(std::string name, std::shared_ptr<void> object) {
    std::lock_guard lock(mutex);
    dataObjects[std::move(name)] = std::move(object);
}

} // namespace platform
