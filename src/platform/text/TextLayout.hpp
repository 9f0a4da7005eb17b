#pragma once
// Lays styled runs out into lines of positioned pieces. SDL2_ttf's wrapping renderers cannot draw
// colour tags, so the label breaks lines here and draws each piece on its own. Breaks come at '\n'
// and, when wrapping, at blanks; a word wider than the box is cut between code points. Blanks that
// start a paragraph are kept (indentation); blanks at a wrap point are dropped. Transparent runs take
// their space, so the typewriter's hidden tail keeps the breaks of the finished text.
#include "platform/text/RichText.hpp"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };
enum class TextOverflow { Wrap, Overflow };

// Advance width in pixels of a UTF-8 string drawn in a style. It must depend only on the font-related
// parts of the style (bold, italic, size), not on colour: pieces that differ only in colour are
// measured as one string, so kerning across a colour change counts as in plain text.
using MeasureText = std::function<float(std::string_view utf8, const RunStyle& style)>;

struct TextLayoutSettings {
    float maxWidth = 0;  // box width; 0 or less: unbounded, never wraps
    float boxHeight = 0; // for vertical alignment
    float lineHeight = 0;
    HorizontalAlign horizontal = HorizontalAlign::Left;
    VerticalAlign vertical = VerticalAlign::Top;
    TextOverflow overflow = TextOverflow::Wrap;
};

// A piece of one line in one style, in box coordinates (origin top-left, y down; y is the line's top).
struct GlyphRun {
    std::string text;
    RunStyle style;
    float x = 0;
    float y = 0;
    float width = 0;
};

struct TextLine {
    std::vector<GlyphRun> runs; // empty for an empty line
    float x = 0;                // left edge after alignment
    float y = 0;
    float width = 0;
};

struct TextLayout {
    std::vector<TextLine> lines;
    float width = 0; // widest line
    float height = 0;
};

// Empty text gives no lines; a trailing "\n" gives a last, empty line.
TextLayout LayoutText(const std::vector<TextRun>& runs, const TextLayoutSettings& settings,
                      const MeasureText& measure);

// Parses the tags of `text`, then lays it out.
TextLayout LayoutRichText(std::string_view text, const TextLayoutSettings& settings,
                          const MeasureText& measure);

} // namespace platform
