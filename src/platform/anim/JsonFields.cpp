/*
 * Gives the parsers typed access to a JSON tree, turning problems into recorded messages and empty
 * results. Object checks the shape of a node first; the keyed readers then look a member up
 * through Member, and Number and Integer pass it on to NumberValue and IntegerValue for the range
 * checks. Error is the one place that adds to the list, so a caller can compare the list's size
 * before and after a stretch of reading to see whether it went wrong.
 */
#include "platform/anim/JsonFields.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace platform {

void JsonFields::Error(std::string_view path, std::string_view message) {
    std::string line = file;
    line += ": ";
    // The path part is dropped when empty, so a fault of the document root reads "file: message".
    if (!path.empty()) {
        line += path;
        line += ": ";
    }
    line += message;
    errors.push_back(std::move(line));
}

// Builds the dotted paths used in messages; together with the index overload, nested calls give
// results such as "tracks[2].keys[0].t". An empty path yields the bare key, without a leading dot.
std::string JsonFields::Join(std::string_view path, std::string_view key) {
    if (path.empty()) {
        return std::string(key);
    }
    return std::string(path) + "." + std::string(key);
}

std::string JsonFields::Join(std::string_view path, std::size_t index) {
    return std::string(path) + "[" + std::to_string(index) + "]";
}

// False means only that the node is no object and cannot be read further. Unknown fields are
// reported but still give true, so the known members get checked in the same pass.
bool JsonFields::Object(const nlohmann::json& node, std::string_view path,
                        std::initializer_list<std::string_view> allowed) {
    if (!node.is_object()) {
        Error(path, "expected an object");
        return false;
    }
    for (const auto& [key, value] : node.items()) {
        if (std::find(allowed.begin(), allowed.end(), key) == allowed.end()) {
            Error(Join(path, key), "unknown field");
        }
    }
    return true;
}

// The pointer leads into the document and is no copy, so it is valid only while that document
// lives unchanged. A member holding JSON null is found too; the typed readers then report it as
// the wrong type, even when the member is optional.
const nlohmann::json* JsonFields::Member(const nlohmann::json& object, std::string_view key) const {
    const auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

const nlohmann::json* JsonFields::Array(const nlohmann::json& object, std::string_view key,
                                        std::string_view path, bool required) {
    const auto* member = Member(object, key);
    if (!member) {
        if (required) {
            Error(Join(path, key), "missing");
        }
        return nullptr;
    }
    if (!member->is_array()) {
        Error(Join(path, key), "expected an array");
        return nullptr;
    }
    return member;
}

std::optional<std::string> JsonFields::String(const nlohmann::json& object, std::string_view key,
                                              std::string_view path, bool required) {
    const auto* member = Member(object, key);
    if (!member) {
        if (required) {
            Error(Join(path, key), "missing");
        }
        return std::nullopt;
    }
    if (!member->is_string()) {
        Error(Join(path, key), "expected a string");
        return std::nullopt;
    }
    return member->get<std::string>();
}

// Accepts integers as well as floats, since is_number() covers both.
std::optional<float> JsonFields::NumberValue(const nlohmann::json& value, std::string_view path) {
    if (!value.is_number()) {
        Error(path, "expected a number");
        return std::nullopt;
    }
    const double number = value.get<double>();
    // The range is checked as a double, before narrowing, because converting a double beyond
    // float's range is undefined. For example, 1e39 exceeds the float maximum of about 3.4e38 and
    // is reported.
    if (!std::isfinite(number) || std::abs(number) > std::numeric_limits<float>::max()) {
        Error(path, "number out of range");
        return std::nullopt;
    }
    return static_cast<float>(number);
}

// A float such as 2.0 is refused even though its value is whole; it ends at the last error.
std::optional<int> JsonFields::IntegerValue(const nlohmann::json& value, std::string_view path) {
    if (value.is_number_integer()) {
        // The library keeps unsigned and signed integers apart, and reading a huge unsigned value
        // as signed could turn it negative. Each kind is therefore compared in its own 64-bit type
        // before the cast: 3000000000 is above 2147483647 and reported, while -5 takes the signed
        // branch.
        if (value.is_number_unsigned()) {
            if (value.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
                return static_cast<int>(value.get<std::uint64_t>());
            }
        } else {
            const auto number = value.get<std::int64_t>();
            if (number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max()) {
                return static_cast<int>(number);
            }
        }
        Error(path, "integer out of range");
        return std::nullopt;
    }
    Error(path, "expected an integer");
    return std::nullopt;
}

std::optional<float> JsonFields::Number(const nlohmann::json& object, std::string_view key,
                                        std::string_view path, bool required) {
    const auto* member = Member(object, key);
    if (!member) {
        if (required) {
            Error(Join(path, key), "missing");
        }
        return std::nullopt;
    }
    return NumberValue(*member, Join(path, key));
}

std::optional<int> JsonFields::Integer(const nlohmann::json& object, std::string_view key,
                                       std::string_view path, bool required) {
    const auto* member = Member(object, key);
    if (!member) {
        if (required) {
            Error(Join(path, key), "missing");
        }
        return std::nullopt;
    }
    return IntegerValue(*member, Join(path, key));
}

std::optional<bool> JsonFields::Bool(const nlohmann::json& object, std::string_view key,
                                     std::string_view path, bool required) {
    const auto* member = Member(object, key);
    if (!member) {
        if (required) {
            Error(Join(path, key), "missing");
        }
        return std::nullopt;
    }
    // Numbers do not count as booleans, so 0 and 1 are reported.
    if (!member->is_boolean()) {
        Error(Join(path, key), "expected true or false");
        return std::nullopt;
    }
    return member->get<bool>();
}

} // namespace platform
