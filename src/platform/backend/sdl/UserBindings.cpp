/*
 * Lays a JSON file of bindings over those the input state already has, in one step that either
 * succeeds whole or changes nothing.
 */
#include "platform/backend/sdl/UserBindings.hpp"

#include "platform/base/Log.hpp"
#include "platform/input/InputState.hpp"

#include <fstream>
#include <nlohmann/json.hpp>
#include <system_error>

namespace platform {

bool ApplyUserBindings(InputState& input, const std::filesystem::path& file, Log& log) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        // Having no file is the normal case, so it is not logged.
        return false;
    }
    try {
        std::ifstream in(file, std::ios::binary);
        const auto doc = nlohmann::json::parse(in);
        // Works on a copy: if parsing or Overlay throws, SetBindings is not reached.
        InputBindings bindings = input.Bindings();
        bindings.Overlay(doc);
        input.SetBindings(std::move(bindings));
    } catch (const std::exception& e) {
        log.Warning("user bindings " + file.string() + " ignored: " + e.what());
        return false;
    }
    log.Info("user bindings read from " + file.string());
    return true;
}

} // namespace platform
