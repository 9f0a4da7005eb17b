/*
 * Converts single input events to JSON objects and back. A "type" string tells which event an
 * object holds and so which other fields it needs; keys and pad controls go by name, and positions
 * lie flat as "x" and "y". Writing visits the variant, reading compares the type text with the
 * same names, so an event added or renamed on one side must be changed on the other too. The
 * readers carry a path that is used only for error messages, and their refusals leave through Fail
 * as InputDataError.
 */
#include "platform/input/InputEventJson.hpp"

#include "platform/input/InputDataError.hpp"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace platform {

namespace {

using nlohmann::json;

// Inherits from several lambdas and merges their call operators into one overload set, so
// std::visit picks the lambda by the event's type. An event type without a lambda in EventToJson
// stops the build.
template <typename... F> struct Overloaded : F... { using F::operator()...; };
// Deduces the base classes from the lambdas in the braces, whose types cannot be written out by
// hand.
template <typename... F> Overloaded(F...) -> Overloaded<F...>;

// Because it never returns, callers can use a value straight after the check that guards it, and
// EventFromJson can end without a return.
[[noreturn]] void Fail(const std::string& path, const std::string& what) {
    throw InputDataError(path + ": " + what);
}

// A float goes out as the double it widens to; the shortest text of that double reads back as
// the same double, which narrows back to the very same float.
json Number(float v) {
    // JSON has no number for infinity or NaN. The library would write null, which ReadFloat then
    // refuses, so the error is raised while recording instead of at replay.
    if (!std::isfinite(v)) {
        throw InputDataError("input event: cannot record a value that is not finite");
    }
    return static_cast<double>(v);
}

// Takes the half-built object by value and hands it back, so each visitor lambda stays a single
// return expression.
json Position(json out, Vec2 p) {
    out["x"] = Number(p.x);
    out["y"] = Number(p.y);
    return out;
}

// The result refers into `v`, which must outlive it. With path "frames[3].events[0]" and field
// "key" the error reads "frames[3].events[0].key: missing".
const json& Member(const json& v, const char* field, const std::string& path) {
    const auto it = v.find(field);
    if (it == v.end()) {
        Fail(path + "." + field, "missing");
    }
    return *it;
}

float ReadFloat(const json& v, const char* field, const std::string& path) {
    const json& m = Member(v, field, path);
    // Whole numbers pass as well, so a hand-written "x": 5 is read as 5.0f.
    if (!m.is_number()) {
        Fail(path + "." + field, "expected a number");
    }
    // Reverses Number: 0.1f is written as 0.10000000149011612 and narrows back to 0.1f.
    return static_cast<float>(m.get<double>());
}

int ReadInt(const json& v, const char* field, const std::string& path) {
    const json& m = Member(v, field, path);
    // Looks at how the number is stored, not at its value, so 3.0 is refused although it is whole.
    if (!m.is_number_integer()) {
        Fail(path + "." + field, "expected a whole number");
    }
    const auto wide = m.get<long long>();
    // Compared before narrowing: 4294967296 cast to a 32-bit int first would turn into 0 and pass
    // unnoticed.
    if (wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max()) {
        Fail(path + "." + field, "out of range");
    }
    return static_cast<int>(wide);
}

Vec2 ReadPosition(const json& v, const std::string& path) {
    return Vec2(ReadFloat(v, "x", path), ReadFloat(v, "y", path));
}

// T stands only in the return type, so callers must name it. `parse` turns text into an optional
// that is empty for an unknown name, and `what` fills in both error messages.
template <typename T, typename Parse>
T ReadName(const json& v, const char* field, const std::string& path, Parse parse, const char* what) {
    const json& m = Member(v, field, path);
    if (!m.is_string()) {
        Fail(path + "." + field, std::string("expected a ") + what + " name");
    }
    const std::optional<T> value = parse(m.get<std::string>());
    if (!value) {
        Fail(path + "." + field, std::string("unknown ") + what + " \"" + m.get<std::string>() + "\"");
    }
    return *value;
}

Key ReadKey(const json& v, const std::string& path) {
    return ReadName<Key>(v, "key", path, KeyFromName, "key");
}

GamepadButton ReadButton(const json& v, const std::string& path) {
    return ReadName<GamepadButton>(v, "button", path, GamepadButtonFromName, "pad button");
}

} // namespace

