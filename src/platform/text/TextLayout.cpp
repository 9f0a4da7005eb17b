/*
 * Joins the styled runs into one string, cuts it into one byte range per line and turns the ranges
 * into positioned pieces. The constructor builds the string and the spans that map its bytes back
 * to styles; Run splits at newlines, BreakParagraph wraps each paragraph and Place aligns the
 * result. Since breaking works on the joined string, a style change inside a word is no place to
 * break.
 */
#include "platform/text/TextLayout.hpp"

#include "platform/text/Utf8.hpp"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace platform {

namespace {

// Room for the rounding of summed float widths, so text exactly as wide as the box still fits.
constexpr float kFitTolerance = 1e-3f;

// Both are single-byte characters, and no byte of a multi-byte sequence equals them, so byte-wise
// scans stop between code points.
bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

bool SameFont(const RunStyle& a, const RunStyle& b) {
    return a.bold == b.bold && a.italic == b.italic && a.size == b.size;
}

// Bytes [begin, end) of the joined string. Spans are in order, adjacent and non-empty, which the
// search in Width relies on. `style` points into the caller's runs, so those must outlive the
// Layouter.
struct Span {
    std::size_t begin = 0;
    std::size_t end = 0;
    const RunStyle* style = nullptr;
};

struct LineRange {
    std::size_t begin = 0;
    std::size_t end = 0;
};

class Layouter {
public:
    Layouter(const std::vector<TextRun>& runs, const TextLayoutSettings& settings, const MeasureText& measure)
        : settings(settings), measure(measure) {
        for (const TextRun& run : runs) {
            if (run.text.empty()) {
                continue;
            }
            // Must precede the append, because the old size is the span's start: runs of 2 and 3
            // bytes give [0, 2) and [2, 5).
            spans.push_back({plain.size(), plain.size() + run.text.size(), &run.style});
            plain += run.text;
        }
        wrap = settings.overflow == TextOverflow::Wrap && settings.maxWidth > 0;
    }

    TextLayout Run() {
        if (plain.empty()) {
            return {};
        }
        std::vector<LineRange> ranges;
        std::size_t start = 0;
        while (true) {
            const std::size_t newline = plain.find('\n', start);
            std::size_t end = newline == std::string::npos ? plain.size() : newline;
            // `end > start` keeps the look-back inside this paragraph, and a '\r' without a '\n'
            // after it stays in the text.
            if (newline != std::string::npos && end > start && plain[end - 1] == '\r') {
                --end;
            }
            BreakParagraph(start, end, ranges);
            // Tested only after the paragraph is stored, so the empty rest after a final newline
            // still becomes a line.
            if (newline == std::string::npos) {
                break;
            }
            start = newline + 1;
        }
        return Place(ranges);
    }

private:
    // Width of plain[begin, end): neighbouring spans in the same font are measured as one string.
    float Width(std::size_t begin, std::size_t end) const {
        float width = 0;
        // Finds the first span that ends after `begin`: with [0, 2) and [2, 5), offset 2 selects
        // the second.
        auto it = std::upper_bound(spans.begin(), spans.end(), begin,
                                   [](std::size_t offset, const Span& span) { return offset < span.end; });
        while (it != spans.end() && it->begin < end) {
            const RunStyle& style = *it->style;
            const std::size_t groupBegin = std::max(begin, it->begin);
            auto last = it;
            while (std::next(last) != spans.end() && std::next(last)->begin < end &&
                   SameFont(*std::next(last)->style, style)) {
                ++last;
            }
            const std::size_t groupEnd = std::min(end, last->end);
            // An empty range inside a span gets here too, so `measure` must accept an empty
            // string.
            width += measure(std::string_view(plain).substr(groupBegin, groupEnd - groupBegin), style);
            it = std::next(last);
        }
        return width;
    }

    bool Fits(std::size_t begin, std::size_t end) const {
        return Width(begin, end) <= settings.maxWidth + kFitTolerance;
    }

    // The longest prefix of [begin, limit) that fits, cut between code points; at least one code point.
    std::size_t CutByCodePoints(std::size_t begin, std::size_t limit) const {
        // Ending the view at `limit` keeps the decoder, and so the cut, from passing it.
        const std::string_view text = std::string_view(plain).substr(0, limit);
        std::size_t cut = begin;
        // The first code point is taken unmeasured; otherwise a box narrower than one letter would
        // never let BreakParagraph advance.
        DecodeCodePoint(text, cut);
        while (cut < limit) {
            std::size_t next = cut;
            DecodeCodePoint(text, next);
            if (!Fits(begin, next)) {
                break;
            }
            cut = next;
        }
        return cut;
    }

