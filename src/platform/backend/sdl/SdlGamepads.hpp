#pragma once
// The game controllers that are plugged in. SDL announces an arrival by device index and a
// departure by instance id; the input layer knows a pad by its instance id.
#include "platform/backend/sdl/SdlHandles.hpp"

#include <filesystem>
#include <map>
#include <optional>
#include <vector>

namespace platform {

class Log;

class SdlGamepads {
public:
    explicit SdlGamepads(Log& log) : log(log) {}

    // Adds SDL's controller mappings from the first gamecontrollerdb.txt found in `folders`.
    // Returns how many mappings were added (0 when there is no such file).
    int LoadMappings(const std::vector<std::filesystem::path>& folders);

    // Opens the controller at a device index; its instance id, or nullopt (logged) when it cannot
    // be opened or is open already.
    std::optional<int> Open(int deviceIndex);
    // False when no pad of that instance id is open.
    bool Close(int instanceId);
    std::size_t Count() const { return pads.size(); }

private:
    Log& log;
    std::map<int, ControllerHandle> pads;
};

} // namespace platform
