#pragma once
// Base of what a canvas draws (images, text labels). A graphic with raycastTarget set takes pointer
// hits over its rectangle: the top-most one under a pointer gets it, and it blocks what lies below.
#include "platform/base/Color.hpp"
#include "platform/core/Component.hpp"

namespace platform {

class CanvasMapping;
class DrawList;
class RenderDevice;
class TextMetrics;
struct UiFrame;

// What a graphic draws with, for one canvas.
struct UiDrawContext {
    DrawList& list;
    RenderDevice* device; // null: nothing to rasterise art with (textures are skipped)
    const CanvasMapping& mapping;
    const TextMetrics& metrics;
    Color tint{1, 1, 1, 1}; // multiplies everything drawn (button looks)
    float desaturate = 0;   // disabled look: share of grey mixed into untextured colours and text
};

class Graphic : public Component {
public:
    Color color{1, 1, 1, 1};
    bool raycastTarget = true;

    const Color& GetColor() const { return color; }
    void SetColor(Color c) { color = c; }

    // The look a button puts on its target graphic (pressed, disabled); multiplies the colour.
    Color StateTint() const { return stateTint; }
    void SetStateTint(Color c) { stateTint = c; }

    // Draws the graphic over the frame's rectangle.
    virtual void Draw(const UiFrame& frame, UiDrawContext& context) = 0;

    // The colour after the context's tint and disabled look, for untextured shapes and text.
    static Color Final(Color base, const UiDrawContext& context);

private:
    Color stateTint{1, 1, 1, 1};
};

} // namespace platform
