/*
 * Converts between UTF-8 and code points, and finds byte positions by code point index. The
 * functions that read text all step through it with DecodeCodePoint, so they agree on where an
 * ill-formed sequence ends; AppendUtf8 does the writing for EncodeUtf8.
 */
#include "platform/text/Utf8.hpp"

#include <cstdint>

namespace platform {

namespace {

// Sequence length and the allowed range of the second byte for a lead byte (the well-formed byte
// sequences of Unicode, chapter 3). Excludes overlong forms, surrogates and values above U+10FFFF.
struct LeadInfo {
    int length = 0; // 0: not a lead byte
    std::uint8_t secondLow = 0x80;
    std::uint8_t secondHigh = 0xBF;
};

// The special second-byte ranges for E0 and ED must be tested before the general E1 to EF case,
// which would otherwise accept surrogates after ED.
LeadInfo ClassifyLead(std::uint8_t b) {
    if (b >= 0xC2 && b <= 0xDF) {
        return {2, 0x80, 0xBF};
    }
    if (b == 0xE0) {
        return {3, 0xA0, 0xBF};
    }
    if (b == 0xED) {
        return {3, 0x80, 0x9F};
    }
    if (b >= 0xE1 && b <= 0xEF) {
        return {3, 0x80, 0xBF};
    }
    if (b == 0xF0) {
        return {4, 0x90, 0xBF};
    }
    if (b >= 0xF1 && b <= 0xF3) {
        return {4, 0x80, 0xBF};
    }
    if (b == 0xF4) {
        return {4, 0x80, 0x8F};
    }
    return {};
}

} // namespace

char32_t DecodeCodePoint(std::string_view text, std::size_t& pos) {
    if (pos >= text.size()) {
        return kReplacementCharacter;
    }
    const auto lead = static_cast<std::uint8_t>(text[pos]);
    if (lead < 0x80) {
        ++pos;
        return lead;
    }
    const LeadInfo info = ClassifyLead(lead);
    if (info.length == 0) {
        ++pos;
        return kReplacementCharacter;
    }
    // Strips the length bits from the lead byte. For D0 96 the mask is 0xFF >> 3 = 0x1F, leaving
    // 0x10; the loop then gives (0x10 << 6) | 0x16 = U+0416.
    char32_t codePoint = lead & (0xFF >> (info.length + 1));
    for (int i = 1; i < info.length; ++i) {
        const std::size_t at = pos + static_cast<std::size_t>(i);
        if (at >= text.size()) {
            pos = at;
            return kReplacementCharacter;
        }
        const auto b = static_cast<std::uint8_t>(text[at]);
        const std::uint8_t low = i == 1 ? info.secondLow : 0x80;
        const std::uint8_t high = i == 1 ? info.secondHigh : 0xBF;
        // The offending byte is not consumed, as it may start the next character: E2 82 41 decodes
        // to U+FFFD, then 'A'.
        if (b < low || b > high) {
            pos = at;
            return kReplacementCharacter;
        }
        codePoint = (codePoint << 6) | (b & 0x3F);
    }
    pos += static_cast<std::size_t>(info.length);
    return codePoint;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    // An upper bound, since each decoded code point consumes at least one byte.
    out.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        out.push_back(DecodeCodePoint(text, pos));
    }
    return out;
}

void AppendUtf8(std::string& out, char32_t codePoint) {
    if (codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
        codePoint = kReplacementCharacter;
    }
    auto put = [&out](char32_t byte) { out.push_back(static_cast<char>(static_cast<std::uint8_t>(byte))); };
    if (codePoint < 0x80) {
        put(codePoint);
    } else if (codePoint < 0x800) {
        // The reverse of decoding: U+0416 gives 0xC0 | 0x10 = D0, then 0x80 | 0x16 = 96.
        put(0xC0 | (codePoint >> 6));
        put(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        put(0xE0 | (codePoint >> 12));
        put(0x80 | ((codePoint >> 6) & 0x3F));
        put(0x80 | (codePoint & 0x3F));
    } else {
        put(0xF0 | (codePoint >> 18));
        put(0x80 | ((codePoint >> 12) & 0x3F));
        put(0x80 | ((codePoint >> 6) & 0x3F));
        put(0x80 | (codePoint & 0x3F));
    }
}

std::string EncodeUtf8(std::u32string_view codePoints) {
    std::string out;
    // Only a lower bound; the string grows when code points need more than one byte.
    out.reserve(codePoints.size());
    for (const char32_t c : codePoints) {
        AppendUtf8(out, c);
    }
    return out;
}

std::size_t CountCodePoints(std::string_view text) {
    std::size_t count = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        DecodeCodePoint(text, pos);
        ++count;
    }
    return count;
}

std::size_t CodePointOffset(std::string_view text, std::size_t index) {
    std::size_t pos = 0;
    for (std::size_t i = 0; i < index && pos < text.size(); ++i) {
        DecodeCodePoint(text, pos);
    }
    return pos;
}

// CodePointOffset never exceeds the text's size, so `substr` cannot throw. With three two-byte
// letters, start 1 and count 1, `begin` is 2 and the result is bytes [2, 4).
std::string_view SubstringByCodePoints(std::string_view text, std::size_t start, std::size_t count) {
    const std::size_t begin = CodePointOffset(text, start);
    const std::string_view rest = text.substr(begin);
    return rest.substr(0, CodePointOffset(rest, count));
}

} // namespace platform
