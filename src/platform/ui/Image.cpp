/*
 * Draws a panel, a plain colour or a sprite over the element's canvas rectangle. Rounded images
 * are finished first and never touch the sprite. For the others the rectangle is fitted to the
 * sprite's aspect before anything else, because the texture size, the texture corners and the fill
 * are all measured from the fitted rectangle. A full image is then drawn whole, and a partial one
 * as a cut rectangle or a radial sweep.
 */
#include "platform/ui/Image.hpp"

#include "platform/render/RenderDevice.hpp"
#include "platform/render/TextureDensity.hpp"
#include "platform/ui/CanvasMapping.hpp"
#include "platform/ui/UiColor.hpp"
#include "platform/ui/UiFrame.hpp"
#include "platform/ui/UiGeometry.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// The texture the sprite is drawn from at this on-screen size; 0 for a plain colour.
TextureId SpriteTexture(const Sprite& sprite, Vec2 screenSize, RenderDevice* device) {
    // Both cases give 0; Draw tells them apart by asking the sprite whether it is empty.
    if (sprite.Empty() || !device) {
        return 0;
    }
    const PixelRect source = sprite.Source();
    if (source.Empty()) {
        // Art of unknown size: rasterise at the size it is shown at.
        return device->ArtTexture(sprite.art, std::max(1, static_cast<int>(std::ceil(screenSize.x))),
                                  std::max(1, static_cast<int>(std::ceil(screenSize.y))));
    }
    // The larger ratio is used so that neither axis gets too few pixels: 100 by 50 art shown at
    // 200 by 200 has ratios 2 and 4, and 4 is taken.
    const float screenPerArtPixel = std::max(screenSize.x / source.width, screenSize.y / source.height);
    const TextureSize size = TextureSizeFor(sprite.ArtWorldSize(), screenPerArtPixel * sprite.pixelsPerUnit);
    return device->ArtTexture(sprite.art, size.width, size.height);
}

// Shrinks the rectangle to the sprite's aspect, centred.
void FitAspect(const Sprite& sprite, Vec2& min, Vec2& max) {
    const PixelRect source = sprite.Source();
    // Without a known source size there is no aspect to keep, so the rectangle stays as it is.
    if (source.Empty()) {
        return;
    }
    const float aspect = source.width / source.height;
    const Vec2 size = max - min;
    const Vec2 centre = (min + max) * 0.5f;
    Vec2 fitted = size;
    // A 200 by 100 rectangle with a square sprite has ratio 2 against aspect 1, so the width
    // shrinks to 100 and 50 units stay free on either side. Draw has already ruled out a zero
    // height.
    if (size.x / size.y > aspect) {
        fitted.x = size.y * aspect;
    } else {
        fitted.y = size.x / aspect;
    }
    min = centre - fitted * 0.5f;
    max = centre + fitted * 0.5f;
}

RadialOrigin RadialFrom(int origin) {
    // The remainder of a negative number is negative in C++, hence the second step: -1 gives -1,
    // then 3, which is Left. 5 wraps to 1, Right.
    switch (((origin % 4) + 4) % 4) {
    case 1:
        return RadialOrigin::Right;
    case 2:
        return RadialOrigin::Top;
    case 3:
        return RadialOrigin::Left;
    default:
        return RadialOrigin::Bottom;
    }
}

} // namespace

void Image::SetFillAmount(float amount) {
    // NaN reads as empty rather than poisoning the geometry.
    fillAmount = amount >= 0.0f ? std::min(amount, 1.0f) : 0.0f;
}

void Image::Draw(const UiFrame& frame, UiDrawContext& context) {
    Vec2 min = frame.CanvasMin();
    Vec2 max = frame.CanvasMax();
    // Written as negated comparisons so that NaN corners return here too, as well as empty
    // rectangles.
    if (!(max.x > min.x) || !(max.y > min.y)) {
        return;
    }
    const Color tinted = Multiply(color, StateTint());
    if (imageType == ImageType::Rounded) {
        AddRoundedRect(context.list, context.mapping, min, max, cornerRadius, Final(tinted, context));
        // The edge takes the context's tint but not the state tint, which is only in the panel's
        // colour.
        if (borderWidth > 0) {
            AddRoundedOutline(context.list, context.mapping, min, max, cornerRadius, borderWidth,
                              Final(borderColor, context));
        }
        return;
    }
    if (preserveAspect) {
        FitAspect(sprite, min, max);
    }
    const Vec2 screenSize = (max - min) * context.mapping.PixelsPerUnit();
    const TextureId texture = SpriteTexture(sprite, screenSize, context.device);
    // An empty sprite also has texture 0 but carries on, drawn as a plain colour.
    if (!sprite.Empty() && texture == 0) {
        return; // art without a device to rasterise it
    }
    // Pairs the uncut rectangle with the sprite's texture corners. The partial fills below pass a
    // smaller rectangle together with this same uv.
    RectUv uv{min, max, sprite.Empty() ? Vec2(0.0f) : sprite.UvMin(),
              sprite.Empty() ? Vec2(1.0f) : sprite.UvMax()};
    // A mirrored element shows its art mirrored.
    if (frame.scale.x < 0) {
        std::swap(uv.uvMin.x, uv.uvMax.x);
    }
    if (frame.scale.y < 0) {
        std::swap(uv.uvMin.y, uv.uvMax.y);
    }
    const Color drawn = Final(tinted, context);

    // At a full fill the method and origin make no difference, so it shares the simple path.
    if (imageType == ImageType::Simple || fillAmount >= 1.0f) {
        AddTexturedRect(context.list, context.mapping, texture, uv, min, max, drawn);
        return;
    }
    if (!(fillAmount > 0.0f)) {
        return;
    }
    const Vec2 size = max - min;
    switch (fillMethod) {
    case FillMethod::Horizontal:
        // From the right, a fill of 0.25 over x 0 to 200 starts at 150. Any origin other than 1
        // fills from the left.
        if (fillOrigin == 1) {
            AddTexturedRect(context.list, context.mapping, texture, uv, {max.x - size.x * fillAmount, min.y},
                            max, drawn);
        } else {
            AddTexturedRect(context.list, context.mapping, texture, uv, min,
                            {min.x + size.x * fillAmount, max.y}, drawn);
        }
        break;
    case FillMethod::Vertical:
        // y points up, so origin 1 hangs the fill from the top: 0.25 over y 0 to 100 covers 75 to
        // 100.
        if (fillOrigin == 1) {
            AddTexturedRect(context.list, context.mapping, texture, uv, {min.x, max.y - size.y * fillAmount},
                            max, drawn);
        } else {
            AddTexturedRect(context.list, context.mapping, texture, uv, min,
                            {max.x, min.y + size.y * fillAmount}, drawn);
        }
        break;
    // Unlike the bars, which only test for 1, the radial origin wraps round in RadialFrom.
    case FillMethod::Radial360:
        AddRadialFill(context.list, context.mapping, texture, uv, fillAmount, RadialFrom(fillOrigin),
                      fillClockwise, drawn);
        break;
    }
}

} // namespace platform
