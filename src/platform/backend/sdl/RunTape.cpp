#include "platform/backend/sdl/RunTape.hpp"

#include "platform/base/Log.hpp"

#include <algorithm>

namespace platform {

RunTape RunTape::Record(std::filesystem::path file, std::uint64_t seed, std::string locale,
                        std::string startStore, InputBindings startBindings) {
    RunTape tape;
    tape.mode = Mode::Recording;
    tape.file = std::move(file);
    tape.recorder.emplace(seed, std::move(locale), std::move(startStore), std::move(startBindings));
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
    playing = replayer ? replayer->Next() : nullptr;
    return playing;
}

void RunTape::FrameDone(float unscaledDelta, std::span<const InputEvent> events,
                        std::span<const int> readyLoads, Log& log) {
    if (recorder) {
        recorder->AddFrame(unscaledDelta, events, readyLoads);
        return;
    }
    if (!playing || divergenceLogged) {
        return;
    }
    if (!std::equal(readyLoads.begin(), readyLoads.end(), playing->readyLoads.begin(),
                    playing->readyLoads.end())) {
        divergenceLogged = true;
        log.Warning("replay diverged at frame " + std::to_string(replayer->Position() - 1) +
                    ": scene loads became ready on other frames than when recorded");
    }
}

bool RunTape::Save(Log& log) const {
    if (!recorder) {
        return true;
    }
    try {
        recorder->Save(file);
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
