#pragma once
// A run's recording (--record) or replay (--replay). Both make background loads become ready a
// fixed number of frames after they start, so the recorded frame of each ready load is the frame
// it is ready on again when the run is played back. A replay compares each frame's loads and
// fingerprint, and the store at the end, with the recording's; the first difference is logged as
// a divergence.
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
    // `start`: the run before its first frame (seed, locale, store, bindings, output size, cap).
    static RunTape Record(std::filesystem::path file, InputRecording start);
    static RunTape Replay(InputRecording recording);

    Mode GetMode() const { return mode; }
    // Before the first frame, with whether this device has a touch screen: a recording keeps it,
    // a replay answers what the recorded run had instead.
    bool TouchScreenAtStart(bool live);
    // Replaying: the next recorded frame, nullptr once all were played.
    const RecordedFrame* NextFrame();
    // Replaying: true once the frame handed out last was the recording's last.
    bool AllPlayed() const { return replayer && replayer->Finished(); }
    // After each frame, with what the frame loop fed the run and what came of it (ready loads,
    // the fingerprint).
    void FrameDone(const RecordedFrame& done, Log& log);
    // At the end of the run, with the preference store's text: a replay compares it with the
    // recorded run's end.
    void RunDone(const std::string& endStore, Log& log);
    // Recording: writes the file, with the store's text at the end. False (logged) when it cannot.
    bool Save(const std::string& endStore, Log& log) const;

    std::size_t Frames() const;
    bool Diverged() const { return divergenceLogged; }

private:
    void Diverge(const std::string& what, Log& log);

    Mode mode = Mode::Off;
    std::filesystem::path file;
    std::optional<InputRecorder> recorder;
    std::optional<InputReplayer> replayer;
    const RecordedFrame* playing = nullptr;
    bool divergenceLogged = false;
};

} // namespace platform
