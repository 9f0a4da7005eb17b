#pragma once
// A sprite or a plain colour over the element's rectangle. Filled images show a share of themselves
// (a bar, or a radial sweep for cooldowns); fillAmount is clamped to [0, 1] on every write, so a
// caller that writes 1.75 reads back exactly 1. Rounded images are untextured panels with round
// corners and an optional edge (the menus' wooden panels).
#include "platform/render/Sprite.hpp"
#include "platform/ui/Graphic.hpp"

namespace platform {

enum class ImageType { Simple, Filled, Rounded };
enum class FillMethod { Horizontal, Vertical, Radial360 };

class Image : public Graphic {
public:
    Sprite sprite;
    ImageType imageType = ImageType::Simple; // "imageType" in scene data ("type" names the component)
    bool preserveAspect = false;
    FillMethod fillMethod = FillMethod::Radial360;
    // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: 0 bottom, 1 right, 2 top, 3 left.
    int fillOrigin = 0;
    bool fillClockwise = true;
    // Rounded panels, in canvas units.
    float cornerRadius = 16;
    float borderWidth = 0;
    Color borderColor{217 / 255.0f, 178 / 255.0f, 95 / 255.0f, 1.0f}; // gold edge #d9b25f

    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float amount);

    const Sprite& GetSprite() const { return sprite; }
    // Setting the sprite it already shows changes nothing (and copies nothing: hearts are set every tick).
    void SetSprite(const Sprite& s) {
        if (sprite != s) {
            sprite = s;
        }
    }

    void Draw(const UiFrame& frame, UiDrawContext& context) override;

private:
    float fillAmount = 1;
};

} // namespace platform
