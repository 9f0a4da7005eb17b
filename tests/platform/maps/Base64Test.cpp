/*
 * Checks which base64 texts DecodeBase64 turns into bytes, with padding optional and white space
 * skipped, and which it refuses.
 */
#include "platform/maps/TileData.hpp"

#include <gtest/gtest.h>

using platform::mapload::DecodeBase64;

namespace {

TEST(Base64, DecodesWithAndWithoutPadding) {
    struct Case {
        const char* text;
        std::vector<std::uint8_t> bytes;
    };
    const Case cases[] = {
        {"", {}},
        {"AQID", {1, 2, 3}},
        {"AQI=", {1, 2}},
        {"AQI", {1, 2}},
        {"AQ==", {1}},
        {"/+8A", {0xff, 0xef, 0x00}},
        {"AQID\n  BAUG\r\n", {1, 2, 3, 4, 5, 6}},
    };
    for (const Case& c : cases) {
        const auto decoded = DecodeBase64(c.text);
        ASSERT_TRUE(decoded) << c.text;
        EXPECT_EQ(*decoded, c.bytes) << c.text;
    }
}

TEST(Base64, RefusesBadText) {
    // One character left over carries only 6 bits, too few for a byte. Text after padding and the
    // URL alphabet are refused too.
    for (const char* text : {"AQ*D", "A", "AQIDB", "AQ==AQ", "AQ-_"}) {
        EXPECT_FALSE(DecodeBase64(text)) << text;
    }
}

} // namespace
