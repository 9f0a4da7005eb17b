/*
 * Turns values into text, parses integers and fills numbered placeholders. Format converts its
 * arguments with the ToText overloads and hands them to FormatArgs, which uses ParseInt to read
 * the index between the braces.
 */
#include "platform/base/Format.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace platform {

std::string ToText(bool value) {
    return value ? "True" : "False";
}
std::string ToText(int value) {
    return std::to_string(value);
}
std::string ToText(long value) {
    return std::to_string(value);
}
std::string ToText(long long value) {
    return std::to_string(value);
}
std::string ToText(unsigned value) {
    return std::to_string(value);
}

std::string ToText(double value) {
    // Shortest text that reads back as the same value, without a trailing ".0" for whole numbers.
    if (std::isfinite(value) && value == std::floor(value) && std::abs(value) < 1e15) {
        // Going through an integer keeps whole numbers out of exponent form: to_chars would write
        // 100000 as the shorter "1e+05". The bound keeps the cast within range.
        return std::to_string(static_cast<long long>(value));
    }
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::string("NaN");
}

std::string ToText(float value) {
    if (std::isfinite(value) && value == std::floor(value) && std::abs(value) < 1e9f) {
        return std::to_string(static_cast<long long>(value));
    }
    char buffer[64];
    // Converts the float itself: widened to double, 0.1f would come out as 0.10000000149011612.
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::string("NaN");
}

std::string FormatArgs(std::string_view pattern, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(pattern.size() + 16);
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '{') {
            const std::size_t close = pattern.find('}', i);
            if (close != std::string_view::npos && close > i + 1) {
                int index = 0;
                if (ParseInt(pattern.substr(i + 1, close - i - 1), index) && index >= 0 &&
                    static_cast<std::size_t>(index) < args.size()) {
                    out += args[static_cast<std::size_t>(index)];
                    // The loop's increment then steps past the brace. Inserted text is not scanned
                    // again, so a "{1}" inside an argument stays as it is.
                    i = close;
                    continue;
                }
            }
        }
        // Only this one character is copied, so the scan resumes right after an unmatched brace:
        // "{{0}" with argument "x" gives "{x".
        out += pattern[i];
    }
    return out;
}

bool ParseInt(std::string_view text, int& out) {
    if (text.empty()) {
        return false;
    }
    const char* begin = text.data();
    if (*begin == '+') {
        // std::from_chars accepts a minus sign but not a plus, so the plus is skipped by hand.
        ++begin;
    }
    int value = 0;
    auto [end, ec] = std::from_chars(begin, text.data() + text.size(), value);
    // Parsing must reach the end of the text, so "12a" fails; out is left untouched on failure.
    if (ec != std::errc() || end != text.data() + text.size()) {
        return false;
    }
    out = value;
    return true;
}

} // namespace platform