json EventToJson(const InputEvent& event) {
    // std::visit needs the same return type from every lambda, here json, which is also what
    // Position returns.
    return std::visit(
        Overloaded{
            [](const KeyDownEvent& e) {
                return json{{"type", "KeyDown"}, {"key", KeyName(e.key)}};
            },
            [](const KeyUpEvent& e) {
                return json{{"type", "KeyUp"}, {"key", KeyName(e.key)}};
            },
            [](const MouseButtonDownEvent& e) {
                // Mouse buttons are written as numbers, while the pad events put a name in their
                // "button" field.
                return Position(json{{"type", "MouseButtonDown"}, {"button", e.button}}, e.position);
            },
            [](const MouseButtonUpEvent& e) {
                return Position(json{{"type", "MouseButtonUp"}, {"button", e.button}}, e.position);
            },
            [](const MouseMoveEvent& e) {
                return Position(json{{"type", "MouseMove"}}, e.position);
            },
            [](const PointerDownEvent& e) {
                return Position(json{{"type", "PointerDown"}, {"id", e.pointerId}}, e.position);
            },
            [](const PointerMoveEvent& e) {
                return Position(json{{"type", "PointerMove"}, {"id", e.pointerId}}, e.position);
            },
            [](const PointerUpEvent& e) {
                return Position(json{{"type", "PointerUp"}, {"id", e.pointerId}}, e.position);
            },
            [](const PadButtonDownEvent& e) {
                return json{
                    {"type", "PadButtonDown"}, {"pad", e.pad}, {"button", GamepadButtonName(e.button)}};
            },
            [](const PadButtonUpEvent& e) {
                return json{{"type", "PadButtonUp"}, {"pad", e.pad}, {"button", GamepadButtonName(e.button)}};
            },
            [](const PadAxisEvent& e) {
                return json{{"type", "PadAxis"},
                            {"pad", e.pad},
                            {"axis", GamepadAxisName(e.axis)},
                            {"value", Number(e.value)}};
            },
            [](const PadAddedEvent& e) {
                return json{{"type", "PadAdded"}, {"pad", e.pad}};
            },
            [](const PadRemovedEvent& e) {
                return json{{"type", "PadRemoved"}, {"pad", e.pad}};
            },
        },
        event);
}

InputEvent EventFromJson(const json& v, const std::string& path) {
    // Tested before Member, whose find on a list or a number finds nothing and would report a
    // missing type instead.
    if (!v.is_object()) {
        Fail(path, "expected an event object");
    }
    const json& typeValue = Member(v, "type", path);
    if (!typeValue.is_string()) {
        Fail(path + ".type", "expected an event type name");
    }
    const std::string type = typeValue.get<std::string>();
    if (type == "KeyDown") {
        return KeyDownEvent{ReadKey(v, path)};
    }
    if (type == "KeyUp") {
        return KeyUpEvent{ReadKey(v, path)};
    }
    if (type == "MouseButtonDown") {
        // Braces evaluate their contents from left to right, so a bad "button" is reported before
        // a bad position.
        return MouseButtonDownEvent{ReadInt(v, "button", path), ReadPosition(v, path)};
    }
    if (type == "MouseButtonUp") {
        return MouseButtonUpEvent{ReadInt(v, "button", path), ReadPosition(v, path)};
    }
    if (type == "MouseMove") {
        return MouseMoveEvent{ReadPosition(v, path)};
    }
    if (type == "PointerDown") {
        return PointerDownEvent{ReadInt(v, "id", path), ReadPosition(v, path)};
    }
    if (type == "PointerMove") {
        return PointerMoveEvent{ReadInt(v, "id", path), ReadPosition(v, path)};
    }
    if (type == "PointerUp") {
        return PointerUpEvent{ReadInt(v, "id", path), ReadPosition(v, path)};
    }
    if (type == "PadButtonDown") {
        return PadButtonDownEvent{ReadInt(v, "pad", path), ReadButton(v, path)};
    }
    if (type == "PadButtonUp") {
        return PadButtonUpEvent{ReadInt(v, "pad", path), ReadButton(v, path)};
    }
    if (type == "PadAxis") {
        return PadAxisEvent{ReadInt(v, "pad", path),
                            ReadName<GamepadAxis>(v, "axis", path, GamepadAxisFromName, "pad axis"),
                            ReadFloat(v, "value", path)};
    }
    if (type == "PadAdded") {
        return PadAddedEvent{ReadInt(v, "pad", path)};
    }
    if (type == "PadRemoved") {
        return PadRemovedEvent{ReadInt(v, "pad", path)};
    }
    // Type names must match exactly, so "keydown" ends up here as well.
    Fail(path + ".type", "unknown event type \"" + type + "\"");
}

} // namespace platform
