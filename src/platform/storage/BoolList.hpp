#pragma once
// A list of booleans stored as compact JSON text: "[true,false,false]".
#include <string>
#include <string_view>
#include <vector>

namespace platform {

std::string WriteBoolList(const std::vector<bool>& values);

struct BoolListRead {
    enum class Kind {
        Value,    // a JSON array of booleans, of any length ("[]" included)
        Empty,    // nothing stored: empty text or only whitespace
        Malformed // anything else; the caller falls back to its default
    };
    Kind kind = Kind::Empty;
    std::vector<bool> values; // the list when kind is Value, empty otherwise
};

// Never throws.
BoolListRead ReadBoolList(std::string_view text);

} // namespace platform
