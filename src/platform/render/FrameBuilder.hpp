#pragma once
// Builds the world part of a frame's draw list: every enabled sprite renderer and tile layer on an
// active object, back to front by sorting layer, then order in layer, then hierarchy order, each drawn
// at its interpolated pose (position and turn) shifted by parallax, and culled against the view.
#include "platform/render/DrawList.hpp"
#include "platform/render/FrameView.hpp"

namespace platform {

class Camera;
class DrawableKinds;
class Interpolator;
class RenderDevice;
class Scene;
class SpriteRenderer;
class SpriteTextures;
class TileMapRenderer;

class FrameBuilder {
public:
    FrameBuilder(RenderDevice& device, SpriteTextures& textures, Interpolator& interpolator,
                 DrawableKinds& kinds)
        : device(device), textures(textures), interpolator(interpolator), kinds(kinds) {}

    void DrawWorld(Scene& scene, const FrameView& view, DrawList& list);

private:
    void DrawSprite(SpriteRenderer& renderer, const FrameView& view, DrawList& list);
    void DrawTiles(TileMapRenderer& renderer, const FrameView& view, DrawList& list);

    RenderDevice& device;
    SpriteTextures& textures;
    Interpolator& interpolator;
    DrawableKinds& kinds;
};

// Asks the interpolator about every object DrawWorld draws from, without drawing: the body tracker
// then learns of the same bodies in a frame that is not drawn as in one that is.
void PlaceWorld(Scene& scene, Interpolator& interpolator, DrawableKinds& kinds);

// The view through a camera: its centre, its scale on the output.
FrameView ViewThrough(const Camera& camera, float time);

} // namespace platform
