/*
 * Keeps one line of text with its remaining seconds and draws it on a band. The text is not
 * cleared when time runs out; the remaining time alone decides whether it shows.
 */
#include "platform/ui/ScreenNotice.hpp"

#include "platform/render/DrawList.hpp"
#include "platform/ui/TextMetrics.hpp"

#include <algorithm>

namespace platform {

namespace {
constexpr float kTextHeight = 0.035f; // of the screen's height
constexpr float kBottomGap = 0.03f;   // from the band's foot to the screen's bottom, of the height
constexpr float kPadding = 0.6f;      // round the text, of the text size
constexpr Color kBand{0.05f, 0.04f, 0.08f, 0.82f};
constexpr Color kInk{0.96f, 0.93f, 0.85f, 1.0f};
} // namespace

void ScreenNotice::Show(std::string line, float seconds) {
    text = std::move(line);
    // Zero or negative seconds hide the notice at once.
    left = std::max(seconds, 0.0f);
}

void ScreenNotice::Advance(float realSeconds) {
    // A negative frame time is ignored, so it cannot lengthen the notice.
    left = std::max(left - std::max(realSeconds, 0.0f), 0.0f);
}

void DrawScreenNotice(const ScreenNotice& notice, DrawList& list, const TextMetrics& metrics, Vec2 screen) {
    if (!notice.Showing() || notice.Text().empty()) {
        return;
    }
    // A screen 1080 high gives 37.8; the minimum of 10 applies below a height of about 286.
    const float size = std::max(screen.y * kTextHeight, 10.0f);
    const float pad = size * kPadding;
    // The band adds a pad on both sides, so this cap leaves at least one pad free at each screen
    // edge.
    const float width = std::min(metrics.Measure(notice.Text(), size, false), screen.x - 4 * pad);
    const float height = metrics.LineHeight(size);
    const Vec2 max{(screen.x + width) / 2 + pad, screen.y * (1 - kBottomGap)};
    const Vec2 min{(screen.x - width) / 2 - pad, max.y - height - 2 * pad};
    list.AddRect(min, max, kBand);
    DrawText line;
    line.text = std::string(notice.Text());
    line.pixelSize = size;
    line.color = kInk;
    line.position = {min.x + pad, min.y + pad};
    list.AddText(std::move(line));
}

} // namespace platform
