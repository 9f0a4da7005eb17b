/*
 * Formats a source event as short log text, reading just the fields its kind uses.
 */
#include "platform/audio/AudioDevice.hpp"

#include "platform/base/Format.hpp"

namespace platform {

std::string Describe(const SourceEvent& event) {
    using Kind = SourceEvent::Kind;
    switch (event.kind) {
    case Kind::Play:
        // The comparison is exact, so a pitch even slightly off 1 gets a suffix.
        return "play " + event.clip + (event.value != 1.0f ? " x" + ToText(event.value) : "");
    case Kind::Stop:
        return "stop " + event.clip;
    case Kind::Mute:
        return std::string("mute ") + (event.on ? "on" : "off");
    case Kind::Loop:
        return std::string("loop ") + (event.on ? "on" : "off");
    case Kind::Volume:
        return "volume " + ToText(event.value);
    }
    // Reached when kind holds none of the listed values.
    return "?";
}

} // namespace platform
