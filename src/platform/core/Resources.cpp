#include "platform/core/Resources.hpp"

#include "platform/core/LoadContext.hpp"
#include "platform/core/TemplateMerge.hpp"

#include <fstream>
#include <sstream>

namespace platform {

namespace {
constexpr int kMaxTemplateDepth = 16;
}

Resources::Resources() = default;
Resources::~Resources() = default;

void Resources::SetRoot(std::filesystem::path assetDir) {
    std::lock_guard lock(mutex);
    root = std::move(assetDir);
}

std::filesystem::path Resources::Resolve(const std::filesystem::path& relative) const {
    const std::filesystem::path normal = relative.lexically_normal();
    if (normal.is_absolute() || normal.empty() || *normal.begin() == "..") {
        throw LoadError(relative.string() + ": asset paths stay inside the asset folder");
    }
    return root / normal;
}

std::shared_ptr<const nlohmann::json> Resources::ReadJson(const std::filesystem::path& relative) {
    std::lock_guard lock(mutex);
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
    auto parsed = nlohmann::json::parse(text.str(), nullptr, false);
    if (parsed.is_discarded()) {
        throw LoadError(key + ": not valid JSON");
    }
    auto shared = std::make_shared<const nlohmann::json>(std::move(parsed));
    files[key] = shared;
    return shared;
}

nlohmann::json Resources::Expand(const nlohmann::json& node, const std::string& source, int depth) {
    if (depth > kMaxTemplateDepth) {
        throw LoadError(source + ": templates nest too deep (a template that contains itself?)");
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
            throw LoadError(source + ": template \"" + name + "\": " + e.what());
        }
        result = ApplyInstance(*inner->tree, node, source);
        result.erase("template");
        result.erase("overrides");
        return result;
    }
    if (result.is_object() && result.contains("children") && result["children"].is_array()) {
        for (auto& child : result["children"]) {
            child = Expand(child, source, depth + 1);
        }
    }
    return result;
}

TemplateRef Resources::BuildTemplate(std::string name, const nlohmann::json& raw, std::string source,
                                     int depth) {
    if (!raw.is_object()) {
        throw LoadError(source + ": a template is an object");
    }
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
    auto expanded = std::make_shared<const nlohmann::json>(Expand(*tree, source, depth + 1));
    return std::make_shared<const Template>(
        Template{std::move(name), std::move(source), std::move(expanded)});
}

TemplateRef Resources::LoadTemplate(std::string_view path) {
    std::lock_guard lock(mutex);
    if (auto it = templates.find(path); it != templates.end()) {
        return it->second;
    }
    const std::string relative = "templates/" + std::string(path) + ".json";
    auto raw = ReadJson(relative);
    auto built = BuildTemplate(std::string(path), *raw, relative, 0);
    templates[std::string(path)] = built;
    return built;
}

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
    templates[std::string(name)] = found;
    return found;
}

void Resources::AddTemplate(std::string name, const nlohmann::json& tree, std::string source) {
    std::lock_guard lock(mutex);
    templates[name] = BuildTemplate(name, tree, std::move(source), 0);
}

void Resources::AddDataObject(std::string name, std::shared_ptr<void> object) {
    std::lock_guard lock(mutex);
    dataObjects[std::move(name)] = std::move(object);
}

} // namespace platform
