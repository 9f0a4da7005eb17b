#pragma once
// The player's own key and pad bindings (input.json beside the preference file), laid over the
// game's defaults from assets/input.json. A broken file is logged and the defaults stay.
#include <filesystem>

namespace platform {

class InputState;
class Log;

// True when a file was found and applied.
bool ApplyUserBindings(InputState& input, const std::filesystem::path& file, Log& log);

} // namespace platform
