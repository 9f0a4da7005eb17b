/*
 * Draws the canvases into the frame's draw list. AppendUi builds a layout with world canvases
 * shifted to their interpolated places, asks UiSystem which widget has the focus and hands both to
 * DrawUiLayout. DrawCanvas then walks each canvas's pre-order nodes with a stack of looks, which
 * carries a widget's offset and desaturation down to its whole subtree. PlaceUi has to make the
 * same calls on the canvases and the interpolator as AppendUi does, so a change to one belongs in
 * the other.
 */
#include "platform/ui/UiRenderer.hpp"

#include "platform/core/RunContext.hpp"
#include "platform/core/Scene.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/DrawList.hpp"
#include "platform/render/Interpolation.hpp"
#include "platform/render/PhysicsBridge.hpp"
#include "platform/render/RenderDevice.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/CanvasMapping.hpp"
#include "platform/ui/Graphic.hpp"
#include "platform/ui/MenuFocus.hpp"
#include "platform/ui/Selectable.hpp"
#include "platform/ui/TextMetrics.hpp"
#include "platform/ui/UiGeometry.hpp"
#include "platform/ui/UiLayout.hpp"
#include "platform/ui/UiSystem.hpp"

#include <vector>

namespace platform {

namespace {

constexpr float kDisabledDesaturation = 0.5f;
constexpr float kRingGap = 6;       // canvas units outside the widget
constexpr float kRingThickness = 4; // canvas units
constexpr float kRingRadius = 14;

// A look applied to a node and its subtree.
struct Look {
    // Index just past the last node the look covers, taken from the widget node's end.
    std::size_t end = 0;
    // In canvas units, already summed over the pressed widgets around the node.
    Vec2 offset{0.0f};
    float desaturate = 0;
};

// The first enabled Selectable decides the look; disabled ones before it are passed over.
Selectable* WidgetOf(const SceneObject& object) {
    for (const auto& c : object.Components()) {
        if (auto* s = dynamic_cast<Selectable*>(c.get()); s && s->Enabled()) {
            return s;
        }
    }
    return nullptr;
}

// Graphics lay out in the frame without its turn and draw through the canvas mapping turned about
// the pivot, so every shape (fills, rounded panels) turns with its element.
void DrawNode(const UiNode& node, const UiFrame& frame, const CanvasMapping& canvasMapping,
              UiDrawContext context) {
    const CanvasMapping turned = CanvasMapping::Turned(canvasMapping, frame.origin, frame.rotation);
    UiDrawContext nodeContext{context.list,    context.device, turned,
                              context.metrics, context.tint,   context.desaturate};
    // The turn now sits in the mapping, so leaving it in the frame as well would apply it twice.
    const UiFrame upright = frame.Unrotated();
    for (const auto& c : node.object->Components()) {
        auto* graphic = dynamic_cast<Graphic*>(c.get());
        if (graphic && graphic->Enabled()) {
            node.object->GetScene().Guard(graphic, "draw", [&] { graphic->Draw(upright, nodeContext); });
        }
    }
}

void DrawCanvas(const CanvasLayout& canvas, DrawList& list, RenderDevice* device, const Selectable* focused) {
    const TextMetrics metrics(device);
    UiDrawContext context{list, device, canvas.mapping, metrics};
    // The plain look at the bottom ends past the last node, so the loop below cannot pop it and
    // looks.back() stays valid.
    std::vector<Look> looks{Look{canvas.nodes.size(), Vec2(0.0f), 0.0f}};
    const UiNode* ringAround = nullptr;
    Vec2 ringOffset{0.0f};

    for (std::size_t i = 0; i < canvas.nodes.size(); ++i) {
        // Several looks can end at the same node: if a widget and its last child both end at 6,
        // both go when i reaches 6.
        while (looks.back().end <= i) {
            looks.pop_back();
        }
        const UiNode& node = canvas.nodes[i];
        if (const Selectable* widget = WidgetOf(*node.object)) {
            // Starts from the enclosing look, so effects add up: a widget pressed by 3 inside one
            // pressed by 4 is drawn 7 lower, and a usable widget inside a disabled one stays
            // desaturated.
            Look look = looks.back();
            look.end = node.end;
            if (!widget->Interactable()) {
                look.desaturate = kDisabledDesaturation;
            } else if (widget->ShowsPressed()) {
                // Canvas y grows upwards, so subtracting moves the widget down.
                look.offset.y -= widget->pressedOffset;
            }
            looks.push_back(look);
            if (widget == focused) {
                ringAround = &node;
                ringOffset = look.offset;
            }
        }
        // A copy, so the offset affects drawing only and the layout keeps the resting position.
        UiFrame frame = node.frame;
        frame.origin += looks.back().offset;
        context.desaturate = looks.back().desaturate;
        DrawNode(node, frame, canvas.mapping, context);
    }
    // Added after all nodes so that nothing in this canvas covers it; a canvas drawn later still
    // can. It follows the widget's pressed offset.
    if (ringAround) {
        UiFrame ring = ringAround->frame;
        ring.origin += ringOffset;
        const CanvasMapping turned = CanvasMapping::Turned(canvas.mapping, ring.origin, ring.rotation);
        const UiFrame upright = ring.Unrotated();
        // The gap is added before the turn, so it stays even on a turned widget: an upright 100 by
        // 40 frame gives bounds of 112 by 52.
        const Vec2 min = upright.CanvasMin() - Vec2(kRingGap);
        const Vec2 max = upright.CanvasMax() + Vec2(kRingGap);
        AddRoundedOutline(list, turned, min, max, kRingRadius, kRingThickness, kFocusRingColor);
    }
}

} // namespace

void DrawUiLayout(const UiLayout& layout, DrawList& list, RenderDevice* device, const Selectable* focused) {
    for (const CanvasLayout& canvas : layout.canvases) {
        DrawCanvas(canvas, list, device, focused);
    }
}

void PlaceUi(Scene& scene, RenderDevice* device) {
    const Vec2 screen = device ? device->OutputSize() : Vec2(1920.0f, 1080.0f);
    // BuildUiLayout leaves world canvases out without a camera and so asks for no shift; the same
    // condition is kept here.
    const bool worldCanvasesLaidOut = static_cast<bool>(Camera::Main(scene));
    RunContext& context = scene.Context();
    Interpolator interpolator(PhysicsBridgeOf(context), BodyTracker::Of(scene), context.clock.StepFraction());
    for (Canvas* canvas : CanvasRoots(scene)) {
        canvas->SetScreenSize(screen);
        if (canvas->IsWorldSpace() && worldCanvasesLaidOut) {
            // The result is dropped: the call is made for what it leaves in the interpolation
            // state.
            interpolator.Shift(canvas->Object());
        }
    }
}

void AppendUi(Scene& scene, DrawList& list, RenderDevice* device) {
    const Vec2 screen = device ? device->OutputSize() : Vec2(1920.0f, 1080.0f);
    const auto camera = Camera::Main(scene);
    // World canvases ride on objects drawn between physics steps: draw them where those are drawn.
    RunContext& context = scene.Context();
    Interpolator interpolator(PhysicsBridgeOf(context), BodyTracker::Of(scene), context.clock.StepFraction());
    // Refers to the local interpolator, so it must not be kept beyond this call.
    const WorldShift shift = [&](const SceneObject& object) { return interpolator.Shift(object); };
    const UiLayout layout = BuildUiLayout(scene, screen, camera.Get(), shift);
    const Selectable* focused = nullptr;
    if (UiSystem* ui = scene.System<UiSystem>()) {
        if (const MenuFocus* panel = ui->FocusedPanel()) {
            focused = panel->Selected();
        }
    }
    DrawUiLayout(layout, list, device, focused);
}

} // namespace platform
