/*
 * Reads and writes the window member of a JSON settings file and fits the size to the screens.
 * Reading and writing both start from ReadObject, which tells an absent file from a malformed one.
 * Reading checks members one by one, so a bad width does not cost the height. Writing merges into
 * what the file holds at that moment, then passes the outcome to the streak.
 */
#include "platform/backend/sdl/WindowSettings.hpp"

#include "platform/base/JsonText.hpp"
#include "platform/base/Log.hpp"
#include "platform/storage/AtomicFile.hpp"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

namespace platform {

namespace {

// The whole file as JSON; a missing file is an empty object. Nullopt when it is not a JSON object.
std::optional<nlohmann::json> ReadObject(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    // A file that exists but cannot be opened also ends here and reads as empty, without an error.
    if (!in) {
        return nlohmann::json::object();
    }
    std::stringstream text;
    text << in.rdbuf();
    nlohmann::json doc;
    // Valid JSON such as [] or 5 is refused too, because callers look up members by key.
    if (std::string why; !ParseJson(text.str(), doc, why) || !doc.is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    return doc;
}

int SizeOr(const nlohmann::json& window, const char* key, int fallback) {
    const auto it = window.find(key);
    if (it == window.end() || !it->is_number_integer()) {
        return fallback;
    }
    // Read as 64 bits so that the range is checked before narrowing: 4294967616 could otherwise
    // turn into 320 as an int.
    const auto value = it->get<std::int64_t>();
    return value >= kMinWindowSize && value <= std::numeric_limits<int>::max() ? static_cast<int>(value)
                                                                               : fallback;
}

} // namespace

WindowSettings ReadWindowSettings(const std::filesystem::path& file, Log& log) {
    WindowSettings settings;
    std::string error;
    const auto doc = ReadObject(file, error);
    if (!doc) {
        log.Warning("window settings " + file.string() + " ignored: " + error);
        return settings;
    }
    const auto window = doc->find("window");
    if (window == doc->end() || !window->is_object()) {
        return settings;
    }
    settings.width = SizeOr(*window, "width", settings.width);
    settings.height = SizeOr(*window, "height", settings.height);
    if (const auto fs = window->find("fullscreen"); fs != window->end() && fs->is_boolean()) {
        settings.fullscreen = fs->get<bool>();
    }
    return settings;
}

WindowSettings FitToScreens(WindowSettings settings, std::span<const ScreenSize> screens) {
    const bool fits = std::any_of(screens.begin(), screens.end(), [&](const ScreenSize& screen) {
        // Both dimensions must fit the same screen: 1500x1800 fits neither 1920x1080 nor
        // 1080x1920.
        return settings.width <= screen.width && settings.height <= screen.height;
    });
    if (!screens.empty() && !fits) {
        // Width and height are reset together, even if only one was too large; the full-screen
        // flag is kept.
        settings.width = WindowSettings{}.width;
        settings.height = WindowSettings{}.height;
    }
    return settings;
}

bool WindowSettingsWriter::Write(const WindowSettings& settings) {
    std::string error;
    // A malformed file is replaced by a fresh object here, so it does not block saving.
    auto doc = ReadObject(file, error).value_or(nlohmann::json::object());
    doc["window"] = {
        {"width", settings.width}, {"height", settings.height}, {"fullscreen", settings.fullscreen}};
    const bool written = WriteFileAtomically(file, doc.dump(2) + "\n", error);
    return streak.Record(log, file, written, error);
}

} // namespace platform
