#pragma once
// A short line over every scene for a few seconds (a toast), for what the player must know but need
// not answer: drawn above the canvases near the bottom of the screen and counted on real time, so
// it stays up while the game is paused and across a change of scene. One at a time: a new line
// replaces the one showing. A run static (RunContext::Static<ScreenNotice>()); the UI module counts
// it down each frame and draws it.
#include "platform/base/Math.hpp"

#include <string>
#include <string_view>

namespace platform {

class DrawList;
class TextMetrics;

class ScreenNotice {
public:
    static constexpr float kSeconds = 5.0f;

    void Show(std::string text, float seconds = kSeconds);
    // Counts the time the line stays up down by a frame's real duration.
    void Advance(float realSeconds);
    bool Showing() const { return left > 0; }
    // The line showing; empty when none is.
    std::string_view Text() const { return Showing() ? std::string_view(text) : std::string_view(); }

private:
    std::string text;
    float left = 0;
};

// The showing line, centred near the bottom of a screen of this size on a dark band, sized by the
// screen's height. Nothing when none shows.
void DrawScreenNotice(const ScreenNotice& notice, DrawList& list, const TextMetrics& metrics, Vec2 screen);

} // namespace platform
