#pragma once
// Rich-text tags of the labels. SDL2_ttf draws plain strings only, so a label's text is split here into
// runs of one style each. Understood: <color=#RRGGBB>, <color=#RRGGBBAA>, <color=name> (also quoted),
// </color>, <b></b>, <i></i>, <size=N></size>; tags nest. Anything else that looks like a tag stays in
// the text as written; a closer with nothing open is dropped.
#include "platform/base/Color.hpp"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct RunStyle {
    Color color;              // used only when inheritColor is false
    bool inheritColor = true; // no colour tag open: draw in the label's own colour
    bool bold = false;
    bool italic = false;
    int size = 0; // font size from a size tag; 0 means the label's own size

    bool operator==(const RunStyle&) const = default;

    Color Resolve(Color labelColor) const { return inheritColor ? labelColor : color; }
    // Fully transparent by tag: still laid out (takes its width), but nothing to draw.
    bool Invisible() const { return !inheritColor && color.A8() == 0; }
};

struct TextRun {
    std::string text; // UTF-8, tags removed; may contain '\n'
    RunStyle style;

    bool operator==(const TextRun&) const = default;
};

// Splits tagged text into runs. Neighbouring runs always differ in style; no run is empty.
std::vector<TextRun> ParseRichText(std::string_view text);

// The text without its tags, as the player reads it.
std::string StripTags(std::string_view text);

// Code points the player sees (tags not counted; transparent text counted).
std::size_t CountVisibleCodePoints(std::string_view text);

// For text revealed letter by letter: the bytes of `text` that hold its first `count` visible code
// points together with every tag before the next one, so a tag is never cut and never costs a
// letter's time; at the full count (or beyond) the whole text.
std::size_t VisiblePrefixLength(std::string_view text, std::size_t count);

// The text without its colour tags (other tags stay), so a span wrapped in one colour (a hidden,
// fully transparent tail) keeps that colour whatever colours it names itself.
std::string StripColorTags(std::string_view text);

} // namespace platform
