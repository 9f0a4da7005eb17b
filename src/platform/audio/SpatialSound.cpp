/*
 * Turns the offset between a sound and its listener into a gain and a stereo balance.
 * PlaceSpatialSounds looks up the main camera once per call, Place passes the object's position
 * through MixFor, and the result goes to the AudioSource. Nothing is remembered between calls.
 */
#include "platform/audio/SpatialSound.hpp"

#include "platform/audio/AudioSource.hpp"
#include "platform/base/Log.hpp"
#include "platform/core/Scene.hpp"
#include "platform/core/SceneObject.hpp"
#include "platform/render/Camera.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

SpatialMix SpatialSound::MixFor(Vec2 at, Vec2 listener) const {
    const Vec2 offset = at - listener;
    const float distance = glm::length(offset);
    SpatialMix mix;
    // Reaching the last branch means minDistance < distance < maxDistance, so its divisor is above
    // zero even if the two limits are set equal or swapped.
    if (!(distance > minDistance)) {
        mix.gain = 1;
    } else if (!(distance < maxDistance)) {
        mix.gain = 0;
    } else {
        // With limits 2 and 20, a distance of 11 gives 1 - 9 / 18 = 0.5.
        mix.gain = 1 - (distance - minDistance) / (maxDistance - minDistance);
    }
    // A panDistance of zero or less keeps the sound centred instead of dividing by it.
    mix.pan = panDistance > 0 ? std::clamp(offset.x / panDistance, -1.0f, 1.0f) : 0.0f;
    return mix;
}

void SpatialSound::Place(Vec2 listener) {
    const Ref<AudioSource> source = GetComponent<AudioSource>();
    if (!source) {
        Logger().WarningOnce("spatial-nosource:" + Object().Path(),
                             "audio: a spatial sound without an AudioSource on " + Object().Path());
        return;
    }
    const Vec3 at = Object().transform.Position();
    const SpatialMix mix = MixFor(Vec2(at.x, at.y), listener);
    source->SetSpatial(mix.gain, mix.pan);
}

void PlaceSpatialSounds(Scene& scene) {
    const auto sounds = scene.FindAll<SpatialSound>();
    if (sounds.empty()) {
        return;
    }
    const Ref<Camera> camera = Camera::Main(scene);
    for (const Ref<SpatialSound>& sound : sounds) {
        if (!sound->IsActiveAndEnabled()) {
            continue;
        }
        if (camera) {
            sound->Place(camera->Centre());
        } else {
            const Vec3 at = sound->Object().transform.Position();
            sound->Place(Vec2(at.x, at.y));
        }
    }
}

} // namespace platform
