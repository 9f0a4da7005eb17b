#include "platform/storage/JsonScalars.hpp"

#include <charconv>
#include <cmath>
#include <limits>

namespace platform {

bool IsBlankJson(std::string_view text) {
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

double FloatAsJsonNumber(float value) {
    if (!std::isfinite(value)) {
        return static_cast<double>(value);
    }
    char text[32];
    auto written = std::to_chars(text, text + sizeof text, value);
    double shortest = 0;
    auto read = std::from_chars(text, written.ptr, shortest);
    // Going through the double can, in rare cases, round to the neighbouring float; the exact
    // value of the float as a double always reads back to itself.
    float back = 0;
    if (written.ec != std::errc{} || read.ec != std::errc{} || !JsonNumberToFloat(shortest, back) ||
        back != value) {
        return static_cast<double>(value);
    }
    return shortest;
}

bool JsonNumberToFloat(double number, float& out) {
    // Halfway between the largest float and the next power of two: anything below rounds to a
    // finite float. The shortest text of the largest float ("3.4028235e+38") lies a little above it.
    constexpr double overflow = 0x1.ffffffp127;
    constexpr double largest = std::numeric_limits<float>::max();
    if (!std::isfinite(number) || number >= overflow || number <= -overflow) {
        return false;
    }
    out = number > largest    ? std::numeric_limits<float>::max()
          : number < -largest ? -std::numeric_limits<float>::max()
                              : static_cast<float>(number);
    return true;
}

} // namespace platform
