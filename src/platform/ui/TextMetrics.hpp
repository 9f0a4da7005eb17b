#pragma once
// Text measuring for layout: the render device's font when there is one; without a device a fixed
// advance (half the pixel size per code point, lines 1.25 times the size), the same rule as the null
// device, so layouts stay testable.
namespace platform {
class RenderDevice;
}

#include <string_view>

namespace platform {

class TextMetrics {
public:
    explicit TextMetrics(RenderDevice* device = nullptr) : device(device) {}
    float Measure(std::string_view utf8, float pixelSize, bool bold) const;
    float LineHeight(float pixelSize) const;

private:
    RenderDevice* device;
};

} // namespace platform
