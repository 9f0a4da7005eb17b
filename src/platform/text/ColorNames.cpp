/*
 * Finds a colour name by a linear scan of a fixed table and unpacks the matching 0xRRGGBB number
 * into a Color. An unknown name gives an empty optional, which the rich-text parser takes as a tag
 * it does not understand.
 */
#include "platform/text/ColorNames.hpp"

#include <array>
#include <cstdint>

namespace platform {

namespace {

struct NamedEntry {
    std::string_view name;
    std::uint32_t rgb;
};

// New names must be written in lower case, or the comparison below cannot match them. Several
// names may share one value, as aqua and cyan do.
constexpr std::array kNames{
    NamedEntry{"aqua", 0x00FFFF},    NamedEntry{"black", 0x000000},     NamedEntry{"blue", 0x0000FF},
    NamedEntry{"brown", 0xA52A2A},   NamedEntry{"cyan", 0x00FFFF},      NamedEntry{"darkblue", 0x0000A0},
    NamedEntry{"fuchsia", 0xFF00FF}, NamedEntry{"green", 0x008000},     NamedEntry{"grey", 0x808080},
    NamedEntry{"gray", 0x808080},    NamedEntry{"lightblue", 0xADD8E6}, NamedEntry{"lime", 0x00FF00},
    NamedEntry{"magenta", 0xFF00FF}, NamedEntry{"maroon", 0x800000},    NamedEntry{"navy", 0x000080},
    NamedEntry{"olive", 0x808000},   NamedEntry{"orange", 0xFFA500},    NamedEntry{"purple", 0x800080},
    NamedEntry{"red", 0xFF0000},     NamedEntry{"silver", 0xC0C0C0},    NamedEntry{"teal", 0x008080},
    NamedEntry{"white", 0xFFFFFF},   NamedEntry{"yellow", 0xFFFF00},
};

// Folds only `a`, so `b` must already be lower case: "Red" matches "red", but "red" does not match
// "Red".
bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        char c = a[i];
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
        if (c != b[i]) {
            return false;
        }
    }
    return true;
}

} // namespace

std::optional<Color> NamedColor(std::string_view name) {
    for (const NamedEntry& entry : kNames) {
        if (EqualsIgnoringAsciiCase(name, entry.name)) {
            // Each cast keeps the low eight bits after the shift: orange, 0xFFA500, gives 0xFF,
            // 0xA5 and 0x00.
            return Color::FromBytes(static_cast<std::uint8_t>(entry.rgb >> 16),
                                    static_cast<std::uint8_t>(entry.rgb >> 8),
                                    static_cast<std::uint8_t>(entry.rgb));
        }
    }
    return std::nullopt;
}

} // namespace platform
