/*
 * Reads typed values from one JSON object and throws a MapError naming the place and the field
 * when a value is unusable. Reads without a fallback go through Get, which refuses an absent
 * field. A fallback stands in for an absent field alone: a present value of the wrong type, null
 * included, still fails. Fields keeps a reference to the object, so the JSON must outlive it.
 */
#include "platform/maps/JsonFields.hpp"

#include "platform/maps/MapError.hpp"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace platform::mapload {

// With where "level1.tmj", field "width" and problem "missing" the message is "level1.tmj: field
// 'width': missing". An empty field drops the middle part, for problems that concern the whole
// object or file.
void Fail(std::string_view where, std::string_view field, std::string_view problem) {
    std::string message(where);
    if (!field.empty()) {
        message += ": field '";
        message += field;
        message += "'";
    }
    message += ": ";
    message += problem;
    throw MapError(message);
}

std::optional<Color> ParseTiledColor(std::string_view text) {
    if (text.empty() || text.front() != '#') {
        return std::nullopt;
    }
    text.remove_prefix(1);
    if (text.size() == 8) {
        // Tiled puts alpha first; our colours put it last.
        std::string reordered = "#";
        // "#80FF0000" has lost its "#" by now, so "FF0000" and then "80" are appended, giving
        // "#FF000080".
        reordered += text.substr(2);
        reordered += text.substr(0, 2);
        return Color::FromHex(reordered);
    }
    if (text.size() == 6) {
        return Color::FromHex(text);
    }
    return std::nullopt;
}

Fields::Fields(const nlohmann::json& object, std::string where) : object(object), where(std::move(where)) {
    if (!object.is_object()) {
        // Uses the member because the parameter of the same name has already been moved from.
        mapload::Fail(this->where, "", "expected a JSON object");
    }
}

void Fields::Fail(std::string_view field, std::string_view problem) const {
    // The qualifier is needed: inside the class, the member Fail hides the free function.
    mapload::Fail(where, field, problem);
}

bool Fields::Has(std::string_view field) const {
    return object.contains(field);
}

const nlohmann::json& Fields::Get(std::string_view field) const {
    const auto it = object.find(field);
    if (it == object.end()) {
        Fail(field, "missing");
    }
    return *it;
}

int Fields::AsInt(std::string_view field, const nlohmann::json& value) const {
    if (value.is_number_integer()) {
        // Unsigned values are read as such, since one above the int64 range would not survive a
        // signed read. 3000000000 exceeds 2147483647 and is refused here.
        if (value.is_number_unsigned()) {
            const auto v = value.get<std::uint64_t>();
            if (v > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
                Fail(field, "integer out of range");
            }
            return static_cast<int>(v);
        }
        const auto v = value.get<std::int64_t>();
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) {
            Fail(field, "integer out of range");
        }
        return static_cast<int>(v);
    }
    // Tiled writes whole numbers without a fraction, but a hand edit may add ".0".
    if (value.is_number_float()) {
        const double d = value.get<double>();
        // 32.0 becomes 32, while 32.5 falls through to the failure below, as do NaN and infinity.
        // The range is tested before the cast because converting a double that does not fit an int
        // is undefined.
        if (std::trunc(d) == d && std::abs(d) <= std::numeric_limits<int>::max()) {
            return static_cast<int>(d);
        }
    }
    Fail(field, "expected an integer");
}

double Fields::AsNumber(std::string_view field, const nlohmann::json& value) const {
    if (!value.is_number()) {
        Fail(field, "expected a number");
    }
    const double d = value.get<double>();
    if (!std::isfinite(d)) {
        Fail(field, "expected a finite number");
    }
    return d;
}

float Fields::AsFloat(std::string_view field, const nlohmann::json& value) const {
    const double d = AsNumber(field, value);
    // A finite double may still be too large: 1e39 passes AsNumber but exceeds the float maximum
    // of about 3.4e38.
    if (std::abs(d) > static_cast<double>(std::numeric_limits<float>::max())) {
        Fail(field, "the number is beyond the range of a float");
    }
    return static_cast<float>(d);
}

float Fields::Float(std::string_view field) const {
    return AsFloat(field, Get(field));
}

float Fields::Float(std::string_view field, float fallback) const {
    const auto it = object.find(field);
    return it == object.end() ? fallback : AsFloat(field, *it);
}

int Fields::Int(std::string_view field) const {
    return AsInt(field, Get(field));
}

int Fields::Int(std::string_view field, int fallback) const {
    const auto it = object.find(field);
    return it == object.end() ? fallback : AsInt(field, *it);
}

double Fields::Number(std::string_view field) const {
    return AsNumber(field, Get(field));
}

double Fields::Number(std::string_view field, double fallback) const {
    const auto it = object.find(field);
    return it == object.end() ? fallback : AsNumber(field, *it);
}

bool Fields::Bool(std::string_view field, bool fallback) const {
    const auto it = object.find(field);
    if (it == object.end()) {
        return fallback;
    }
    if (!it->is_boolean()) {
        Fail(field, "expected true or false");
    }
    return it->get<bool>();
}

std::string Fields::String(std::string_view field) const {
    const auto& value = Get(field);
    if (!value.is_string()) {
        Fail(field, "expected a string");
    }
    return value.get<std::string>();
}

std::string Fields::String(std::string_view field, std::string_view fallback) const {
    return Has(field) ? String(field) : std::string(fallback);
}

const nlohmann::json* Fields::Array(std::string_view field) const {
    const auto it = object.find(field);
    if (it == object.end()) {
        return nullptr;
    }
    if (!it->is_array()) {
        Fail(field, "expected an array");
    }
    // Points into the object's own JSON, so it is valid as long as that array stays in place.
    return &*it;
}

std::optional<Color> Fields::Colour(std::string_view field) const {
    if (!Has(field)) {
        return std::nullopt;
    }
    const std::string text = String(field);
    auto colour = ParseTiledColor(text);
    if (!colour) {
        // Present but unreadable text is an error, so nullopt from here means the field is absent.
        Fail(field, "expected a colour \"#AARRGGBB\" or \"#RRGGBB\", got \"" + text + "\"");
    }
    return colour;
}

std::string Fields::TypeOrClass() const {
    std::string value = String("type", "");
    // An empty "type" counts as absent and lets "class" decide; with neither, the result is an
    // empty string.
    if (value.empty()) {
        value = String("class", "");
    }
    return value;
}

} // namespace platform::mapload
