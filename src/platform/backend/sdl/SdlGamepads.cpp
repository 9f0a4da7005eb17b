/*
 * Keeps each opened controller in a map from instance id to an owning handle, so erasing an entry
 * also closes the controller. Open takes a device index and returns the instance id that Close
 * later needs. Mapping loading touches only SDL and the log, not the map.
 */
#include "platform/backend/sdl/SdlGamepads.hpp"

#include "platform/base/Log.hpp"

#include <system_error>

namespace platform {

int SdlGamepads::LoadMappings(const std::vector<std::filesystem::path>& folders) {
    for (const auto& folder : folders) {
        const auto file = folder / "gamecontrollerdb.txt";
        std::error_code ec;
        if (!std::filesystem::is_regular_file(file, ec)) {
            continue;
        }
        const int added = SDL_GameControllerAddMappingsFromFile(file.string().c_str());
        // A file that exists but cannot be read ends the search: the later folders are not tried
        // and the result is 0.
        if (added < 0) {
            log.Warning("controller mappings " + file.string() + " cannot be read: " + SDL_GetError());
            return 0;
        }
        return added;
    }
    return 0;
}

std::optional<int> SdlGamepads::Open(int deviceIndex) {
    ControllerHandle pad(SDL_GameControllerOpen(deviceIndex));
    if (!pad) {
        log.Warning("controller " + std::to_string(deviceIndex) + " cannot be opened: " + SDL_GetError());
        return std::nullopt;
    }
    const int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad.get()));
    // A negative id is SDL's failure value.
    if (id < 0 || pads.count(id) > 0) {
        return std::nullopt; // SDL counts opens; the extra one closes with `pad`
    }
    const char* name = SDL_GameControllerName(pad.get());
    log.Info("controller connected: " + std::string(name ? name : "unnamed") + " (id " + std::to_string(id) +
             ")");
    pads.emplace(id, std::move(pad));
    return id;
}

bool SdlGamepads::Close(int instanceId) {
    if (pads.erase(instanceId) == 0) {
        return false;
    }
    log.Info("controller disconnected (id " + std::to_string(instanceId) + ")");
    return true;
}

} // namespace platform
