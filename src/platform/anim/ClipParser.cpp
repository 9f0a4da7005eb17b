/*
 * Turns one JSON clip node into an AnimationClip, checking it as it goes. ParseClip reads the name
 * and length first, then hands each track and event to its own parser together with the length,
 * which bounds their times. Faults go into the shared JsonFields, and each of these parsers
 * compares the error count with an earlier snapshot before it returns a result. Reading carries on
 * past many faults, so one pass can report several. Two property lists travel with the tracks: one
 * local to the clip, which catches duplicates, and the caller's, where accepted properties get
 * their slots.
 */
#include "platform/anim/ClipParser.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace platform {

namespace {

// Matching is exact and case-sensitive; any other text gives an empty result, and ReadEase turns
// that into an error with a path.
std::optional<Ease> ParseEase(std::string_view text) {
    if (text == "linear") {
        return Ease::Linear;
    }
    if (text == "step") {
        return Ease::Step;
    }
    if (text == "smooth") {
        return Ease::Smooth;
    }
    return std::nullopt;
}

// "Body/Arm": names separated by single slashes, relative to the animated object.
bool IsChildPath(std::string_view path) {
    // The empty path stands for the animated object itself. This test must come first, because
    // front() and back() below need at least one character.
    if (path.empty()) {
        return true;
    }
    if (path.front() == '/' || path.back() == '/') {
        return false;
    }
    // With the ends already checked, a double slash is the only way left to get an empty name:
    // "Body/Arm" passes, "Body//Arm" does not.
    return path.find("//") == std::string_view::npos;
}

// Returns the slot of an equal property already in the table, or appends this one. A new entry's
// slot is its index, so with three entries present the next gets slot 3. AnimatorBinding uses
// slots as array indexes, so entries must not be reordered or removed once handed out.
std::size_t Intern(std::vector<AnimatedProperty>& properties, AnimatedProperty property) {
    for (const auto& known : properties) {
        if (known.SameAs(property)) {
            return known.slot;
        }
    }
    property.slot = properties.size();
    properties.push_back(std::move(property));
    return properties.back().slot;
}

// An empty result has two meanings: no "ease" member, which is fine and reports nothing, or a bad
// one, which has been reported. Callers fall back to a default in both cases and rely on the error
// count to reject the bad one.
std::optional<Ease> ReadEase(const nlohmann::json& object, std::string_view path, JsonFields& fields,
                             AnimatedValueType type) {
    const auto text = fields.String(object, "ease", path, false);
    if (!text) {
        return std::nullopt;
    }
    const auto ease = ParseEase(*text);
    if (!ease) {
        fields.Error(JsonFields::Join(path, "ease"), "expected \"linear\", \"step\" or \"smooth\"");
        return std::nullopt;
    }
    // Bools and sprite names have no values in between, so writing "step" for them is accepted as
    // redundant, while "linear" or "smooth" is an error.
    if (type != AnimatedValueType::Float && *ease != Ease::Step) {
        fields.Error(JsonFields::Join(path, "ease"), "bool and sprite tracks always step");
        return std::nullopt;
    }
    return ease;
}

// Fills only the member of the key that matches the track's type: number, flag or sprite. On a
// fault the key keeps its default there, which does no harm because the reported error makes
// ParseTrack drop the whole track.
void ReadKeyValue(const nlohmann::json& key, std::string_view path, JsonFields& fields,
                  AnimatedValueType type, AnimationKey& out) {
    // Member stays silent about an absent key, so the missing value has to be reported here.
    const auto* value = fields.Member(key, "v");
    const auto valuePath = JsonFields::Join(path, "v");
    if (!value) {
        fields.Error(valuePath, "missing");
        return;
    }
    switch (type) {
    case AnimatedValueType::Float:
        if (const auto number = fields.NumberValue(*value, valuePath)) {
            out.number = *number;
        }
        break;
    case AnimatedValueType::Bool:
        if (value->is_boolean()) {
            out.flag = value->get<bool>();
        } else {
            fields.Error(valuePath, "expected true or false");
        }
        break;
    case AnimatedValueType::Sprite:
        // The type test has to precede get_ref, which throws when the value is not a string.
        if (value->is_string() && !value->get_ref<const std::string&>().empty()) {
            out.sprite = value->get<std::string>();
        } else {
            fields.Error(valuePath, "expected a sprite frame name");
        }
        break;
    }
}

// Reads the track in dependency order: the property decides the value type, the type limits the
// easing, and both are needed to read the keys. An unusable property therefore ends the parse at
// once, while other faults are noted and reading goes on.
std::optional<AnimationTrack> ParseTrack(const nlohmann::json& node, std::string_view path,
                                         JsonFields& fields, float length,
                                         std::vector<AnimatedProperty>& properties,
                                         std::vector<AnimatedProperty>& clipProperties) {
    if (!fields.Object(node, path, {"target", "property", "component", "ease", "keys"})) {
        return std::nullopt;
    }
    // Any error added after this count, including those from the keys, makes the track come back
    // empty at the end.
    const auto errorsBefore = fields.Errors().size();
    // A missing target reads the same as "", the animated object.
    const auto target = fields.String(node, "target", path, false).value_or("");
    if (!IsChildPath(target)) {
        fields.Error(JsonFields::Join(path, "target"),
                     "expected a child path such as \"Body/Arm\" (\"\" for the object)");
    }
    // Both members are read before the early return, so a component of the wrong type is still
    // reported when the property is missing.
    const auto propertyName = fields.String(node, "property", path, true);
    const auto component = fields.String(node, "component", path, false);
    if (!propertyName) {
        return std::nullopt;
    }
    auto property = ParseAnimatedProperty(*propertyName, component.value_or(""));
    if (!property) {
        // The usual cause of failure for "enabled" is an absent component, so the message points
        // at that field and not at the property name.
        if (*propertyName == "enabled") {
            fields.Error(JsonFields::Join(path, "component"),
                         "\"enabled\" needs the component type, e.g. \"SpriteRenderer\"");
        } else {
            fields.Error(JsonFields::Join(path, "property"),
                         "unknown property \"" + *propertyName +
                             "\" (position.x/y/z, rotation, scale.x/y, color.r/g/b/a, active, sprite, "
                             "collider.enabled, enabled, or Type.field)");
        }
        return std::nullopt;
    }
    if (component && property->kind != AnimatedPropertyKind::ComponentEnabled) {
        fields.Error(JsonFields::Join(path, "component"), "only used with the \"enabled\" property");
    }
    // The target must be set before the comparisons below, since two tracks may key the same
    // property on different children.
    property->target = target;
    // Two tracks of one clip may not drive the same property, as they would overwrite each other.
    // Different clips may, and then share a slot through Intern.
    for (const auto& seen : clipProperties) {
        if (seen.SameAs(*property)) {
            fields.Error(JsonFields::Join(path, "property"), "\"" + *propertyName + "\" of \"" + target +
                                                                 "\" is already animated by another track");
        }
    }
    // Recorded even if this track turns out faulty later, so a second track for the same property
    // is still reported as a duplicate.
    clipProperties.push_back(*property);

    AnimationTrack track;
    track.type = property->ValueType();
    // A track-wide easing is the default for its keys; without one, float keys are linear.
    const auto trackEase = ReadEase(node, path, fields, track.type).value_or(Ease::Linear);
    const auto* keys = fields.Array(node, "keys", path, true);
    if (keys && keys->empty()) {
        fields.Error(JsonFields::Join(path, "keys"), "needs at least one key");
    }
    if (keys) {
        const auto keysPath = JsonFields::Join(path, "keys");
        for (std::size_t i = 0; i < keys->size(); ++i) {
            const auto keyPath = JsonFields::Join(keysPath, i);
            const auto& keyNode = (*keys)[i];
            if (!fields.Object(keyNode, keyPath, {"t", "v", "ease"})) {
                continue;
            }
            AnimationKey key;
            // Non-float keys must not inherit the linear fallback of trackEase, so they are set to
            // step outright.
            key.ease = track.type == AnimatedValueType::Float ? trackEase : Ease::Step;
            if (const auto t = fields.Number(keyNode, "t", keyPath, true)) {
                key.t = *t;
                if (key.t < 0 || key.t > length) {
                    fields.Error(JsonFields::Join(keyPath, "t"), "outside the clip (0 to its length)");
                } else if (!track.keys.empty() && key.t < track.keys.back().t) {
                    fields.Error(JsonFields::Join(keyPath, "t"), "keys must be in time order");
                }
            }
            // A key's own easing overrides the track's.
            if (const auto ease = ReadEase(keyNode, keyPath, fields, track.type)) {
                key.ease = *ease;
            }
            ReadKeyValue(keyNode, keyPath, fields, track.type, key);
            // The key is stored even when it had errors, so the next key still has a neighbour to
            // be compared with; a track with errors is not returned.
            track.keys.push_back(std::move(key));
        }
    }
    if (fields.Errors().size() != errorsBefore) {
        return std::nullopt;
    }
    // Interning waits until the track has passed, so a rejected track adds no entry to the shared
    // table.
    track.property = Intern(properties, std::move(*property));
    return track;
}

// Reads one event under the same scheme as a track: faults are collected, and errors found after
// the snapshot leave the result empty. The argument is optional.
std::optional<AnimationEvent> ParseEvent(const nlohmann::json& node, std::string_view path,
                                         JsonFields& fields, float length) {
    if (!fields.Object(node, path, {"t", "name", "arg"})) {
        return std::nullopt;
    }
    const auto errorsBefore = fields.Errors().size();
    AnimationEvent event;
    if (const auto t = fields.Number(node, "t", path, true)) {
        event.t = *t;
        if (event.t < 0 || event.t > length) {
            fields.Error(JsonFields::Join(path, "t"), "outside the clip (0 to its length)");
        }
    }
    if (const auto name = fields.String(node, "name", path, true)) {
        if (name->empty()) {
            fields.Error(JsonFields::Join(path, "name"), "needs the operation's name");
        }
        event.name = *name;
    }
    if (const auto* arg = fields.Member(node, "arg")) {
        const auto argPath = JsonFields::Join(path, "arg");
        // Integers have to be tested first because is_number() is true for them as well. Thus 3 is
        // stored as an int and 3.0 as a float, a difference that matters when the argument is
        // later fitted to an operation.
        if (arg->is_number_integer()) {
            if (const auto value = fields.IntegerValue(*arg, argPath)) {
                event.arg = *value;
            }
        } else if (arg->is_number()) {
            if (const auto value = fields.NumberValue(*arg, argPath)) {
                event.arg = *value;
            }
        } else if (arg->is_string()) {
            event.arg = arg->get<std::string>();
        } else {
            fields.Error(argPath, "expected an int, a float or a string");
        }
    }
    if (fields.Errors().size() != errorsBefore) {
        return std::nullopt;
    }
    return event;
}

} // namespace

