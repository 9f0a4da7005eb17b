/*
 * Turns the scene's visible sprites and tile layers into draw items for one view. Drawables are
 * gathered in hierarchy order, sorted by layer and order, then placed at their interpolated pose
 * plus any parallax shift. Sprites become screen quads, repeated sideways for some backdrops, and
 * tile layers are handed to DrawTileLayer. PlaceWorld walks the same drawables through the same
 * filter but emits nothing.
 */
#include "platform/render/FrameBuilder.hpp"

#include "platform/core/Scene.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/DrawableKinds.hpp"
#include "platform/render/Interpolation.hpp"
#include "platform/render/ParallaxLayer.hpp"
#include "platform/render/SpriteQuad.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/render/SpriteTextures.hpp"
#include "platform/render/TileLayerDrawing.hpp"
#include "platform/render/TileMapRenderer.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

namespace platform {

namespace {
// More copies than this of a repeating backdrop means a tiny sprite: draw no more.
constexpr int kMaxRepeats = 64;

// Exactly one of `sprite` and `tiles` is set, and the drawing loop relies on that. Layer and order
// are copied in so that sorting need not look at the renderer.
struct Drawable {
    SortingLayer layer;
    int order = 0;
    SpriteRenderer* sprite = nullptr;
    TileMapRenderer* tiles = nullptr;
};

// The nearest enabled layer wins, starting with the object itself and then going up its parents. A
// layer on a parent therefore shifts everything below it, unless a closer one takes over.
ParallaxLayer* ParallaxOf(const SceneObject& object) {
    for (const SceneObject* o = &object; o; o = o->Parent()) {
        for (const auto& c : o->Components()) {
            if (auto* layer = dynamic_cast<ParallaxLayer*>(c.get()); layer && layer->Enabled()) {
                return layer;
            }
        }
    }
    return nullptr;
}

// Tests the box around the four corners, so a turned quad near a corner of the screen may pass
// without showing. Touching an edge counts as in view.
bool InView(const Vec2 (&screen)[4], Vec2 viewport) {
    float minX = screen[0].x, maxX = screen[0].x, minY = screen[0].y, maxY = screen[0].y;
    for (const Vec2 p : screen) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return maxX >= 0 && minX <= viewport.x && maxY >= 0 && minY <= viewport.y;
}

// Every sprite renderer with a sprite and every tile layer that is drawn, in hierarchy order.
template <typename F> void VisitDrawables(Scene& scene, DrawableKinds& kinds, F&& visit) {
    for (Component* c : scene.ComponentsOfAny<SpriteRenderer, TileMapRenderer>()) {
        if (!c->Enabled() || !c->Object().ActiveInHierarchy()) {
            continue;
        }
        if (auto* sprite = kinds.Sprite(*c)) {
            if (!sprite->sprite.Empty()) {
                visit(Drawable{sprite->sortingLayer, sprite->orderInLayer, sprite, nullptr});
            }
        } else if (auto* tiles = kinds.Tiles(*c)) {
            visit(Drawable{tiles->sortingLayer, tiles->orderInLayer, nullptr, tiles});
        }
    }
}
} // namespace

FrameView ViewThrough(const Camera& camera, float time) {
    FrameView view;
    view.centre = camera.Centre();
    view.pixelsPerUnit = camera.PixelsPerUnit();
    view.viewport = camera.Viewport();
    view.time = time;
    return view;
}

// Asks the interpolator for the correction of each object that would be drawn, without needing a
// view or a draw list.
void PlaceWorld(Scene& scene, Interpolator& interpolator, DrawableKinds& kinds) {
    VisitDrawables(scene, kinds, [&](const Drawable& d) {
        interpolator.Correction(d.sprite ? d.sprite->Object() : d.tiles->Object());
    });
}

void FrameBuilder::DrawWorld(Scene& scene, const FrameView& view, DrawList& list) {
    std::vector<Drawable> drawables;
    VisitDrawables(scene, kinds, [&](const Drawable& d) { drawables.push_back(d); });
    // Stable: equal keys keep hierarchy order.
    std::stable_sort(drawables.begin(), drawables.end(), [](const Drawable& a, const Drawable& b) {
        // Order only decides within one layer: a high order in a lower layer still draws behind.
        return a.layer != b.layer ? a.layer < b.layer : a.order < b.order;
    });
    for (const Drawable& d : drawables) {
        if (d.sprite) {
            DrawSprite(*d.sprite, view, list);
        } else {
            DrawTiles(*d.tiles, view, list);
        }
    }
}

void FrameBuilder::DrawSprite(SpriteRenderer& renderer, const FrameView& view, DrawList& list) {
    SceneObject& object = renderer.Object();
    // Drawn between physics steps when a body carries it (turned as well as shifted).
    const glm::mat4 world = interpolator.DrawnMatrix(object);
    const SpriteQuad quad = MakeSpriteQuad(renderer.sprite, renderer.flipX, renderer.flipY, world);
    Vec2 shift(0, 0);
    const ParallaxLayer* parallax = ParallaxOf(object);
    if (parallax) {
        shift += parallax->Offset(view.centre);
    }

    // Side-by-side copies for a repeating backdrop; one copy otherwise.
    int firstCopy = 0;
    int lastCopy = 0;
    float period = 0;
    // Repeats only when the layer sits on the sprite's own object; a sprite that inherits it from
    // a parent is shifted but drawn once.
    if (parallax && parallax->repeatX && &parallax->Object() == &object) {
        float minX = quad.corners[0].x, maxX = quad.corners[0].x;
        for (const Vec2 p : quad.corners) {
            minX = std::min(minX, p.x);
            maxX = std::max(maxX, p.x);
        }
        // Without a set width, copies sit edge to edge, spaced by the sprite's width in the world
        // after scale and rotation.
        period = parallax->repeatWidth > 0 ? parallax->repeatWidth : maxX - minX;
        if (period > 1e-3f) {
            // Taking the shift off the view's edges lets them be compared with the unshifted
            // corners.
            const float viewLeft = view.WorldMin().x - shift.x;
            const float viewRight = view.WorldMax().x - shift.x;
            // Copy k covers minX + k * period to maxX + k * period, and these are the first and
            // last k that overlap the view. A sprite from -5 to 5 with period 10 and a view from
            // -12 to 12 gives -1 to 1, three copies.
            firstCopy = static_cast<int>(std::floor((viewLeft - maxX) / period)) + 1;
            lastCopy = static_cast<int>(std::ceil((viewRight - minX) / period)) - 1;
            // The cap counts from the leftmost copy, so any copies dropped are on the right.
            lastCopy = std::min(lastCopy, firstCopy + kMaxRepeats - 1);
        }
    }

    TextureId texture = 0;
    bool haveTexture = false;
    for (int copy = firstCopy; copy <= lastCopy; ++copy) {
        const Vec2 offset = shift + Vec2(period * static_cast<float>(copy), 0);
        Vec2 screen[4];
        for (int i = 0; i < 4; ++i) {
            screen[i] = view.ToScreen(quad.corners[i] + offset);
        }
        if (!InView(screen, view.viewport)) {
            continue;
        }
        // The texture is fetched at the first copy in view and shared by the rest, so a sprite
        // wholly off screen asks for none.
        if (!haveTexture) {
            // The size follows both zoom and the object's own scale, so it is worked out for each
            // view.
            const TextureSize size =
                TextureSizeFor(renderer.sprite.ArtWorldSize(), view.pixelsPerUnit * MatrixScale(world));
            texture = textures.For(renderer, size, device);
            haveTexture = true;
        }
        list.AddQuad(texture, screen, quad.uvs, renderer.color);
    }
}

void FrameBuilder::DrawTiles(TileMapRenderer& renderer, const FrameView& view, DrawList& list) {
    const SceneObject& object = renderer.Object();
    // Only the drawn position is used here, unlike sprites, which take the whole drawn matrix with
    // its rotation and scale.
    Vec2 origin = Vec2(interpolator.DrawnPosition(object));
    if (const ParallaxLayer* parallax = ParallaxOf(object)) {
        origin += parallax->Offset(view.centre);
    }
    DrawTileLayer(renderer, origin, view, device, list);
}

} // namespace platform
