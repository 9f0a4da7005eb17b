/*
 * Splits tagged text into styled runs in one scan from left to right, and builds the other text
 * functions on that same scan. The parser keeps open colours and sizes on stacks and bold and
 * italic as depths, and gives each stretch of text the style that held before the next understood
 * tag. When handed a span list it also records where those tags stand, which is what
 * VisiblePrefixLength and StripColorTags use to work on the original bytes. All of them therefore
 * agree on what is a tag and what is plain text.
 */
#include "platform/text/RichText.hpp"

#include "platform/text/ColorNames.hpp"
#include "platform/text/Utf8.hpp"

#include <optional>

namespace platform {

namespace {

constexpr int kMaxTagSize = 1000;

char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// `name` must be lower case, since only `body` is folded. The whole body has to match, so "b "
// with a trailing space is not the tag "b".
bool IsName(std::string_view body, std::string_view name) {
    if (body.size() != name.size()) {
        return false;
    }
    for (std::size_t i = 0; i < body.size(); ++i) {
        if (LowerAscii(body[i]) != name[i]) {
            return false;
        }
    }
    return true;
}

// "name=value" with a case-insensitive name; the value may be wrapped in double quotes.
std::optional<std::string_view> AttributeValue(std::string_view body, std::string_view name) {
    // The length test comes first because it keeps the look at the '=' inside `body`. For
    // "size=12" and "size", index 4 holds the '=' and the value is "12".
    if (body.size() <= name.size() || body[name.size()] != '=' ||
        !IsName(body.substr(0, name.size()), name)) {
        return std::nullopt;
    }
    std::string_view value = body.substr(name.size() + 1);
    // At least two characters are needed, so that a lone quote is not taken as both the opening
    // and the closing one.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
        value = value.substr(1, value.size() - 2);
    }
    if (value.empty()) {
        return std::nullopt;
    }
    return value;
}

// `value` must not be empty, as front() needs a character; AttributeValue refuses empty values,
// even quoted ones.
std::optional<Color> ParseColorValue(std::string_view value) {
    if (value.front() == '#') {
        return Color::FromHex(value);
    }
    return NamedColor(value);
}

std::optional<int> ParseSizeValue(std::string_view value) {
    int size = 0;
    for (const char c : value) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        size = size * 10 + (c - '0');
        // Checked after every digit, so the number never grows past 10009 and a long row of digits
        // cannot overflow: "1000" passes, "1001" is refused.
        if (size > kMaxTagSize) {
            return std::nullopt;
        }
    }
    // Zero is refused because a RunStyle size of 0 already means the label's own size.
    if (size <= 0) {
        return std::nullopt;
    }
    return size;
}

// Where a tag the parser understood stands in the text.
struct TagSpan {
    std::size_t begin = 0;
    std::size_t end = 0; // one past the '>'
    bool colour = false;
};

// Good for one Parse only: nothing resets the stacks and depths, and the runs are moved out at the
// end. The span list is borrowed and may be null.
class RichTextParser {
public:
    explicit RichTextParser(std::vector<TagSpan>* spans = nullptr) : spans(spans) {}

