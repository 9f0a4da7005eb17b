/*
 * Holds a recorder, a replayer or neither, so that the app can report its frames the same way in
 * every mode. A replay takes its input from NextFrame; after each frame, FrameDone either appends
 * the outcome to the recording or compares it with the frame that was played. At the end RunDone
 * compares the preference store, and Save writes a recording out.
 */
#include "platform/backend/sdl/RunTape.hpp"

#include "platform/base/Log.hpp"

namespace platform {

RunTape RunTape::Record(std::filesystem::path file, InputRecording start) {
    RunTape tape;
    tape.mode = Mode::Recording;
    tape.file = std::move(file);
    tape.recorder.emplace(std::move(start));
    return tape;
}

RunTape RunTape::Replay(InputRecording recording) {
    RunTape tape;
    tape.mode = Mode::Replaying;
    tape.replayer.emplace(std::move(recording));
    return tape;
}

bool RunTape::TouchScreenAtStart(bool live) {
    if (replayer) {
        return replayer->TouchScreen();
    }
    if (recorder) {
        recorder->SetTouchScreen(live);
    }
    return live;
}

const RecordedFrame* RunTape::NextFrame() {
    // Kept so that FrameDone compares with the very frame that was played. Without a replayer it
    // is null, and FrameDone then has nothing to compare.
    playing = replayer ? replayer->Next() : nullptr;
    return playing;
}

void RunTape::FrameDone(const RecordedFrame& done, Log& log) {
    if (recorder) {
        recorder->AddFrame(done);
        return;
    }
    if (!playing) {
        return;
    }
    // Position counts the frames handed out, so after the first one it is 1 and the message names
    // frame 0.
    const std::size_t at = replayer->Position() - 1;
    // Fingerprints are compared only when the loads agree and both frames carry one, so a frame
    // gives at most one message.
    if (done.readyLoads != playing->readyLoads) {
        Diverge("at frame " + std::to_string(at) +
                    ": scene loads became ready on other frames than when recorded",
                log);
    } else if (done.check && playing->check && *done.check != *playing->check) {
        Diverge("at frame " + std::to_string(at) + ": the scene is not where the recorded run was", log);
    }
}

void RunTape::RunDone(const std::string& endStore, Log& log) {
    // A replay stopped early has not reached the recorded end, and a recording may lack an end
    // store; neither counts as a divergence.
    if (!replayer || !replayer->Finished() || !replayer->EndStore()) {
        return;
    }
    if (*replayer->EndStore() != endStore) {
        Diverge("by the end: the preference store differs from the recorded run's", log);
    }
}

void RunTape::Diverge(const std::string& what, Log& log) {
    if (divergenceLogged) {
        return;
    }
    divergenceLogged = true;
    log.Warning("replay diverged " + what);
}

bool RunTape::Save(const std::string& endStore, Log& log) const {
    // Having nothing to record is a success, which lets the caller call Save in every mode without
    // turning the exit code into a failure.
    if (!recorder) {
        return true;
    }
    try {
        recorder->Save(file, endStore);
    } catch (const std::exception& e) {
        log.Error("recording not saved to " + file.string() + ": " + e.what());
        return false;
    }
    log.Info("recorded " + std::to_string(recorder->Recording().frames.size()) + " frames to " +
             file.string());
    return true;
}

std::size_t RunTape::Frames() const {
    if (recorder) {
        return recorder->Recording().frames.size();
    }
    return replayer ? replayer->Position() : 0;
}

} // namespace platform
