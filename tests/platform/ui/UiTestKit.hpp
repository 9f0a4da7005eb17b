#pragma once
// Helpers for UI tests: the screen size, where a named element is on the screen, and clicking it the
// way a finger does (down at its centre one frame, up the next).
#include "platform/base/Math.hpp"
#include "platform/render/DrawList.hpp"
#include "support/Harness.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::testing {

// The output the render module's null device reports (and the UI lays out against).
void SetScreenSize(Harness& game, Vec2 size);
// The named object's rectangle on the screen as laid out now; throws if it is not laid out.
struct ScreenBox {
    Vec2 min{0.0f};
    Vec2 max{0.0f};
    Vec2 Centre() const { return (min + max) * 0.5f; }
    Vec2 Size() const { return max - min; }
};
ScreenBox BoxOf(Harness& game, std::string_view object);

// Pointer down on the object's centre, a frame, pointer up there, a frame.
void ClickObject(Harness& game, std::string_view object, int pointerId = 0);

// The draw list the last frame presented.
const DrawList& LastFrame(Harness& game);
std::vector<DrawText> TextItems(const DrawList& list);

// A screen canvas (1920x1080 reference) holding the given children (JSON objects, comma separated),
// beside a UiProbe on "/Probe".
std::string CanvasScene(const std::string& children, const std::string& canvasFields = "");

// A button object: a 200x100 rectangle at `position` from the canvas centre, an image, and onClick
// calling UiProbe.Say(name).
std::string ButtonJson(const std::string& name, Vec2 position, const std::string& extraButtonFields = "");

} // namespace platform::testing
