#pragma once
// Shared helpers of the map tests: fixture paths, and loading a fixture with its JSON edited in memory.
#include "platform/maps/MapError.hpp"
#include "platform/maps/TiledLoader.hpp"

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

namespace maptest {

inline std::filesystem::path Fixture(const std::string& name) {
    return std::filesystem::path(ELLOR_TEST_DATA_DIR) / "maps" / name;
}

inline std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw std::runtime_error("missing fixture " + file.string());
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Loads a fixture after patch edits its JSON; other files are read from disk.
inline platform::TiledMap LoadPatched(const std::string& name,
                                      const std::function<void(nlohmann::json&)>& patch,
                                      platform::MapLoadOptions options = {}) {
    const auto file = Fixture(name);
    auto json = nlohmann::json::parse(ReadText(file));
    patch(json);
    options.readFile = [file, text = json.dump()](const std::filesystem::path& path) {
        return path == file.lexically_normal() ? text : ReadText(path);
    };
    return platform::LoadTiledMap(file, options);
}

// The refusal's message, or "<no error>".
inline std::string RefusalOf(const std::function<void()>& load) {
    try {
        load();
    } catch (const platform::MapError& e) {
        return e.what();
    }
    return "<no error>";
}

} // namespace maptest
