/*
 * Turns a label's string into placed glyph runs and queues one draw item for each visible run.
 * Draw works out the pixel box and scale from the frame, builds a key from them and the label's
 * fields, and lays the text out again only when that key differs from the cached one. It then
 * walks the cached lines and resolves colours afresh, so a tint change needs no new layout. Layout
 * leaves the cache alone and can be called for a box that is never drawn.
 */
#include "platform/ui/Text.hpp"

#include "platform/render/DrawList.hpp"
#include "platform/ui/CanvasMapping.hpp"
#include "platform/ui/TextMetrics.hpp"
#include "platform/ui/UiColor.hpp"
#include "platform/ui/UiFrame.hpp"

#include <cmath>

namespace platform {

namespace {

// The left anchors, and a value outside the enum, fall through to Left.
HorizontalAlign Horizontal(TextAnchor a) {
    switch (a) {
    case TextAnchor::UpperCenter:
    case TextAnchor::MiddleCenter:
    case TextAnchor::LowerCenter:
        return HorizontalAlign::Center;
    case TextAnchor::UpperRight:
    case TextAnchor::MiddleRight:
    case TextAnchor::LowerRight:
        return HorizontalAlign::Right;
    default:
        return HorizontalAlign::Left;
    }
}

VerticalAlign Vertical(TextAnchor a) {
    switch (a) {
    case TextAnchor::MiddleLeft:
    case TextAnchor::MiddleCenter:
    case TextAnchor::MiddleRight:
        return VerticalAlign::Middle;
    case TextAnchor::LowerLeft:
    case TextAnchor::LowerCenter:
    case TextAnchor::LowerRight:
        return VerticalAlign::Bottom;
    default:
        return VerticalAlign::Top;
    }
}

} // namespace

Text::Text() {
    color = Color::FromBytes(0xf4, 0xec, 0xd8); // light text on the dark panels
}

// Has to carry each label field that Layout reads: a new field used there but left out here would
// keep showing the old layout. The initialiser follows the member order of LayoutKey.
Text::LayoutKey Text::Key(Vec2 boxPixels, float pixelsPerUnit) const {
    return LayoutKey{text, pixelsPerUnit, fontSize, bold, boxPixels, alignment, wrap, lineSpacing};
}

TextLayout Text::Layout(Vec2 boxPixels, float pixelsPerUnit, const TextMetrics& metrics) const {
    const float pixelSize = fontSize * pixelsPerUnit;
    TextLayoutSettings settings;
    // Alignment needs the box width even when lines do not wrap.
    settings.maxWidth = boxPixels.x;
    settings.boxHeight = boxPixels.y;
    // With no device, size 28 at one pixel per unit gives 1.25 * 28 = 35 pixels, and a lineSpacing
    // of 2 makes it 70.
    settings.lineHeight = metrics.LineHeight(pixelSize) * lineSpacing;
    settings.horizontal = Horizontal(alignment);
    settings.vertical = Vertical(alignment);
    settings.overflow = wrap ? TextOverflow::Wrap : TextOverflow::Overflow;
    const bool labelBold = bold;
    // A run's own size is in canvas units like fontSize, so it is scaled too; a run can add bold
    // but not take the label's bold away. Draw repeats both rules, and the two must agree or runs
    // would be drawn wider or narrower than the space measured for them.
    const MeasureText measure = [&](std::string_view utf8, const RunStyle& style) {
        const float size = style.size > 0 ? static_cast<float>(style.size) * pixelsPerUnit : pixelSize;
        return metrics.Measure(utf8, size, style.bold || labelBold);
    };
    return LayoutRichText(text, settings, measure);
}

void Text::Draw(const UiFrame& frame, UiDrawContext& context) {
    const Vec2 min = frame.CanvasMin();
    const Vec2 max = frame.CanvasMax();
    // Glyph size follows the vertical scale alone, and abs keeps it positive on a mirrored
    // element: 1.5 pixels per unit with scale.y -2 gives 3, so size 28 draws at 84 pixels.
    const float pixelsPerUnit = context.mapping.PixelsPerUnit() * std::abs(frame.scale.y);
    // The canvas box already includes the frame's scale, so only the mapping's factor is applied
    // here.
    const Vec2 box = (max - min) * context.mapping.PixelsPerUnit();
    const LayoutKey key = Key(box, pixelsPerUnit);
    // The flag covers the first draw, when cachedKey still holds defaults and describes no layout.
    if (!hasCache || !(key == cachedKey)) {
        cached = Layout(box, pixelsPerUnit, context.metrics);
        cachedKey = key;
        hasCache = true;
    }
    // Text is drawn upright: the box is centred where the element's centre lands on the screen, so
    // a turned or mirrored element keeps its label in place (the glyphs themselves do not turn).
    const Vec2 topLeft = context.mapping.ToScreen((min + max) * 0.5f) - box * 0.5f;
    const Color labelColor = Multiply(color, StateTint());
    for (const TextLine& line : cached.lines) {
        for (const GlyphRun& run : line.runs) {
            if (run.style.Invisible()) {
                continue; // takes its space, draws nothing
            }
            DrawText item;
            item.text = run.text;
            item.pixelSize = run.style.size > 0 ? static_cast<float>(run.style.size) * pixelsPerUnit
                                                : fontSize * pixelsPerUnit;
            item.bold = run.style.bold || bold;
            item.color = Final(run.style.Resolve(labelColor), context);
            item.position = topLeft + Vec2(run.x, run.y);
            context.list.AddText(std::move(item));
        }
    }
}

} // namespace platform
