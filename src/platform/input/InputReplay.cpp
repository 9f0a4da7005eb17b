#include "platform/input/InputReplay.hpp"

namespace platform {

InputRecorder::InputRecorder(std::uint64_t seed, std::string locale, std::string startStore,
                             InputBindings startBindings) {
    recording.seed = seed;
    recording.locale = std::move(locale);
    recording.startStore = std::move(startStore);
    recording.startBindings = std::move(startBindings);
}

void InputRecorder::AddFrame(float unscaledDelta, std::span<const InputEvent> events,
                             std::span<const int> readyLoads) {
    recording.frames.push_back(RecordedFrame{unscaledDelta,
                                             std::vector<InputEvent>(events.begin(), events.end()),
                                             std::vector<int>(readyLoads.begin(), readyLoads.end())});
}

InputReplayer::InputReplayer(InputRecording r) : recording(std::move(r)) {}

const RecordedFrame* InputReplayer::Next() {
    if (Finished()) {
        return nullptr;
    }
    return &recording.frames[position++];
}

} // namespace platform
