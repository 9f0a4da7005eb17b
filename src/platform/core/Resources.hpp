#pragma once
// Assets by name: templates (assets/templates/<path>.json; resources by bare name from
// assets/templates/resources/) and data objects (assets/data/<Name>.json), each loaded once and
// shared for the whole run. Thread-safe, so a background scene load can warm the cache.
#include "platform/core/Template.hpp"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace platform {

class Resources {
public:
    Resources();
    ~Resources();

    void SetRoot(std::filesystem::path assetDir);
    const std::filesystem::path& Root() const { return root; }

    // A template by path under assets/templates ("enemies/walker"); throws LoadError when broken
    // or missing.
    TemplateRef LoadTemplate(std::string_view path);
    // A template loaded by resource name ("Explosion1"); empty when there is none (broken files are
    // logged by the caller's LoadError).
    TemplateRef FindResource(std::string_view name);
    // Registers a template from memory (tests, generated content).
    void AddTemplate(std::string name, const nlohmann::json& tree, std::string source = "(memory)");

    // Reads and parses an asset JSON file (cached); throws LoadError naming the file.
    std::shared_ptr<const nlohmann::json> ReadJson(const std::filesystem::path& relative);

    // The run's one shared data object of that name (type checked against its file's "type").
    template <typename T> std::shared_ptr<T> LoadData(std::string_view name) {
        return std::static_pointer_cast<T>(LoadDataObject(name, typeid(T)));
    }
    std::shared_ptr<void> LoadDataObject(std::string_view name, std::type_index type);
    void AddDataObject(std::string name, std::shared_ptr<void> object);

    // Refuses a path that leaves the asset folder.
    std::filesystem::path Resolve(const std::filesystem::path& relative) const;

    // Replaces template instances in an object tree by their merged trees, recursively. Refuses a
    // template that contains itself (directly or through others), templates nested deeper than
    // kMaxTemplateDepth and objects nested deeper than kMaxObjectDepth.
    nlohmann::json Expand(const nlohmann::json& node, const std::string& source);

private:
    TemplateRef BuildTemplate(std::string name, const nlohmann::json& raw, std::string source);
    nlohmann::json ExpandNode(const nlohmann::json& node, const std::string& source, int level);

    std::filesystem::path root;
    std::recursive_mutex mutex;
    std::map<std::string, TemplateRef, std::less<>> templates;
    std::map<std::string, std::shared_ptr<const nlohmann::json>, std::less<>> files;
    std::map<std::string, std::shared_ptr<void>, std::less<>> dataObjects;
    // Templates being built, outermost first: a template met again on its way in contains itself.
    std::vector<std::string> building;
};

} // namespace platform
