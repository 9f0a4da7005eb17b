/*
 * Converts a whole set of preferences to versioned JSON text and back. Each value is wrapped in a
 * one-member object whose key names its type; ValueToJson and ValueFromJson handle that wrapping
 * and must agree on the tags. Reading checks the outer shape, then the format number, then each
 * entry, and stops at the first problem.
 */
#include "platform/storage/PrefFileFormat.hpp"

#include "platform/base/JsonText.hpp"
#include "platform/storage/JsonScalars.hpp"

#include <limits>
#include <nlohmann/json.hpp>

namespace platform {

namespace {

using nlohmann::json;

json ValueToJson(const PrefValue& value) {
    if (const int* i = std::get_if<int>(&value)) {
        return json{{"int", *i}};
    }
    if (const float* f = std::get_if<float>(&value)) {
        return json{{"float", FloatAsJsonNumber(*f)}};
    }
    // std::get throws if the variant holds another type, so a new PrefValue alternative needs its
    // own branch above.
    return json{{"string", std::get<std::string>(value)}};
}

bool ValueFromJson(const json& tagged, PrefValue& out) {
    // Exactly one member is required, so begin() below is valid and the tag is unambiguous;
    // {"int": 1, "float": 2} is refused.
    if (!tagged.is_object() || tagged.size() != 1) {
        return false;
    }
    const std::string& tag = tagged.begin().key();
    const json& value = tagged.begin().value();
    if (tag == "int" && value.is_number_unsigned()) {
        auto number = value.get<json::number_unsigned_t>();
        // Compared as unsigned before the cast: with a 32-bit int, 2147483647 passes and
        // 2147483648 is refused instead of wrapping.
        if (number > static_cast<json::number_unsigned_t>(std::numeric_limits<int>::max())) {
            return false;
        }
        out = static_cast<int>(number);
        return true;
    }
    // Parsed negative integers arrive here, since the unsigned branch has already returned for the
    // others.
    if (tag == "int" && value.is_number_integer()) {
        auto number = value.get<json::number_integer_t>();
        if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
            return false;
        }
        out = static_cast<int>(number);
        return true;
    }
    // Any JSON number will do, so {"float": 1} loads as the float 1, while {"int": 1.0} matches no
    // branch and is refused.
    if (tag == "float" && value.is_number()) {
        float f = 0;
        if (!JsonNumberToFloat(value.get<double>(), f)) {
            return false;
        }
        out = f;
        return true;
    }
    if (tag == "string" && value.is_string()) {
        out = value.get<std::string>();
        return true;
    }
    return false;
}

} // namespace

std::string WritePrefFile(const PrefValues& values) {
    json entries = json::object();
    for (const auto& [key, value] : values.Entries()) {
        entries[key] = ValueToJson(value);
    }
    json file{{"format", prefFileFormat}, {"values", std::move(entries)}};
    // Keys and strings are UTF-8; a stray invalid byte becomes U+FFFD instead of failing the save.
    return file.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
}

bool ReadPrefFile(std::string_view text, PrefValues& out, std::string& error) {
    json file;
    if (std::string why; !ParseJson(text, file, why)) {
        // Blank text also fails to parse, so it is singled out here to give a clearer reason.
        error = IsBlankJson(text) ? "the file is empty" : "the file is " + why;
        return false;
    }
    if (!file.is_object() || !file.contains("format") || !file.contains("values")) {
        error = "the file is not a preference file";
        return false;
    }
    // Compared as JSON values, so a format of "1" in quotes does not match the number 1.
    if (file["format"] != prefFileFormat) {
        error = "unknown format " + file["format"].dump();
        return false;
    }
    const json& entries = file["values"];
    if (!entries.is_object()) {
        error = "\"values\" is not an object";
        return false;
    }
    // Entries collect in a local store and reach `out` only once all have passed, so a bad last
    // entry cannot leave a partial load.
    PrefValues read;
    for (const auto& [key, tagged] : entries.items()) {
        PrefValue value;
        if (!ValueFromJson(tagged, value)) {
            error = "the value of \"" + key + "\" is not an int, float or string";
            return false;
        }
        read.Set(key, std::move(value));
    }
    out = std::move(read);
    return true;
}

} // namespace platform
