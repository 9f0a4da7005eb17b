#include "platform/render/TextureDensity.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

int DensityBucket(float pixelsPerUnit) {
    for (const int bucket : kDensityBuckets) {
        if (pixelsPerUnit <= static_cast<float>(bucket)) {
            return bucket;
        }
    }
    return kDensityBuckets.back();
}

TextureSize TextureSizeFor(Vec2 worldSize, float pixelsPerUnit) {
    const float bucket = static_cast<float>(DensityBucket(pixelsPerUnit));
    // A hair below a whole number stays on it: 1.5 units at 32 is 48 pixels, not 49.
    auto pixels = [&](float units) {
        return std::max(1, static_cast<int>(std::ceil(std::abs(units) * bucket - 1e-3f)));
    };
    return {pixels(worldSize.x), pixels(worldSize.y)};
}

} // namespace platform
