#pragma once
// The text of a preference file. Each value is tagged with its type, so a reload keeps an int an
// int and a float a float even when the float has no fraction:
//   {"format": 1, "values": {"score": {"int": 15}, "volume": {"float": 0.5},
//                            "name": {"string": "Ada"}}}
// Keys are written in sorted order. A file of another format number, or of any other shape, is
// refused whole: half a store is worse than a clean start.
#include "platform/storage/PrefValues.hpp"

#include <string>
#include <string_view>

namespace platform {

inline constexpr int prefFileFormat = 1;

std::string WritePrefFile(const PrefValues& values);

// False, with the reason in `error`, when the text is not a preference file; `out` is then untouched.
bool ReadPrefFile(std::string_view text, PrefValues& out, std::string& error);

} // namespace platform
