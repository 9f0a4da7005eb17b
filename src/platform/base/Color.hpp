#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {

// Linear RGBA colour, each channel 0..1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    bool operator==(const Color&) const = default;

    // Parses "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> FromHex(std::string_view hex);
    static Color FromBytes(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255);
    std::uint8_t R8() const;
    std::uint8_t G8() const;
    std::uint8_t B8() const;
    std::uint8_t A8() const;
};

} // namespace platform