    void BreakParagraph(std::size_t begin, std::size_t end, std::vector<LineRange>& out) const {
        if (!wrap) {
            out.push_back({begin, end});
            return;
        }
        std::size_t pos = begin;
        bool firstLine = true;
        while (true) {
            if (!firstLine) {
                while (pos < end && IsBlank(plain[pos])) {
                    ++pos;
                }
                // Only blanks were left after the wrap, so they add no line.
                if (pos == end) {
                    break;
                }
            }
            const std::size_t lineBegin = pos;
            std::size_t lineEnd = lineBegin;
            // Takes words while the whole line still fits. If five letters fit, "aa bb cc" grows
            // to offset 2, then 5, and fails at 8; the line is [0, 5) and the next starts at 6,
            // past the blank.
            while (lineEnd < end) {
                // Next candidate: the blanks before a word, and the word.
                std::size_t tokenEnd = lineEnd;
                while (tokenEnd < end && IsBlank(plain[tokenEnd])) {
                    ++tokenEnd;
                }
                while (tokenEnd < end && !IsBlank(plain[tokenEnd])) {
                    ++tokenEnd;
                }
                if (Fits(lineBegin, tokenEnd)) {
                    lineEnd = tokenEnd;
                    continue;
                }
                // Not even the first word fits. On a paragraph's first line the token includes the
                // indentation, so the cut counts it.
                if (lineEnd == lineBegin) {
                    lineEnd = CutByCodePoints(lineBegin, tokenEnd);
                }
                break;
            }
            out.push_back({lineBegin, lineEnd});
            // Also ends an empty paragraph, after its single empty range was stored.
            if (lineEnd >= end) {
                break;
            }
            pos = lineEnd;
            firstLine = false;
        }
    }

    TextLayout Place(const std::vector<LineRange>& ranges) const {
        TextLayout layout;
        layout.height = settings.lineHeight * static_cast<float>(ranges.size());
        // Text taller than the box gets a negative top when centred or bottom-aligned. Three lines
        // of 20 in a box of 100 start at 20 for Middle and 40 for Bottom.
        float top = 0;
        if (settings.vertical == VerticalAlign::Middle) {
            top = (settings.boxHeight - layout.height) * 0.5f;
        } else if (settings.vertical == VerticalAlign::Bottom) {
            top = settings.boxHeight - layout.height;
        }
        // An unbounded layout aligns against width 0: centred lines straddle x = 0 and
        // right-aligned ones end there.
        const float boxWidth = std::max(settings.maxWidth, 0.0f);
        for (std::size_t i = 0; i < ranges.size(); ++i) {
            const LineRange range = ranges[i];
            TextLine line;
            line.width = Width(range.begin, range.end);
            line.y = top + settings.lineHeight * static_cast<float>(i);
            if (settings.horizontal == HorizontalAlign::Center) {
                line.x = (boxWidth - line.width) * 0.5f;
            } else if (settings.horizontal == HorizontalAlign::Right) {
                line.x = boxWidth - line.width;
            }
            for (const Span& span : spans) {
                const std::size_t a = std::max(span.begin, range.begin);
                const std::size_t b = std::min(span.end, range.end);
                if (a >= b) {
                    continue;
                }
                GlyphRun run;
                run.text = plain.substr(a, b - a);
                run.style = *span.style;
                // Measured from the line's start instead of adding up piece widths, so kerning
                // across a colour change is kept.
                run.x = line.x + Width(range.begin, a);
                run.y = line.y;
                run.width = measure(run.text, run.style);
                line.runs.push_back(std::move(run));
            }
            layout.width = std::max(layout.width, line.width);
            layout.lines.push_back(std::move(line));
        }
        return layout;
    }

    // Both are references to the caller's objects, valid because LayoutText uses the Layouter
    // within a single expression.
    const TextLayoutSettings& settings;
    const MeasureText& measure;
    std::string plain;
    std::vector<Span> spans;
    bool wrap = false;
};

} // namespace

TextLayout LayoutText(const std::vector<TextRun>& runs, const TextLayoutSettings& settings,
                      const MeasureText& measure) {
    return Layouter(runs, settings, measure).Run();
}

TextLayout LayoutRichText(std::string_view text, const TextLayoutSettings& settings,
                          const MeasureText& measure) {
    // The parsed runs are a temporary that lives until LayoutText returns; the result holds its
    // own copies of text and styles.
    return LayoutText(ParseRichText(text), settings, measure);
}

} // namespace platform
