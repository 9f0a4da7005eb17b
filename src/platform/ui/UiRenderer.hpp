#pragma once
// Drawing the canvases into the frame's draw list, after the world.
#include "platform/base/Color.hpp"

namespace platform {

class DrawList;
class RenderDevice;
class Scene;
class Selectable;
class UiLayout;

// The focus ring's gold (#d9b25f).
inline constexpr Color kFocusRingColor{217 / 255.0f, 178 / 255.0f, 95 / 255.0f, 1.0f};

// Appends every canvas of the layout in draw order: elements in hierarchy pre-order, each graphic
// with its widget's look (pressed widgets and their children drawn `pressedOffset` lower, disabled
// ones desaturated), and a focus ring round `focused` on top of its canvas.
void DrawUiLayout(const UiLayout& layout, DrawList& list, RenderDevice* device, const Selectable* focused);

// Lays the scene's canvases out for the device's output (1920x1080 without a device) and draws them.
void AppendUi(Scene& scene, DrawList& list, RenderDevice* device);
// What AppendUi leaves behind without laying out or drawing, for a frame that is not drawn: each
// canvas is told the screen size and the interpolator is asked where world canvases ride.
void PlaceUi(Scene& scene, RenderDevice* device);

} // namespace platform
