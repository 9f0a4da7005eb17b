#pragma once
// Art is rasterised at the density it is seen at, rounded up to a few fixed buckets so the texture
// cache holds few sizes of each file: a sprite seen at 98 screen pixels per world unit is made at 112.
// Above 64 the buckets are at most a quarter apart, so art is never made with much more than
// 1.5 times the pixels it is seen with (a 1080p level at 98 would otherwise take 128: 1.7 times).
#include "platform/base/Math.hpp"

#include <array>

namespace platform {

inline constexpr std::array<int, 12> kDensityBuckets = {16, 32, 48, 64, 80, 96, 112, 128, 160, 192, 224, 256};

// The smallest bucket at or above the density (pixels per world unit); the largest beyond it.
int DensityBucket(float pixelsPerUnit);

// Texture pixel size for art that covers `worldSize` units, seen at `pixelsPerUnit`: the bucket times
// the size, rounded up, at least one pixel.
struct TextureSize {
    int width = 1;
    int height = 1;
    bool operator==(const TextureSize&) const = default;
};
TextureSize TextureSizeFor(Vec2 worldSize, float pixelsPerUnit);

} // namespace platform
