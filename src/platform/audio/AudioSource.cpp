/*
 * Turns a component's fields into one voice on the run's audio system. Play builds a request from
 * the fields and keeps the returned voice id; ApplyFields later compares the fields with the last
 * applied values, notes the differences and updates that voice. The source owns at most one voice
 * at a time, and an id of 0 means none. When its object is destroyed, a one-shot is handed over to
 * the system and a loop is stopped.
 */
#include "platform/audio/AudioSource.hpp"

#include "platform/audio/AudioSystem.hpp"
#include "platform/core/RunContext.hpp"
#include "platform/core/SceneObject.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
// NaN counts as equal to NaN; with plain == a NaN volume would be noted as a change on every
// frame.
bool Same(float a, float b) {
    return a == b || (std::isnan(a) && std::isnan(b));
}

SourceEvent Event(SourceEvent::Kind kind, std::string clip = {}, float value = 0, bool on = false) {
    SourceEvent e;
    e.kind = kind;
    e.clip = std::move(clip);
    e.value = value;
    e.on = on;
    return e;
}
} // namespace

AudioSource::~AudioSource() {
    // Normally stopped by the disabled or destroy callbacks already; this covers anything else.
    if (system && voice) {
        system->Stop(voice);
    }
}

AudioSystem& AudioSource::System() {
    if (!system) {
        system = &Audio(Context());
    }
    return *system;
}

SourceId AudioSource::Id() {
    if (id == 0) {
        id = System().NewSourceId();
    }
    return id;
}

// The negated test also sends a NaN volume to 0. Volume is capped before the spatial gain is
// applied: volume 1.5 with a spatial gain of 0.5 gives 0.5, not 0.75.
float AudioSource::Level() const {
    if (mute || !(volume > 0)) {
        return 0.0f;
    }
    return std::min(volume, 1.0f) * spatialGain;
}

MixerModel::GroupId AudioSource::Group() {
    const AudioMixer& mixer = System().Mixer();
    if (outputGroup.Empty()) {
        return mixer.Root();
    }
    const MixerModel::GroupId group = mixer.FindGroup(outputGroup.Name());
    if (group == MixerModel::kNoGroup) {
        Logger().WarningOnce("audio-group:" + outputGroup.Name(),
                             "audio: no mixer group \"" + outputGroup.Name() + "\"; " + Object().Path() +
                                 " plays through the root group");
        return mixer.Root();
    }
    return group;
}

void AudioSource::Note(const SourceEvent& event) {
    System().Note(Id(), Object().Path(), event);
}

void AudioSource::Play(const AudioClip& newClip, float newPitch) {
    clip = newClip;
    pitch = newPitch;
    Play();
}

void AudioSource::Play() {
    if (!IsActiveAndEnabled()) {
        Logger().WarningOnce("audio-inactive:" + Object().Path(),
                             "audio: cannot play a disabled or inactive source on " + Object().Path());
        return;
    }
    if (!clip) {
        Logger().WarningOnce("audio-noclip:" + Object().Path(),
                             "audio: no clip to play on " + Object().Path());
        return;
    }
    AudioSystem& audio = System();
    // Pending field changes are noted before the Play event, so the device's log shows them in the
    // order they took effect.
    ApplyFields();
    if (voice) {
        audio.Stop(voice); // a restart, not a stop
    }
    VoiceRequest request;
    request.clip = clip;
    request.pitch = pitch;
    request.loop = loop;
    request.level = Level();
    request.pan = spatialPan;
    request.group = Group();
    request.source = Id();
    voice = audio.Start(request);
    // Loop flag and clip name are kept as the voice started with them, because the public fields
    // may change while it plays.
    voiceLoops = loop;
    voiceClip = clip.Name();
    Note(Event(SourceEvent::Kind::Play, voiceClip, VariantPitch(pitch)));
    if (Object().IsDestroyed()) {
        LetOneShotFinish(); // played by a dying object in its last frame: still heard
    }
}

void AudioSource::Stop() {
    // A voice that already ended by itself gets no Stop event, but its id is cleared either way.
    if (voice && System().IsPlaying(voice)) {
        System().Stop(voice);
        Note(Event(SourceEvent::Kind::Stop, voiceClip));
    }
    voice = 0;
}

bool AudioSource::IsPlaying() const {
    return voice && system && system->IsPlaying(voice);
}

void AudioSource::SetVolume(float value) {
    volume = value;
    ApplyFields();
}

void AudioSource::SetMute(bool value) {
    mute = value;
    ApplyFields();
}

void AudioSource::SetLoop(bool value) {
    loop = value;
    ApplyFields();
}

// Runs every frame for tracked sources, and at once from the setters. Only differences from the
// applied values are noted, while level and pan are passed on each time, since the system itself
// drops values that have not changed.
void AudioSource::ApplyFields() {
    if (!tracked) {
        return; // not created yet: the fields are read when it plays
    }
    if (mute != applied.mute) {
        Note(Event(SourceEvent::Kind::Mute, {}, 0, mute));
    }
    if (loop != applied.loop) {
        Note(Event(SourceEvent::Kind::Loop, {}, 0, loop));
    }
    if (!Same(volume, applied.volume)) {
        Note(Event(SourceEvent::Kind::Volume, {}, volume));
    }
    applied = {volume, mute, loop};
    if (voice) {
        system->SetLevel(voice, Level(), Group());
        system->SetPan(voice, spatialPan);
    }
}

// Only stores the values; the voice gets them at the next ApplyFields or Play. A gain that is not
// finite becomes silence, and such a pan becomes centre.
void AudioSource::SetSpatial(float gain, float pan) {
    spatialGain = std::clamp(std::isfinite(gain) ? gain : 0.0f, 0.0f, 1.0f);
    spatialPan = std::clamp(std::isfinite(pan) ? pan : 0.0f, -1.0f, 1.0f);
}

// May run several times for one destroy, from the disabled, destroy-requested and destroyed
// callbacks: the first call clears the voice id and the rest find nothing to do. Whether the sound
// loops is judged by how the voice started, not by the current loop field.
void AudioSource::LetOneShotFinish() {
    if (!voice || !System().IsPlaying(voice)) {
        voice = 0;
        return;
    }
    if (voiceLoops) {
        Stop();
        return;
    }
    System().Release(voice);
    voice = 0;
}

void AudioSource::OnCreated() {
    AudioSystem& audio = System();
    // Taken before tracking begins, so the starting field values are not noted as changes.
    applied = {volume, mute, loop};
    tracked = true;
    audio.Track(*this);
    audio.Prepare(clip, pitch);
}

void AudioSource::OnEnabled() {
    if (playOnEnable && clip) {
        Play();
    }
}

void AudioSource::OnDisabled() {
    if (Object().IsDestroyed()) {
        LetOneShotFinish();
    } else {
        Stop();
    }
}

void AudioSource::OnDestroyRequested() {
    LetOneShotFinish();
}

void AudioSource::OnDestroyed() {
    LetOneShotFinish();
}

} // namespace platform
