#pragma once
// Makes the AudioSource on its object sound from where the object is, heard by the listener: the
// main camera (its view's centre). Within `minDistance` the source plays at its own volume, beyond
// `maxDistance` it is silent, and in between its gain falls in a straight line; the stereo balance
// follows the horizontal offset, wholly to one side at `panDistance` or farther. The audio module
// places every spatial sound each frame after the late ticks, from where the camera stands then (it
// moves later in the frame: the sound follows it a frame behind). Without a camera in the scene the
// source plays as if the listener stood on it.
#include "platform/base/Math.hpp"
#include "platform/core/Component.hpp"

namespace platform {

struct SpatialMix {
    float gain = 1;
    float pan = 0; // -1 left … 1 right
};

class SpatialSound : public Component {
public:
    float minDistance = 2;
    float maxDistance = 20;
    float panDistance = 10;

    // How a source at `at` sounds to a listener at `listener`.
    SpatialMix MixFor(Vec2 at, Vec2 listener) const;
    // Hands the mix for this listener to the object's AudioSource.
    void Place(Vec2 listener);
};

// Places every enabled spatial sound of the scene for its main camera.
void PlaceSpatialSounds(Scene& scene);

} // namespace platform
