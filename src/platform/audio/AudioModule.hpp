#pragma once
// The audio folder's part in the frame: after the late ticks it applies source changes, moves the
// device's voices on by the frame's unscaled delta (a paused game still sounds) and drops the
// voices that ended. The device and the rest of the run's audio live in AudioSystem, which outlives
// the scenes whose sources still stop their voices while being torn down.
#include "platform/core/EngineModule.hpp"

#include <memory>

namespace platform {

class AudioDevice;
class AudioSystem;
class RunContext;

class AudioModule final : public EngineModule {
public:
    // Loads the run's mixer from assets/sounds/mixer.json; the device starts as the recorder.
    explicit AudioModule(RunContext& context);

    // For the backend: the SDL device, or a silent one.
    void SetDevice(std::unique_ptr<AudioDevice> device);
    AudioSystem& System() const;

    void SceneCreated(Scene& scene) override;
    void LateUpdate(Scene& scene) override;

private:
    RunContext& context;
};

std::unique_ptr<AudioModule> MakeAudioModule(RunContext& context);

// Registers AudioSource (fields and the Play / Stop operations). Safe to call more than once.
void RegisterAudioTypes();

} // namespace platform
