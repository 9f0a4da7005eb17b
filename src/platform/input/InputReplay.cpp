/*
 * Gathers a run's frames one at a time into a recording, and steps through a loaded one with a
 * cursor that moves on by one frame per call.
 */
#include "platform/input/InputReplay.hpp"

namespace platform {

InputRecorder::InputRecorder(InputRecording start) : recording(std::move(start)) {
    recording.frames.clear();
    recording.endStore.reset();
}

InputRecorder::InputRecorder(std::uint64_t seed, std::string locale, std::string startStore,
                             InputBindings startBindings) {
    recording.seed = seed;
    recording.locale = std::move(locale);
    recording.startStore = std::move(startStore);
    recording.startBindings = std::move(startBindings);
}

void InputRecorder::AddFrame(float unscaledDelta, std::span<const InputEvent> events,
                             std::span<const int> readyLoads) {
    RecordedFrame frame;
    frame.unscaledDelta = unscaledDelta;
    frame.events.assign(events.begin(), events.end());
    frame.readyLoads.assign(readyLoads.begin(), readyLoads.end());
    AddFrame(std::move(frame));
}

// Works on a copy, so more frames can still be added afterwards and the kept recording itself
// never gains an end store.
InputRecording InputRecorder::Finished(std::string endStore) const {
    InputRecording out = recording;
    out.endStore = std::move(endStore);
    return out;
}

InputReplayer::InputReplayer(InputRecording r) : recording(std::move(r)) {}

// The pointer leads into the replayer's own frames, so it must not outlive the replayer. At the
// end the position stays put.
const RecordedFrame* InputReplayer::Next() {
    if (Finished()) {
        return nullptr;
    }
    return &recording.frames[position++];
}

} // namespace platform
