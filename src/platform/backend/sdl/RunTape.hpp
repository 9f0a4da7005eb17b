#pragma once
// A run's recording (--record) or replay (--replay). Both make background loads become ready a
// fixed number of frames after they start, so the recorded frame of each ready load is the frame
// it is ready on again when the run is played back; a difference is logged as a divergence.
#include "platform/input/InputReplay.hpp"

#include <filesystem>
#include <optional>
#include <span>

namespace platform {

class Log;

class RunTape {
public:
    enum class Mode { Off, Recording, Replaying };
    static constexpr int kLoadFrames = 2;

    RunTape() = default;
    static RunTape Record(std::filesystem::path file, std::uint64_t seed, std::string locale,
                          std::string startStore, InputBindings startBindings);
    static RunTape Replay(InputRecording recording);

    Mode GetMode() const { return mode; }
    // Before the first frame, with whether this device has a touch screen: a recording keeps it,
    // a replay answers what the recorded run had instead.
    bool TouchScreenAtStart(bool live);
    // Replaying: the next recorded frame, nullptr once all were played.
    const RecordedFrame* NextFrame();
    // Replaying: true once the frame handed out last was the recording's last.
    bool AllPlayed() const { return replayer && replayer->Finished(); }
    // After each frame, with what the frame loop fed the engine and the loads that became ready.
    void FrameDone(float unscaledDelta, std::span<const InputEvent> events, std::span<const int> readyLoads,
                   Log& log);
    // Recording: writes the file. False (logged) when it cannot.
    bool Save(Log& log) const;

    std::size_t Frames() const;

private:
    Mode mode = Mode::Off;
    std::filesystem::path file;
    std::optional<InputRecorder> recorder;
    std::optional<InputReplayer> replayer;
    const RecordedFrame* playing = nullptr;
    bool divergenceLogged = false;
};

} // namespace platform
