#pragma once
// A text label: UTF-8 with line breaks, kept leading blanks and rich-text tags (<color=#RRGGBBAA>,
// <b>, <size=N>), laid out by the text module and drawn run by run. Fully transparent runs keep
// their space but draw nothing (the typewriter's hidden tail). Sizes are canvas units, so a label
// of 28 is 28 pixels tall on a 1080-pixel-high screen.
#include "platform/text/TextLayout.hpp"
#include "platform/ui/Graphic.hpp"

#include <string>

namespace platform {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

class Text : public Graphic {
public:
    Text();

    std::string text;
    float fontSize = 28;
    bool bold = false;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;      // false: lines run past the box instead of breaking
    float lineSpacing = 1; // times the font's line height

    const std::string& GetText() const { return text; }
    void SetText(std::string value) { text = std::move(value); }
    float FontSize() const { return fontSize; }
    void SetFontSize(float size) { fontSize = size; }

    // The layout of the label as last drawn (screen pixels, relative to the box's top-left; frames
    // that are not drawn leave it), or as it would be in a box of this pixel size at this many pixels
    // per canvas unit.
    const TextLayout& LastLayout() const { return cached; }
    TextLayout Layout(Vec2 boxPixels, float pixelsPerUnit, const class TextMetrics& metrics) const;

    void Draw(const UiFrame& frame, UiDrawContext& context) override;

private:
    struct LayoutKey {
        std::string text;
        float pixelsPerUnit = 0;
        float fontSize = 0;
        bool bold = false;
        Vec2 box{0.0f};
        TextAnchor alignment = TextAnchor::UpperLeft;
        bool wrap = true;
        float lineSpacing = 1;
        bool operator==(const LayoutKey&) const = default;
    };
    LayoutKey Key(Vec2 boxPixels, float pixelsPerUnit) const;

    TextLayout cached;
    LayoutKey cachedKey;
    bool hasCache = false;
};

} // namespace platform
