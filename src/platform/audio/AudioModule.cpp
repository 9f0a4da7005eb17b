/*
 * Ties the run's audio system to the engine's frame and registers the audio components for scene
 * data. The module keeps no audio state: it looks the system up through the run context on each
 * call, so voices do not depend on the module's lifetime.
 */
#include "platform/audio/AudioModule.hpp"

#include "platform/audio/AudioDevice.hpp"
#include "platform/audio/AudioFieldCodecs.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/audio/AudioSystem.hpp"
#include "platform/audio/SpatialSound.hpp"
#include "platform/core/Register.hpp"
#include "platform/core/RunContext.hpp"

namespace platform {

AudioModule::AudioModule(RunContext& ctx) : context(ctx) {
    Audio(context).LoadMixer(context.Assets(), context.log);
}

void AudioModule::SetDevice(std::unique_ptr<AudioDevice> device) {
    System().SetDevice(std::move(device));
}

AudioSystem& AudioModule::System() const {
    return Audio(context);
}

void AudioModule::SceneCreated(Scene& /*scene*/) {
    // One-shots of objects destroyed in the scene being left do not carry over into the next.
    System().StopReleased();
}

void AudioModule::LateUpdate(Scene& scene) {
    TimedPart part(context.times, FramePart::Audio);
    // Must come before Update, which passes each source's spatial gain and pan to its voice; the
    // other way round, sounds would lag their objects by a frame.
    PlaceSpatialSounds(scene);
    System().Update(context.clock.UnscaledDeltaTime());
}

std::unique_ptr<AudioModule> MakeAudioModule(RunContext& context) {
    return std::make_unique<AudioModule>(context);
}

namespace {

void DescribeAudioSource(TypeBuilder<AudioSource>& type) {
    // Play is overloaded, so the cast picks the version without arguments.
    type.Field("clip", &AudioSource::clip)
        .Field("volume", &AudioSource::volume)
        .Field("pitch", &AudioSource::pitch)
        .Field("loop", &AudioSource::loop)
        .Field("mute", &AudioSource::mute)
        .Field("playOnEnable", &AudioSource::playOnEnable)
        .Field("outputGroup", &AudioSource::outputGroup)
        .Operation("Play", static_cast<void (AudioSource::*)()>(&AudioSource::Play))
        .Operation("Stop", &AudioSource::Stop);
}

void DescribeSpatialSound(TypeBuilder<SpatialSound>& type) {
    type.Field("minDistance", &SpatialSound::minDistance)
        .Field("maxDistance", &SpatialSound::maxDistance)
        .Field("panDistance", &SpatialSound::panDistance);
}

} // namespace

void RegisterAudioTypes() {
    // The local static is initialised once, so later calls register nothing again.
    static const bool registered = RegisterType<AudioSource>("AudioSource", &DescribeAudioSource) &&
                                   RegisterType<SpatialSound>("SpatialSound", &DescribeSpatialSound);
    (void)registered;
}

} // namespace platform
