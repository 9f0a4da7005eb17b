#pragma once
// A recorded run: everything outside the game's code that decides what happens, so playing it
// back gives the same run again (same frame deltas, same draws, same loads finishing on the
// same frames, the same window size and focus). Each frame may carry a fingerprint of the run
// after it, and the recording the store at its end, so a replay can tell where it went its own way.
#include "platform/base/Math.hpp"
#include "platform/input/InputBindings.hpp"
#include "platform/input/InputEvent.hpp"

#include <cstdint>
#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct RecordedFrame {
    float unscaledDelta = 0;
    std::vector<InputEvent> events;
    std::vector<int> readyLoads; // background loads (by the loader's ids) that became ready this frame
    // The window lost or regained the input focus just before this frame (the game may pause).
    bool focusLost = false;
    bool focusGained = false;
    // The output's size in pixels from this frame on, when it changed (a resized window).
    std::optional<Vec2> outputSize{};
    // Values a test queued on the run's random source before this frame (harness recordings).
    std::vector<int> scriptedInts{};
    std::vector<float> scriptedFloats{};
    // The run's fingerprint after this frame (RunFingerprint); absent in older recordings.
    std::optional<std::uint64_t> check{};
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
    // The output's size in pixels at the start. Absent in older recordings: the headless size.
    Vec2 outputSize{1920, 1080};
    // The cap on one frame's delta the run had (0: none). Absent: the project's.
    std::optional<float> maxFrameDelta;
    // The preference store's text when the recording was saved. Absent: not compared.
    std::optional<std::string> endStore;
    std::vector<RecordedFrame> frames;
};

// Floats are written so they read back bit for bit. Reading throws InputDataError naming the
// field (and the file, for the file readers).
nlohmann::json RecordingToJson(const InputRecording& recording);
InputRecording RecordingFromJson(const nlohmann::json& doc);
void WriteRecording(const InputRecording& recording, const std::filesystem::path& file);
InputRecording ReadRecording(const std::filesystem::path& file);

} // namespace platform
