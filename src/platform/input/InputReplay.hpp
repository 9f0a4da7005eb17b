#pragma once
// Recording a run frame by frame, and handing the frames back in order to play it again.
#include "platform/input/InputRecording.hpp"

#include <cstddef>
#include <span>

namespace platform {

class InputRecorder {
public:
    // The run's start as it is before the first frame (any frames in it are dropped).
    explicit InputRecorder(InputRecording start);
    InputRecorder(std::uint64_t seed, std::string locale, std::string startStore,
                  InputBindings startBindings = {});

    // Called once per frame with exactly what the frame loop fed the run.
    void AddFrame(RecordedFrame frame) { recording.frames.push_back(std::move(frame)); }
    void AddFrame(float unscaledDelta, std::span<const InputEvent> events,
                  std::span<const int> readyLoads = {});

    // The device's touch screen at the start, taken before the first frame.
    void SetTouchScreen(bool present) { recording.touchScreen = present; }

    const InputRecording& Recording() const { return recording; }
    // The recording as kept once the run ends, with the store's text at its end.
    InputRecording Finished(std::string endStore) const;
    void Save(const std::filesystem::path& file, std::string endStore) const {
        WriteRecording(Finished(std::move(endStore)), file);
    }

private:
    InputRecording recording;
};

class InputReplayer {
public:
    explicit InputReplayer(InputRecording recording);
    static InputReplayer Load(const std::filesystem::path& file) {
        return InputReplayer(ReadRecording(file));
    }

    std::uint64_t Seed() const { return recording.seed; }
    const std::string& Locale() const { return recording.locale; }
    const std::string& StartStore() const { return recording.startStore; }
    const InputBindings& StartBindings() const { return recording.startBindings; }
    bool TouchScreen() const { return recording.touchScreen; }
    const std::optional<std::string>& EndStore() const { return recording.endStore; }

    std::size_t FrameCount() const { return recording.frames.size(); }
    // Frame n (0-based); throws std::out_of_range past the end.
    const RecordedFrame& Frame(std::size_t n) const { return recording.frames.at(n); }

    // The next frame to play, or nullptr once every frame has been played.
    const RecordedFrame* Next();
    std::size_t Position() const { return position; }
    bool Finished() const { return position >= recording.frames.size(); }

private:
    InputRecording recording;
    std::size_t position = 0;
};

} // namespace platform
