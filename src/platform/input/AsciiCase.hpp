#pragma once
// Letter-case helpers for the input layer's name tables (names are ASCII).
#include <string>
#include <string_view>

namespace platform {

std::string ToLowerAscii(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

} // namespace platform
