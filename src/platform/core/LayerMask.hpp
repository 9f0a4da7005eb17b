/*
 * Stores a set of layers as the bits of one integer, so a default mask holds all 32.
 */
#pragma once
#include <cstdint>

namespace platform {

// A set of the 32 physics layers.
struct LayerMask {
    std::uint32_t bits = 0xFFFFFFFFu;

    bool Contains(int layer) const { return layer >= 0 && layer < 32 && (bits >> layer & 1u) != 0; }
    static LayerMask Everything() { return {0xFFFFFFFFu}; }
    static LayerMask Nothing() { return {0u}; }
    // An index outside 0..31 gives the empty mask; Of(3) gives bits 8.
    static LayerMask Of(int layer) { return {layer >= 0 && layer < 32 ? 1u << layer : 0u}; }
    bool operator==(const LayerMask&) const = default;
};

} // namespace platform
