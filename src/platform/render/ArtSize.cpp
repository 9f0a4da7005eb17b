/*
 * Finds a picture's declared pixel size from at most the first 16 KiB of its file, with the
 * extension choosing the parser. The PNG path checks the signature and reads two integers at fixed
 * offsets. The SVG path finds the root tag, cuts attribute values out of its text and turns them
 * into numbers, using the viewBox where width or height is unusable. An empty optional means no
 * usable size was found, and nothing is kept between calls.
 */
#include "platform/render/ArtSize.hpp"

#include <cstdlib>
#include <fstream>
#include <string>

namespace platform {

namespace {
// Enough for the root element of any SVG we write, comments and metadata before it included.
constexpr std::size_t kHeaderBytes = 16 * 1024;

// The value of attribute `name` inside one tag's text, without its quotes.
std::optional<std::string_view> Attribute(std::string_view tag, std::string_view name) {
    std::size_t at = 0;
    while ((at = tag.find(name, at)) != std::string_view::npos) {
        // The name must stand as a whole word: in stroke-width="2" width="40" the first hit
        // follows a '-' and is passed over, so the result is 40. The at > 0 test keeps the
        // look-behind inside the tag.
        const bool startsWord = at > 0 && (tag[at - 1] == ' ' || tag[at - 1] == '\n' || tag[at - 1] == '\t' ||
                                           tag[at - 1] == '\r');
        std::size_t p = at + name.size();
        while (p < tag.size() && (tag[p] == ' ' || tag[p] == '\t' || tag[p] == '\n' || tag[p] == '\r')) {
            ++p;
        }
        if (startsWord && p < tag.size() && tag[p] == '=') {
            ++p;
            while (p < tag.size() && (tag[p] == ' ' || tag[p] == '\t' || tag[p] == '\n' || tag[p] == '\r')) {
                ++p;
            }
            if (p < tag.size() && (tag[p] == '"' || tag[p] == '\'')) {
                // The value ends at the same kind of quote that opened it, so the other kind may
                // appear inside.
                const std::size_t end = tag.find(tag[p], p + 1);
                if (end != std::string_view::npos) {
                    return tag.substr(p + 1, end - p - 1);
                }
            }
            // The attribute is there but has no complete quoted value, so the search ends instead
            // of trying later matches.
            return std::nullopt;
        }
        at += name.size();
    }
    return std::nullopt;
}

// A length in pixels: a plain number or one with "px". Percentages and other units are not sizes.
std::optional<float> PixelLength(std::string_view text) {
    // strtof needs a terminating zero, which a string_view does not promise.
    const std::string copy(text);
    char* end = nullptr;
    const float value = std::strtof(copy.c_str(), &end);
    // Written as !(value > 0) so that NaN is refused along with zero and negatives.
    if (end == copy.c_str() || !(value > 0)) {
        return std::nullopt;
    }
    // Whatever strtof left over is the unit: "24px" leaves "px" and passes, while "50%" leaves "%"
    // and "24 px" leaves " px", and both are refused.
    const std::string_view unit(end);
    if (!unit.empty() && unit != "px") {
        return std::nullopt;
    }
    return value;
}

// Reads four numbers parted by spaces or commas and returns the last two: "0,0,200,100" gives 200
// by 100. The first two are the origin and do not affect the size. Text after the fourth number is
// ignored.
std::optional<Vec2> ViewBoxSize(std::string_view text) {
    std::string copy(text);
    for (char& c : copy) {
        if (c == ',') {
            c = ' ';
        }
    }
    const char* p = copy.c_str();
    float values[4];
    for (float& v : values) {
        char* end = nullptr;
        v = std::strtof(p, &end);
        if (end == p) {
            return std::nullopt;
        }
        p = end;
    }
    if (!(values[2] > 0) || !(values[3] > 0)) {
        return std::nullopt;
    }
    return Vec2(values[2], values[3]);
}

// The caller must make sure four bytes exist from `at` on. The cast to unsigned char stops bytes
// of 0x80 and above from sign-extending over the higher bits. Bytes 0, 0, 1, 2 give 258.
std::uint32_t BigEndian32(std::string_view bytes, std::size_t at) {
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        v = v << 8 | static_cast<unsigned char>(bytes[at + i]);
    }
    return v;
}
} // namespace

std::optional<Vec2> SvgSize(std::string_view text) {
    // The first <svg element outside comments.
    std::size_t open = 0;
    while ((open = text.find('<', open)) != std::string_view::npos) {
        if (text.substr(open, 4) == "<!--") {
            const std::size_t end = text.find("-->", open + 4);
            if (end == std::string_view::npos) {
                return std::nullopt;
            }
            // Jump over the whole comment, so that an <svg written inside it is not taken for the
            // root.
            open = end + 3;
            continue;
        }
        // The character after the name must end it, or a longer element name starting with "svg"
        // would match.
        if (text.substr(open, 4) == "<svg" && open + 4 < text.size() &&
            (text[open + 4] == ' ' || text[open + 4] == '\n' || text[open + 4] == '\t' ||
             text[open + 4] == '\r' || text[open + 4] == '>')) {
            break;
        }
        ++open;
    }
    if (open == std::string_view::npos) {
        return std::nullopt;
    }
    const std::size_t close = text.find('>', open);
    if (close == std::string_view::npos) {
        return std::nullopt;
    }
    // Starts right after "<svg", which keeps the whitespace before the first attribute that
    // Attribute looks for.
    const std::string_view tag = text.substr(open + 4, close - open - 4);
    const auto width = Attribute(tag, "width");
    const auto height = Attribute(tag, "height");
    const auto w = width ? PixelLength(*width) : std::nullopt;
    const auto h = height ? PixelLength(*height) : std::nullopt;
    const auto box = Attribute(tag, "viewBox");
    const auto boxSize = box ? ViewBoxSize(*box) : std::nullopt;
    if (w && h) {
        return Vec2(*w, *h);
    }
    if (boxSize) {
        // One given side scales the viewBox, as a browser would.
        if (w) {
            // Width 100 with a 200 by 50 viewBox gives 100 by 25. ViewBoxSize lets only positive
            // sides through, so the division is never by zero.
            return Vec2(*w, *w * boxSize->y / boxSize->x);
        }
        if (h) {
            return Vec2(*h * boxSize->x / boxSize->y, *h);
        }
        return boxSize;
    }
    return std::nullopt;
}

std::optional<Vec2> PngSize(std::string_view bytes) {
    static constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
    // Signature, then the IHDR chunk: length, "IHDR", width, height (big-endian).
    if (bytes.size() < 24 || bytes.substr(0, 8) != kSignature || bytes.substr(12, 4) != "IHDR") {
        return std::nullopt;
    }
    const std::uint32_t w = BigEndian32(bytes, 16);
    const std::uint32_t h = BigEndian32(bytes, 20);
    if (w == 0 || h == 0) {
        return std::nullopt;
    }
    return Vec2(static_cast<float>(w), static_cast<float>(h));
}

std::optional<Vec2> ReadArtSize(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::string head(kHeaderBytes, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    // A file shorter than the buffer ends the read early; gcount still tells how much arrived, and
    // the cut removes the zero padding.
    head.resize(static_cast<std::size_t>(in.gcount()));
    const std::string ext = file.extension().string();
    if (ext == ".png" || ext == ".PNG") {
        return PngSize(head);
    }
    if (ext == ".svg" || ext == ".SVG") {
        return SvgSize(head);
    }
    return std::nullopt;
}

} // namespace platform
