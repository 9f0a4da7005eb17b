#pragma once
// Parsing JSON that comes from outside the program: asset files a level designer edits, the
// preference file, bindings and recordings. The parser copes with any nesting, but the readers
// after it copy and walk trees recursively, so text that nests arrays and objects deeper than
// kMaxJsonDepth is refused before it is parsed instead of overflowing the stack later.
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace platform {

inline constexpr int kMaxJsonDepth = 256;

// The deepest nesting of arrays and objects in the text, strings skipped; stops counting once it
// passes `limit`. Exact for valid JSON; for broken text it agrees with the parser up to the fault.
int JsonNestingDepth(std::string_view text, int limit = kMaxJsonDepth);

// False, with the reason in `error` and `out` untouched, when the text is not JSON ("not valid
// JSON (<where the parser stopped>)") or nests too deep. Never throws for bad text.
bool ParseJson(std::string_view text, nlohmann::json& out, std::string& error);

// Reads that never throw, whatever kind of value they are given.
// The member's text when `object` is an object holding a string there; "" otherwise.
std::string StringMember(const nlohmann::json& object, std::string_view key);
// True when `file` is an object whose "format" is the whole number `format`.
bool HasFormat(const nlohmann::json& file, int format);

} // namespace platform
