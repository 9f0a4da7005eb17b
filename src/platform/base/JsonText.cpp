/*
 * Guards and reads JSON text. ParseJson first runs a character scan for nesting depth and calls
 * the nlohmann parser only when the depth is allowed, turning the library's exceptions into an
 * error string. StringMember and HasFormat then check a value's kind before converting it, so
 * wrong kinds give "" or false.
 */
#include "platform/base/JsonText.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace platform {

int JsonNestingDepth(std::string_view text, int limit) {
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            // A backslash covers exactly one following character, so in "a\"[" the escaped quote
            // does not end the string and the bracket stays uncounted.
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
            if (deepest > limit) {
                return deepest;
            }
        } else if ((c == ']' || c == '}') && depth > 0) {
            // Stray closers must not push the depth below zero: "]][[" counts 2, where a negative
            // depth would hide the openers.
            --depth;
        }
    }
    return deepest;
}

bool ParseJson(std::string_view text, nlohmann::json& out, std::string& error) {
    if (JsonNestingDepth(text) > kMaxJsonDepth) {
        error = "arrays and objects nest deeper than " + std::to_string(kMaxJsonDepth) + " levels";
        return false;
    }
    try {
        // The assignment happens only after parse returns, which keeps `out` as it was when parse
        // throws.
        out = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        // parse_error for broken text, out_of_range for a number past double range ("5e777").
        error = std::string("not valid JSON (") + e.what() + ")";
        return false;
    }
    return true;
}

std::string StringMember(const nlohmann::json& object, std::string_view key) {
    if (!object.is_object()) {
        return {};
    }
    const auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

bool HasFormat(const nlohmann::json& file, int format) {
    if (!file.is_object()) {
        return false;
    }
    const auto it = file.find("format");
    // A value written as 1.0 is stored as floating point, so it fails here even when `format` is
    // 1.
    return it != file.end() && it->is_number_integer() && *it == format;
}

} // namespace platform
