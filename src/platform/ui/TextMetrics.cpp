/*
 * Gives text widths and line heights in pixels, from the render device when one is set and
 * otherwise as fixed multiples of the pixel size.
 */
#include "platform/ui/TextMetrics.hpp"

#include "platform/render/RenderDevice.hpp"
#include "platform/text/Utf8.hpp"

namespace platform {

float TextMetrics::Measure(std::string_view utf8, float pixelSize, bool bold) const {
    if (device) {
        return device->MeasureText(utf8, pixelSize, bold);
    }
    // Four code points at size 20 measure 40, and bold adds nothing.
    return 0.5f * pixelSize * static_cast<float>(CountCodePoints(utf8));
}

float TextMetrics::LineHeight(float pixelSize) const {
    if (device) {
        return device->LineHeight(pixelSize);
    }
    return 1.25f * pixelSize;
}

} // namespace platform
