#pragma once
// UTF-8 helpers. Labels hold UTF-8 and the typewriter counts letters, not bytes (a Cyrillic letter is
// two bytes). Decoding never reads past the end: each ill-formed sequence becomes one U+FFFD, and the
// counting and indexing functions see the text exactly as the decoder does.
#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

inline constexpr char32_t kReplacementCharacter = U'\uFFFD';

// Decodes the code point starting at byte `pos` and moves `pos` past it (always by at least one byte
// while pos < text.size()). Returns U+FFFD for an ill-formed sequence, consuming its longest valid
// prefix (or one byte). At or beyond the end it returns U+FFFD and leaves `pos` unchanged.
char32_t DecodeCodePoint(std::string_view text, std::size_t& pos);

std::u32string DecodeUtf8(std::string_view text);

// Appends one code point; surrogates and values above U+10FFFF are written as U+FFFD.
void AppendUtf8(std::string& out, char32_t codePoint);
std::string EncodeUtf8(std::u32string_view codePoints);

std::size_t CountCodePoints(std::string_view text);

// Byte offset where the code point with this index starts; text.size() when index is past the end.
std::size_t CodePointOffset(std::string_view text, std::size_t index);

// The code points [start, start + count) of `text`, as a view into it (the bytes as written, even
// ill-formed ones). Ranges past the end are clipped.
std::string_view SubstringByCodePoints(std::string_view text, std::size_t start,
                                       std::size_t count = std::string_view::npos);

} // namespace platform
