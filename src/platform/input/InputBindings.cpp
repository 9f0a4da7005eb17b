/*
 * Reads input bindings from JSON, writes them back and lays one set over another. ReadDocument
 * checks the top level and passes each section to a reader for its kind of entry, and the readers
 * share small helpers for numbers, flags and name lists. A path such as axes.Move.gravity is built
 * up on the way down, so an error can tell where it lies. Reading stops at the first error with an
 * InputDataError, and no partly filled bindings are returned. The writers mirror the readers, so
 * their output has to stay within what the readers accept.
 */
#include "platform/input/InputBindings.hpp"

#include "platform/base/Format.hpp"
#include "platform/input/InputDataError.hpp"
#include "platform/input/InputDataFile.hpp"
#include "platform/storage/JsonScalars.hpp"

#include <cmath>
#include <fstream>
#include <initializer_list>
#include <nlohmann/json.hpp>

namespace platform {

namespace {

using nlohmann::json;

// ToJson writes this number and ReadDocument accepts no other, so raising it turns away documents
// that carry the old one.
constexpr int kFormatVersion = 1;

// An empty path stands for the document itself, and the message then goes out without a prefix.
[[noreturn]] void Fail(const std::string& path, const std::string& what) {
    throw InputDataError(path.empty() ? what : path + ": " + what);
}

std::string Child(const std::string& path, std::string_view name) {
    return path.empty() ? std::string(name) : path + "." + std::string(name);
}

// Indexes count from 0, so the second key of a list is reported as axes.Move.positiveKeys[1].
std::string Element(const std::string& path, std::size_t i) {
    return path + "[" + std::to_string(i) + "]";
}

// Refuses members the reader does not know, so a misspelt field is an error, not a silent default.
void CheckMembers(const json& object, const std::string& path,
                  std::initializer_list<std::string_view> known) {
    // The entry readers call this before anything else, so after it they can treat the entry as an
    // object.
    if (!object.is_object()) {
        Fail(path, "expected an object");
    }
    for (const auto& [name, value] : object.items()) {
        bool found = false;
        for (std::string_view k : known) {
            found = found || k == name;
        }
        if (!found) {
            Fail(Child(path, name), "unknown field");
        }
    }
}

// An absent field gives the fallback, which is not checked against the range. A field that is
// present must be a number within min and max, both included, so an explicit null is an error and
// not a way to ask for the default.
float ReadNumber(const json& object, std::string_view field, const std::string& path, float fallback,
                 float min, float max) {
    const auto it = object.find(field);
    if (it == object.end()) {
        return fallback;
    }
    const std::string at = Child(path, field);
    if (!it->is_number()) {
        Fail(at, "expected a number");
    }
    const float v = it->get<float>();
    // NaN would slip through both comparisons, since each is false for it, so finiteness is tested
    // separately.
    if (!std::isfinite(v) || v < min || v > max) {
        Fail(at, "expected a number from " + ToText(min) + " to " + ToText(max));
    }
    return v;
}

// Only true and false are accepted; 0, 1 and strings are refused.
bool ReadBool(const json& object, std::string_view field, const std::string& path, bool fallback) {
    const auto it = object.find(field);
    if (it == object.end()) {
        return fallback;
    }
    if (!it->is_boolean()) {
        Fail(Child(path, field), "expected true or false");
    }
    return it->get<bool>();
}

// Reads a list of names and turns each into a value with parse, which returns an empty optional
// for a name it does not know. An absent field gives an empty list. Order and repeated names are
// kept as written, and one bad element fails the whole list.
template <typename T, typename Parse>
std::vector<T> ReadNames(const json& object, std::string_view field, const std::string& path,
                         std::string_view what, Parse parse) {
    std::vector<T> out;
    const auto it = object.find(field);
    if (it == object.end()) {
        return out;
    }
    const std::string at = Child(path, field);
    if (!it->is_array()) {
        Fail(at, "expected a list of " + std::string(what) + " names");
    }
    for (std::size_t i = 0; i < it->size(); ++i) {
        const json& item = (*it)[i];
        if (!item.is_string()) {
            Fail(Element(at, i), "expected a " + std::string(what) + " name");
        }
        const std::optional<T> value = parse(item.get<std::string>());
        if (!value) {
            Fail(Element(at, i), "unknown " + std::string(what) + " \"" + item.get<std::string>() + "\"");
        }
        out.push_back(*value);
    }
    return out;
}

std::vector<Key> ReadKeys(const json& object, std::string_view field, const std::string& path) {
    return ReadNames<Key>(object, field, path, "key", KeyFromName);
}

std::vector<GamepadButton> ReadPadButtons(const json& object, std::string_view field,
                                          const std::string& path) {
    return ReadNames<GamepadButton>(object, field, path, "pad button", GamepadButtonFromName);
}

// An axis name may be written in either letter case, as GamepadAxisFromName ignores it.
GamepadAxis ReadPadAxis(const json& value, const std::string& path) {
    if (!value.is_string()) {
        Fail(path, "expected a pad axis name");
    }
    const auto axis = GamepadAxisFromName(value.get<std::string>());
    if (!axis) {
        Fail(path, "unknown pad axis \"" + value.get<std::string>() + "\"");
    }
    return *axis;
}

AxisBinding ReadAxis(const json& entry, const std::string& path) {
    // The note member is allowed so that people can leave remarks, but it is not stored, and
    // ToJson therefore does not write it back.
    CheckMembers(entry, path,
                 {"note", "negativeKeys", "positiveKeys", "negativePadButtons", "positivePadButtons",
                  "padAxis", "invertPadAxis", "padDeadZone", "sensitivity", "gravity", "snap", "deadZone"});
    AxisBinding axis;
    axis.negativeKeys = ReadKeys(entry, "negativeKeys", path);
    axis.positiveKeys = ReadKeys(entry, "positiveKeys", path);
    axis.negativePadButtons = ReadPadButtons(entry, "negativePadButtons", path);
    axis.positivePadButtons = ReadPadButtons(entry, "positivePadButtons", path);
    // Without this member the axis has no pad axis at all, which is different from naming the
    // first one.
    if (const auto it = entry.find("padAxis"); it != entry.end()) {
        axis.padAxis = ReadPadAxis(*it, Child(path, "padAxis"));
    }
    // From here on the field's present value is passed as the fallback, so the defaults live only
    // in the struct definitions. An entry without sensitivity, for instance, keeps the 3 from
    // AxisSmoothing.
    axis.invertPadAxis = ReadBool(entry, "invertPadAxis", path, axis.invertPadAxis);
    axis.padDeadZone = ReadNumber(entry, "padDeadZone", path, axis.padDeadZone, 0.0f, 0.99f);
    AxisSmoothing& s = axis.smoothing;
    s.sensitivity = ReadNumber(entry, "sensitivity", path, s.sensitivity, 0.0f, 1e6f);
    s.gravity = ReadNumber(entry, "gravity", path, s.gravity, 0.0f, 1e6f);
    s.snap = ReadBool(entry, "snap", path, s.snap);
    // The upper limit of 0.99 means that a fully pressed axis at 1 still gets through
    // ApplyDeadZone.
    s.deadZone = ReadNumber(entry, "deadZone", path, s.deadZone, 0.0f, 0.99f);
    return axis;
}

ButtonBinding ReadButton(const json& entry, const std::string& path) {
    CheckMembers(entry, path, {"note", "keys", "padButtons"});
    return ButtonBinding{ReadKeys(entry, "keys", path), ReadPadButtons(entry, "padButtons", path)};
}

VirtualKeyBinding ReadVirtualKey(const json& entry, const std::string& path) {
    CheckMembers(entry, path, {"note", "keys", "padButtons", "padAxes"});
    VirtualKeyBinding binding;
    // An absent list and an empty one mean different things. Absent leaves keys unset, and
    // KeyboardKeysFor then answers with the key itself; an empty list means that no keyboard key
    // drives it.
    if (entry.contains("keys")) {
        binding.keys = ReadKeys(entry, "keys", path);
    }
    binding.padButtons = ReadPadButtons(entry, "padButtons", path);
    if (const auto it = entry.find("padAxes"); it != entry.end()) {
        const std::string at = Child(path, "padAxes");
        if (!it->is_array()) {
            Fail(at, "expected a list of {\"axis\", \"threshold\"}");
        }
        for (std::size_t i = 0; i < it->size(); ++i) {
            const json& item = (*it)[i];
            const std::string itemPath = Element(at, i);
            CheckMembers(item, itemPath, {"axis", "threshold"});
            // The check must come before item["axis"], because looking up a missing member of a
            // const json object with [] is undefined behaviour.
            if (!item.contains("axis")) {
                Fail(Child(itemPath, "axis"), "missing");
            }
            // An entry without a threshold presses at 0.5. The sign carries the direction, so -0.5
            // stands for the negative half of the axis, and 0 is refused because it would name
            // neither.
            PadAxisPress press{ReadPadAxis(item["axis"], Child(itemPath, "axis")), 0.5f};
            press.threshold = ReadNumber(item, "threshold", itemPath, press.threshold, -1.0f, 1.0f);
            if (press.threshold == 0) {
                Fail(Child(itemPath, "threshold"), "must not be 0 (its sign gives the direction)");
            }
            binding.padAxes.push_back(press);
        }
    }
    return binding;
}

// Reads one section of named entries with the reader it is given. An absent section gives an empty
// map, while a section of another JSON type is an error, null included.
template <typename T, typename Read>
NamedBindings<T> ReadSection(const json& doc, std::string_view section, Read read) {
    NamedBindings<T> out;
    const auto it = doc.find(section);
    if (it == doc.end()) {
        return out;
    }
    const std::string path(section);
    if (!it->is_object()) {
        Fail(path, "expected an object of named entries");
    }
    for (const auto& [name, entry] : it->items()) {
        if (name.empty()) {
            Fail(path, "an entry has an empty name");
        }
        // The entry's name becomes part of the path, so an error inside it is reported as, say,
        // buttons.Jump.keys[0].
        out.emplace(name, read(entry, Child(path, name)));
    }
    return out;
}

// This section is keyed by key names, which are turned into Key values, so it cannot go through
// ReadSection.
std::map<Key, VirtualKeyBinding> ReadVirtualKeys(const json& doc) {
    std::map<Key, VirtualKeyBinding> out;
    const auto it = doc.find("virtualKeys");
    if (it == doc.end()) {
        return out;
    }
    if (!it->is_object()) {
        Fail("virtualKeys", "expected an object keyed by key name");
    }
    for (const auto& [name, entry] : it->items()) {
        const std::string path = Child("virtualKeys", name);
        const auto key = KeyFromName(name);
        if (!key) {
            Fail(path, "unknown key");
        }
        // Member names in a JSON object are distinct, but two spellings could still stand for the
        // same key. emplace keeps the first and reports the clash, which is made an error here so
        // that the second entry is not lost silently.
        if (!out.emplace(*key, ReadVirtualKey(entry, path)).second) {
            Fail(path, "the key " + std::string(KeyName(*key)) + " is listed twice");
        }
    }
    return out;
}

// Reads the entries a document holds; absent sections stay empty.
InputBindings ReadDocument(const json& doc, bool requireVersion) {
    CheckMembers(doc, "", {"version", "note", "axes", "buttons", "virtualKeys", "menuActions"});
    const auto version = doc.find("version");
    // Where the version is optional, one that is present must still match. It has to be an
    // integer, so 1.0 or "1" is refused.
    if (version == doc.end()) {
        if (requireVersion) {
            Fail("version", "missing");
        }
    } else if (!version->is_number_integer() || version->get<int>() != kFormatVersion) {
        Fail("version", "expected " + std::to_string(kFormatVersion));
    }
    InputBindings out;
    // The map returned by ReadSection lives until the loop ends and nobody else uses it, so its
    // entries can be moved out.
    for (auto& [name, axis] : ReadSection<AxisBinding>(doc, "axes", ReadAxis)) {
        out.SetAxis(name, std::move(axis));
    }
    for (auto& [name, button] : ReadSection<ButtonBinding>(doc, "buttons", ReadButton)) {
        out.SetButton(name, std::move(button));
    }
    for (auto& [name, action] : ReadSection<ButtonBinding>(doc, "menuActions", ReadButton)) {
        out.SetMenuAction(name, std::move(action));
    }
    for (auto& [key, binding] : ReadVirtualKeys(doc)) {
        out.SetVirtualKey(key, std::move(binding));
    }
    return out;
}

template <typename T, typename NameOf> json Names(const std::vector<T>& items, NameOf nameOf) {
    // Starting from an array makes an empty list come out as [], where a default json value would
    // be null and ReadNames would refuse it.
    json out = json::array();
    for (const T& item : items) {
        out.push_back(std::string(nameOf(item)));
    }
    return out;
}

json KeyNames(const std::vector<Key>& keys) {
    return Names(keys, KeyName);
}

json PadButtonNames(const std::vector<GamepadButton>& buttons) {
    return Names(buttons, GamepadButtonName);
}

json AxisToJson(const AxisBinding& axis) {
    json out = {{"negativeKeys", KeyNames(axis.negativeKeys)},
                {"positiveKeys", KeyNames(axis.positiveKeys)},
                {"negativePadButtons", PadButtonNames(axis.negativePadButtons)},
                {"positivePadButtons", PadButtonNames(axis.positivePadButtons)},
                {"invertPadAxis", axis.invertPadAxis},
                {"padDeadZone", FloatAsJsonNumber(axis.padDeadZone)},
                {"sensitivity", FloatAsJsonNumber(axis.smoothing.sensitivity)},
                {"gravity", FloatAsJsonNumber(axis.smoothing.gravity)},
                {"snap", axis.smoothing.snap},
                {"deadZone", FloatAsJsonNumber(axis.smoothing.deadZone)}};
    // The member is left out when no pad axis is set, because ReadPadAxis accepts only a string
    // and would fail on null.
    if (axis.padAxis) {
        out["padAxis"] = std::string(GamepadAxisName(*axis.padAxis));
    }
    return out;
}

json ButtonToJson(const ButtonBinding& button) {
    // A braced list of pairs that start with strings becomes a JSON object, not an array.
    return {{"keys", KeyNames(button.keys)}, {"padButtons", PadButtonNames(button.padButtons)}};
}

json VirtualKeyToJson(const VirtualKeyBinding& binding) {
    json out = {{"padButtons", PadButtonNames(binding.padButtons)}, {"padAxes", json::array()}};
    for (const PadAxisPress& press : binding.padAxes) {
        out["padAxes"].push_back({{"axis", std::string(GamepadAxisName(press.axis))},
                                  {"threshold", FloatAsJsonNumber(press.threshold)}});
    }
    // Writing keys only when they are set keeps the difference between unset and empty when the
    // result is read again.
    if (binding.keys) {
        out["keys"] = KeyNames(*binding.keys);
    }
    return out;
}

template <typename T, typename Write> json SectionToJson(const NamedBindings<T>& entries, Write write) {
    // A section without entries is written as {}, which ReadSection accepts.
    json out = json::object();
    for (const auto& [name, entry] : entries) {
        out[name] = write(entry);
    }
    return out;
}

// The returned pointer leads into the map itself and is good only while that entry exists. Null
// means that the name is not there.
template <typename Map> const typename Map::mapped_type* Find(const Map& map, std::string_view name) {
    const auto it = map.find(name);
    return it == map.end() ? nullptr : &it->second;
}

} // namespace

// A full document must state its version, in contrast to EntriesFromJson, which takes documents
// without one.
InputBindings InputBindings::FromJson(const json& doc) {
    return ReadDocument(doc, true);
}

InputBindings InputBindings::LoadFile(const std::filesystem::path& file) {
    return ReadInputDataFile(file, [](const json& doc) { return FromJson(doc); });
}

InputBindings InputBindings::EntriesFromJson(const json& doc) {
    return ReadDocument(doc, false);
}

// All four sections and the version are written, even when empty, so the result passes the version
// check in FromJson.
json InputBindings::ToJson() const {
    json virtualKeySection = json::object();
    for (const auto& [key, binding] : virtualKeys) {
        virtualKeySection[std::string(KeyName(key))] = VirtualKeyToJson(binding);
    }
    return {{"version", kFormatVersion},
            {"axes", SectionToJson(axes, AxisToJson)},
            {"buttons", SectionToJson(buttons, ButtonToJson)},
            {"virtualKeys", std::move(virtualKeySection)},
            {"menuActions", SectionToJson(menuActions, ButtonToJson)}};
}

// An entry in over replaces the whole entry of the same name; fields are not merged. If the base
// axis has gravity 10 and the overlay's entry for it lists only positiveKeys, the result has
// gravity 3, the default, and no negative keys. Entries that over does not mention stay as they
// are, so an overlay can empty an entry but not remove it.
void InputBindings::Overlay(const InputBindings& over) {
    for (const auto& [name, axis] : over.axes) {
        axes[name] = axis;
    }
    for (const auto& [name, button] : over.buttons) {
        buttons[name] = button;
    }
    for (const auto& [name, action] : over.menuActions) {
        menuActions[name] = action;
    }
    for (const auto& [key, binding] : over.virtualKeys) {
        virtualKeys[key] = binding;
    }
}

void InputBindings::Overlay(const json& doc) {
    // The document is read completely before the first entry is replaced, so an error in it leaves
    // these bindings unchanged.
    Overlay(ReadDocument(doc, false));
}

// A key that is not listed, or is listed without keys, is driven by itself. Otherwise the list
// replaces it: if the entry for Space lists only Enter, the result is Enter alone, and Space has
// to be listed too if it should still count.
std::vector<Key> InputBindings::KeyboardKeysFor(Key key) const {
    const auto it = virtualKeys.find(key);
    if (it == virtualKeys.end() || !it->second.keys) {
        return {key};
    }
    return *it->second.keys;
}

// An unlisted key gives a default binding with keys unset and no pad sources, so callers need no
// separate test for it.
VirtualKeyBinding InputBindings::VirtualKey(Key key) const {
    const auto it = virtualKeys.find(key);
    return it == virtualKeys.end() ? VirtualKeyBinding{} : it->second;
}

// This lookup and the two below return null for an unknown name. The pointer refers to the entry
// held here, so it must not outlive these bindings, and a later Overlay can change what it shows.
const AxisBinding* InputBindings::FindAxis(std::string_view name) const {
    return Find(axes, name);
}
const ButtonBinding* InputBindings::FindButton(std::string_view name) const {
    return Find(buttons, name);
}
const ButtonBinding* InputBindings::FindMenuAction(std::string_view name) const {
    return Find(menuActions, name);
}

} // namespace platform
