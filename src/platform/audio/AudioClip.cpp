/*
 * Answers from the shared clip data; an empty handle has an empty name, zero length and is not
 * music.
 */
#include "platform/audio/AudioClip.hpp"

#include "platform/audio/ClipLibrary.hpp"

namespace platform {

const std::string& AudioClip::Name() const {
    // Static, so the returned reference outlives the call.
    static const std::string none;
    return data ? data->name : none;
}

float AudioClip::Length() const {
    return static_cast<float>(LengthPrecise());
}

double AudioClip::LengthPrecise() const {
    return data ? data->length : 0.0;
}

bool AudioClip::IsMusic() const {
    return data && std::holds_alternative<MusicDef>(data->def);
}

} // namespace platform
