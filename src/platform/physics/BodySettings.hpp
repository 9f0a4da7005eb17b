#pragma once
// Kinds of rigid bodies and the axes a body may have frozen.
#include <cstdint>

namespace platform {

enum class BodyType { Dynamic = 0, Kinematic = 1, Static = 2 };

// A set of frozen axes. Setting constraints always replaces the whole set.
enum class BodyConstraints : std::uint8_t {
    None = 0,
    FreezePositionX = 1,
    FreezePositionY = 2,
    FreezeRotation = 4,
    FreezePosition = 3,
    FreezeAll = 7,
};

constexpr BodyConstraints operator|(BodyConstraints a, BodyConstraints b) {
    return static_cast<BodyConstraints>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
constexpr BodyConstraints operator&(BodyConstraints a, BodyConstraints b) {
    return static_cast<BodyConstraints>(static_cast<std::uint8_t>(a) & static_cast<std::uint8_t>(b));
}
constexpr BodyConstraints operator~(BodyConstraints a) {
    return static_cast<BodyConstraints>(~static_cast<std::uint8_t>(a) & 7u);
}
constexpr bool Has(BodyConstraints set, BodyConstraints flag) {
    return (set & flag) == flag && flag != BodyConstraints::None;
}

} // namespace platform
