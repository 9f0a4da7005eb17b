#pragma once
// Helpers for UI tests: the screen size, the last frame's drawing and small canvas scenes; where an
// element is and clicking it come from support/ScreenPointer.hpp.
#include "platform/base/Math.hpp"
#include "platform/render/DrawList.hpp"
#include "support/Harness.hpp"
#include "support/ScreenPointer.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::testing {

// The output the render module's null device reports (and the UI lays out against).
void SetScreenSize(Harness& game, Vec2 size);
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
