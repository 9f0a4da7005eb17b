/*
 * Hashes the state of a run into one number by feeding words to a small hasher in a fixed order.
 * The result depends on that order, so adding, dropping or moving an Add call changes the
 * fingerprints and makes recorded ones useless for comparison.
 */
#include "platform/engine/RunFingerprint.hpp"

#include "platform/core/RunContext.hpp"
#include "platform/core/Scene.hpp"
#include "platform/core/SceneObject.hpp"

#include <bit>

namespace platform {

namespace {

// 64-bit FNV-1a over whole words: the bits of floats, so -0 and 0 or two NaNs are told apart.
class Fnv {
public:
    void Add(std::uint64_t word) {
        for (int i = 0; i < 8; ++i) {
            // Bytes are taken from the lowest up by shifting, so the result does not depend on the
            // machine's byte order.
            hash ^= (word >> (i * 8)) & 0xffu;
            hash *= 0x100000001b3ULL;
        }
    }
    void Add(float value) { Add(static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(value))); }
    std::uint64_t Value() const { return hash; }

private:
    std::uint64_t hash = 0xcbf29ce484222325ULL;
};

} // namespace

std::uint64_t RunFingerprint(const RunContext& context, const Scene* active) {
    Fnv fnv;
    // The random state goes in first and counts even when no scene is active.
    fnv.Add(context.random.State());
    if (!active) {
        return fnv.Value();
    }
    active->VisitAll([&](SceneObject& o) {
        const Vec3 p = o.transform.LocalPosition();
        const Quat r = o.transform.LocalRotation();
        fnv.Add(static_cast<std::uint64_t>(o.ActiveSelf()));
        for (float f : {p.x, p.y, p.z, r.x, r.y, r.z, r.w}) {
            fnv.Add(f);
        }
        fnv.Add(static_cast<std::uint64_t>(o.ChildCount()));
        return true;
    });
    return fnv.Value();
}

} // namespace platform
