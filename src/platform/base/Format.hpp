#pragma once
// Text formatting as the game's log lines need it: "{0}" placeholders, booleans as "True"/"False".
#include <string>
#include <string_view>
#include <vector>

namespace platform {

std::string ToText(bool value);
std::string ToText(int value);
std::string ToText(long value);
std::string ToText(long long value);
std::string ToText(unsigned value);
std::string ToText(float value);
std::string ToText(double value);
inline std::string ToText(std::string_view value) {
    return std::string(value);
}
inline std::string ToText(const char* value) {
    return value;
}
inline std::string ToText(const std::string& value) {
    return value;
}

// Replaces "{N}" with the N-th argument; other text, and placeholders without an argument, stay as written.
std::string FormatArgs(std::string_view pattern, const std::vector<std::string>& args);

template <typename... Args> std::string Format(std::string_view pattern, const Args&... args) {
    return FormatArgs(pattern, std::vector<std::string>{ToText(args)...});
}

// Parses a whole decimal integer (optional sign); false on anything else.
bool ParseInt(std::string_view text, int& out);

} // namespace platform
