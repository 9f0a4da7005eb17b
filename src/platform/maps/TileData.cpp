/*
 * Decodes the "data" of a tile layer into cells. ReadTileData refuses compression, chooses the
 * array or base64 path by the layer's encoding and checks the cell count at the end. Both paths
 * produce raw 32-bit ids and pass them to DecodeGid.
 */
#include "platform/maps/TileData.hpp"

#include <nlohmann/json.hpp>

namespace platform::mapload {

namespace {
// Gives the 6-bit value of a digit: 'A' is 0, 'a' 26 and '0' 52. The padding sign also gives -1,
// so DecodeBase64 handles it before calling this.
int Base64Digit(char c) {
    if (c >= 'A' && c <= 'Z') {
        return c - 'A';
    }
    if (c >= 'a' && c <= 'z') {
        return c - 'a' + 26;
    }
    if (c >= '0' && c <= '9') {
        return c - '0' + 52;
    }
    if (c == '+') {
        return 62;
    }
    if (c == '/') {
        return 63;
    }
    return -1;
}

bool IsSpace(char c) {
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

std::vector<TileCell> FromArray(const Fields& layer, const nlohmann::json& data) {
    std::vector<TileCell> cells;
    cells.reserve(data.size());
    for (const auto& value : data) {
        // Only integers that fit in 32 bits pass; a number written as 1.0 is a float to the JSON
        // library and is refused.
        if (!value.is_number_integer() || (!value.is_number_unsigned() && value.get<std::int64_t>() < 0) ||
            value.get<std::uint64_t>() > 0xFFFFFFFFu) {
            // One cell is added per entry, so the number of cells so far is the index of the bad
            // entry.
            layer.Fail("data", "entry " + std::to_string(cells.size()) + " is not a tile id");
        }
        cells.push_back(DecodeGid(static_cast<std::uint32_t>(value.get<std::uint64_t>())));
    }
    return cells;
}

std::vector<TileCell> FromBase64(const Fields& layer, const std::string& text) {
    const auto bytes = DecodeBase64(text);
    if (!bytes) {
        layer.Fail("data", "not valid base64");
    }
    // Must come before the loop, which reads four bytes at each step.
    if (bytes->size() % 4 != 0) {
        layer.Fail("data", "base64 data is not a whole number of 32-bit tile ids");
    }
    std::vector<TileCell> cells;
    cells.reserve(bytes->size() / 4);
    for (std::size_t i = 0; i < bytes->size(); i += 4) {
        // Lowest byte first, whatever the machine's own byte order: 01 00 00 80 gives 0x80000001.
        // Each byte is widened to unsigned before the shift, so the top bit is kept without signed
        // overflow.
        const std::uint32_t raw = static_cast<std::uint32_t>((*bytes)[i]) |
                                  static_cast<std::uint32_t>((*bytes)[i + 1]) << 8 |
                                  static_cast<std::uint32_t>((*bytes)[i + 2]) << 16 |
                                  static_cast<std::uint32_t>((*bytes)[i + 3]) << 24;
        cells.push_back(DecodeGid(raw));
    }
    return cells;
}
} // namespace

std::optional<std::vector<std::uint8_t>> DecodeBase64(std::string_view text) {
    std::vector<std::uint8_t> out;
    out.reserve(text.size() * 3 / 4);
    // Digits enter from the right, six bits at a time, and bits counts those not yet written out.
    // For "AQAA" the digits are 0, 16, 0, 0: after the second there are 12 bits, 16 >> 4 gives
    // byte 1 and 4 bits remain; the other two digits complete two zero bytes. Old bits stay in the
    // buffer until they shift out, hence the mask with 0xFF.
    std::uint32_t buffer = 0;
    int bits = 0;
    int digits = 0;
    bool padding = false;
    for (const char c : text) {
        if (IsSpace(c)) {
            continue;
        }
        if (c == '=') {
            padding = true;
            continue;
        }
        const int digit = Base64Digit(c);
        // Once padding has begun, only more padding or whitespace may follow.
        if (digit < 0 || padding) {
            return std::nullopt;
        }
        ++digits;
        buffer = (buffer << 6) | static_cast<std::uint32_t>(digit);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(static_cast<std::uint8_t>((buffer >> bits) & 0xFF));
        }
    }
    // A lone trailing digit carries fewer than 8 bits: the text was cut short.
    if (digits % 4 == 1) {
        return std::nullopt;
    }
    return out;
}

std::vector<TileCell> ReadTileData(const Fields& layer, int width, int height) {
    // Tested first so that a compressed layer gets advice on how to save it, not a complaint about
    // its size.
    const std::string compression = layer.String("compression", "");
    if (!compression.empty()) {
        layer.Fail("compression", "compressed tile data (" + compression +
                                      ") is not supported; save the layer as CSV or uncompressed Base64");
    }
    const std::string encoding = layer.String("encoding", "csv");
    const auto& data = layer.Get("data");
    std::vector<TileCell> cells;
    if (encoding == "csv") {
        if (!data.is_array()) {
            layer.Fail("data", "expected an array of tile ids");
        }
        cells = FromArray(layer, data);
    } else if (encoding == "base64") {
        if (!data.is_string()) {
            layer.Fail("data", "expected a base64 string");
        }
        cells = FromBase64(layer, data.get<std::string>());
    } else {
        layer.Fail("encoding", "unknown encoding \"" + encoding + "\"");
    }
    // Later code finds a cell by its row and column, so a short or long list would shift or
    // overrun the grid. Empty base64 text decodes without error and is caught here.
    const auto expected = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    if (cells.size() != expected) {
        layer.Fail("data", "holds " + std::to_string(cells.size()) + " tiles, the layer needs " +
                               std::to_string(width) + " x " + std::to_string(height));
    }
    return cells;
}

} // namespace platform::mapload