    std::vector<TextRun> Parse(std::string_view text) {
        std::size_t literalStart = 0;
        std::size_t i = 0;
        while (i < text.size()) {
            if (text[i] != '<') {
                ++i;
                continue;
            }
            // A tag runs to the next '>'; a second '<' first means this one was plain text.
            const std::size_t close = text.find_first_of("<>", i + 1);
            if (close == std::string_view::npos || text[close] == '<') {
                // Only this '<' is stepped over, so the scan still meets the next one: in
                // "a<b<i>c" the "<b" stays text and "<i>" is a tag.
                ++i;
                continue;
            }
            // Taken before ApplyTag changes the state, since the text in front of the tag still
            // belongs to the old style.
            const RunStyle before = Current();
            const std::string_view body = text.substr(i + 1, close - i - 1);
            if (!ApplyTag(body)) {
                // literalStart stays where it is, so the unknown tag becomes part of the
                // surrounding text.
                i = close + 1;
                continue;
            }
            if (spans) {
                // For "<color=red>" at the start of the text, close is 10 and the span is 0 to 11,
                // marked as colour.
                spans->push_back(
                    {i, close + 1, IsName(body, "/color") || AttributeValue(body, "color").has_value()});
            }
            Append(text.substr(literalStart, i - literalStart), before);
            i = close + 1;
            literalStart = i;
        }
        Append(text.substr(literalStart), Current());
        return std::move(runs);
    }

private:
    // Returns false, with the state unchanged, for a tag that is to stay as text. Each kind of tag
    // is tracked apart, so closers may cross: in "<b><i>x</b>y</i>" the y is italic only.
    bool ApplyTag(std::string_view body) {
        if (IsName(body, "b")) {
            ++boldDepth;
        } else if (IsName(body, "/b")) {
            boldDepth = boldDepth > 0 ? boldDepth - 1 : 0;
        } else if (IsName(body, "i")) {
            ++italicDepth;
        } else if (IsName(body, "/i")) {
            italicDepth = italicDepth > 0 ? italicDepth - 1 : 0;
        } else if (IsName(body, "/color")) {
            if (!colors.empty()) {
                colors.pop_back();
            }
        } else if (IsName(body, "/size")) {
            if (!sizes.empty()) {
                sizes.pop_back();
            }
        } else if (const auto colorValue = AttributeValue(body, "color")) {
            const std::optional<Color> color = ParseColorValue(*colorValue);
            if (!color) {
                return false;
            }
            colors.push_back(*color);
        } else if (const auto sizeValue = AttributeValue(body, "size")) {
            const std::optional<int> size = ParseSizeValue(*sizeValue);
            if (!size) {
                return false;
            }
            sizes.push_back(*size);
        } else {
            return false;
        }
        return true;
    }

    RunStyle Current() const {
        RunStyle style;
        if (!colors.empty()) {
            style.color = colors.back();
            style.inheritColor = false;
        }
        style.bold = boldDepth > 0;
        style.italic = italicDepth > 0;
        style.size = sizes.empty() ? 0 : sizes.back();
        return style;
    }

    // Skipping empty pieces and joining equal styles keeps the promise that neighbouring runs
    // differ: "a<b></b>c" ends as the single run "ac".
    void Append(std::string_view piece, const RunStyle& style) {
        if (piece.empty()) {
            return;
        }
        if (!runs.empty() && runs.back().style == style) {
            runs.back().text.append(piece);
        } else {
            runs.push_back({std::string(piece), style});
        }
    }

    std::vector<TagSpan>* spans;
    std::vector<TextRun> runs;
    std::vector<Color> colors;
    std::vector<int> sizes;
    int boldDepth = 0;
    int italicDepth = 0;
};

std::vector<TagSpan> TagSpans(std::string_view text) {
    std::vector<TagSpan> spans;
    // The runs are thrown away here; only the recorded positions matter.
    RichTextParser{&spans}.Parse(text);
    return spans;
}

} // namespace

std::vector<TextRun> ParseRichText(std::string_view text) {
    return RichTextParser{}.Parse(text);
}

std::string StripTags(std::string_view text) {
    std::string plain;
    for (const TextRun& run : ParseRichText(text)) {
        plain += run.text;
    }
    return plain;
}

std::size_t CountVisibleCodePoints(std::string_view text) {
    return CountCodePoints(StripTags(text));
}

std::size_t VisiblePrefixLength(std::string_view text, std::size_t count) {
    const std::vector<TagSpan> spans = TagSpans(text);
    auto tag = spans.begin();
    std::size_t pos = 0;
    std::size_t shown = 0;
    while (pos < text.size()) {
        // Tags are passed before the count is tested, so those right after the last letter are
        // included. For "<b>ab</b>c" and a count of 2, pos goes to 3, then 5, then over the closer
        // to 9, and stops before the c.
        if (tag != spans.end() && tag->begin == pos) {
            pos = tag->end;
            ++tag;
            continue;
        }
        if (shown == count) {
            break;
        }
        DecodeCodePoint(text, pos);
        ++shown;
    }
    return pos;
}

std::string StripColorTags(std::string_view text) {
    std::string out;
    std::size_t from = 0;
    for (const TagSpan& tag : TagSpans(text)) {
        if (tag.colour) {
            // `from` is the first byte not yet copied. Other tags do not move it, so they are
            // copied along with the text: "<color=red>a<b>c</b></color>" becomes "a<b>c</b>".
            out.append(text.substr(from, tag.begin - from));
            from = tag.end;
        }
    }
    out.append(text.substr(from));
    return out;
}

} // namespace platform