// Tracks and events that fail are left out of the clip, but their errors also count here, so a
// clip is not returned with some of its parts dropped.
std::optional<AnimationClip> ParseClip(const nlohmann::json& node, std::string_view path, JsonFields& fields,
                                       std::vector<AnimatedProperty>& properties) {
    if (!fields.Object(node, path, {"name", "length", "loop", "tracks", "events"})) {
        return std::nullopt;
    }
    const auto errorsBefore = fields.Errors().size();
    AnimationClip clip;
    if (const auto name = fields.String(node, "name", path, true)) {
        if (name->empty()) {
            fields.Error(JsonFields::Join(path, "name"), "must not be empty");
        }
        clip.name = *name;
    }
    const auto length = fields.Number(node, "length", path, true);
    if (length && *length <= 0) {
        fields.Error(JsonFields::Join(path, "length"), "must be above 0 seconds");
    }
    // Without a positive length the times of keys and events cannot be judged, so parsing stops
    // here instead of reporting misleading range errors.
    if (!length || *length <= 0) {
        return std::nullopt;
    }
    clip.length = *length;
    clip.loop = fields.Bool(node, "loop", path, false).value_or(false);

    if (const auto* tracks = fields.Array(node, "tracks", path, false)) {
        const auto tracksPath = JsonFields::Join(path, "tracks");
        // Lives for this clip only, so the duplicate check does not reach across clips.
        std::vector<AnimatedProperty> clipProperties;
        for (std::size_t i = 0; i < tracks->size(); ++i) {
            if (auto track = ParseTrack((*tracks)[i], JsonFields::Join(tracksPath, i), fields, clip.length,
                                        properties, clipProperties)) {
                clip.tracks.push_back(std::move(*track));
            }
        }
    }
    if (const auto* events = fields.Array(node, "events", path, false)) {
        const auto eventsPath = JsonFields::Join(path, "events");
        for (std::size_t i = 0; i < events->size(); ++i) {
            if (auto event = ParseEvent((*events)[i], JsonFields::Join(eventsPath, i), fields, clip.length)) {
                clip.events.push_back(std::move(*event));
            }
        }
        // Events may be listed in any order, unlike keys. The stable sort keeps file order for
        // equal times: A at 0.5, B at 0.2, C at 0.5 becomes B, A, C.
        std::stable_sort(clip.events.begin(), clip.events.end(),
                         [](const AnimationEvent& a, const AnimationEvent& b) { return a.t < b.t; });
    }
    if (fields.Errors().size() != errorsBefore) {
        return std::nullopt;
    }
    return clip;
}

} // namespace platform
