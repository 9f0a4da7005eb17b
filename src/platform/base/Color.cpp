/*
 * Converts colours between hex text, bytes and float channels. Bytes and floats differ by a factor
 * of 255 both ways, so a byte survives the round trip.
 */
#include "platform/base/Color.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

std::uint8_t ToByte(float v) {
    // Clamping comes first, so 1.2 gives 255 and does not wrap; 0.5 becomes 127.5 and rounds to
    // 128.
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}
} // namespace

std::optional<Color> Color::FromHex(std::string_view hex) {
    if (!hex.empty() && hex.front() == '#') {
        hex.remove_prefix(1);
    }
    // An even length makes hex[i + 1] below valid; short forms such as "#FFF" are refused.
    if (hex.size() != 6 && hex.size() != 8) {
        return std::nullopt;
    }
    // Alpha starts at 255, so six digits give an opaque colour.
    std::uint8_t bytes[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int hi = HexDigit(hex[i]);
        const int lo = HexDigit(hex[i + 1]);
        if (hi < 0 || lo < 0) {
            return std::nullopt;
        }
        bytes[i / 2] = static_cast<std::uint8_t>(hi * 16 + lo);
    }
    return FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

Color Color::FromBytes(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

std::uint8_t Color::R8() const {
    return ToByte(r);
}
std::uint8_t Color::G8() const {
    return ToByte(g);
}
std::uint8_t Color::B8() const {
    return ToByte(b);
}
std::uint8_t Color::A8() const {
    return ToByte(a);
}

} // namespace platform
