#pragma once
// A recorded run: everything outside the game's code that decides what happens, so playing it
// back gives the same run again (same frame deltas, same draws, same loads finishing on the
// same frames).
#include "platform/input/InputBindings.hpp"
#include "platform/input/InputEvent.hpp"

#include <cstdint>
#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace platform {

struct RecordedFrame {
    float unscaledDelta = 0;
    std::vector<InputEvent> events;
    std::vector<int> readyLoads; // background loads (by the loader's ids) that became ready this frame
};

struct InputRecording {
    std::uint64_t seed = 0;
    std::string locale;
    std::string startStore; // the preference store's text at the start, kept as is
    // The player's bindings at the start (their entries over the project's); a replay uses these,
    // never the player's file, which the run may have changed. Absent in older recordings: none.
    InputBindings startBindings;
    // Whether the device had a touch screen when the run started (a game may lay itself out for
    // touch); fingers touching later are in the frames. Absent in older recordings: false.
    bool touchScreen = false;
    std::vector<RecordedFrame> frames;
};

// Floats are written so they read back bit for bit. Reading throws InputDataError naming the
// field (and the file, for the file readers).
nlohmann::json RecordingToJson(const InputRecording& recording);
InputRecording RecordingFromJson(const nlohmann::json& doc);
void WriteRecording(const InputRecording& recording, const std::filesystem::path& file);
InputRecording ReadRecording(const std::filesystem::path& file);

} // namespace platform
