#include "soak/SoakWatch.hpp"

#include "platform/core/SceneManager.hpp"
#include "platform/core/SceneObject.hpp"
#include "platform/render/VirtualCamera.hpp"
#include "player/PlayerHealth.hpp"
#include "support/Harness.hpp"

#include <cmath>
#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
#define ELLOR_SOAK_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ELLOR_SOAK_ASAN 1
#endif
#endif

#ifdef ELLOR_SOAK_ASAN
// Declared here: gcc's runtime exports it, but only clang ships sanitizer/allocator_interface.h.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

namespace platform::testing {

namespace {
// Farther than any level reaches: a body out here has run away.
constexpr float kReach = 100000.0f;
// How far past its level's bounds the living hero may be: half a body over an edge while it lands.
constexpr float kEdge = 1.0f;
// Growth the later half of a run may show over its earlier half: a cache filled late, the heap's
// own slack. A leak of a kilobyte a frame grows by 35 MiB in ten minutes.
constexpr double kHeapGrowth = 1.1;
constexpr std::size_t kHeapSlack = std::size_t{16} << 20;
// Growth of a scene's objects over its first minute: more shots and effects in the air.
constexpr double kObjectGrowth = 1.25;
constexpr std::size_t kObjectSlack = 100;

std::string Where(const Vec3& p) {
    return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")";
}
} // namespace

std::size_t LiveHeapBytes() {
#ifdef ELLOR_SOAK_ASAN
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
#endif
}

bool SoakWatch::Fail(long frame, const std::string& what) {
    if (!fault) {
        fault = "frame " + std::to_string(frame) + ": " + what;
    }
    return false;
}

bool SoakWatch::CheckLog(Harness& game, long frame) {
    const auto lines = game.logSink->All();
    game.logSink->Clear();
    for (const LogLine& line : lines) {
        if (line.level == LogLevel::Error) {
            return Fail(frame, "error in the log: " + line.text);
        }
        warnings += line.level == LogLevel::Warning ? 1 : 0;
    }
    return true;
}

bool SoakWatch::CheckPositions(Harness& game, long frame) {
    std::size_t objects = 0;
    const SceneObject* runaway = nullptr;
    game.GetScene().VisitAll([&](SceneObject& o) {
        ++objects;
        const Vec3 p = o.transform.Position();
        if (!runaway && !(std::abs(p.x) < kReach && std::abs(p.y) < kReach && std::abs(p.z) < kReach)) {
            runaway = &o;
        }
        return true;
    });
    mostObjects = std::max(mostObjects, objects);
    if (runaway) {
        return Fail(frame, runaway->Path() + " ran away to " + Where(runaway->transform.Position()));
    }
    return true;
}

bool SoakWatch::CheckHero(Harness& game, long frame) {
    Scene& scene = game.GetScene();
    const Ref<ellor::PlayerHealth> hero = scene.FindFirst<ellor::PlayerHealth>();
    if (!hero || hero->health <= 0) {
        return true;
    }
    const SceneObject& body = hero->Object();
    // The live camera's bounds: a level with a house has a second set for the inside, switched on
    // while the hero is in it.
    for (const Ref<VirtualCamera>& camera : scene.FindAll<VirtualCamera>()) {
        if (camera->follow.Get() != &body || !camera->bounds.IsSet()) {
            continue;
        }
        const Vec3 p = body.transform.Position();
        const WorldRect& b = camera->bounds;
        if (p.x < b.min.x - kEdge || p.x > b.max.x + kEdge || p.y < b.min.y - kEdge ||
            p.y > b.max.y + kEdge) {
            return Fail(frame, "the living hero is outside the level at " + Where(p) + ", bounds (" +
                                   std::to_string(b.min.x) + ", " + std::to_string(b.min.y) + ")..(" +
                                   std::to_string(b.max.x) + ", " + std::to_string(b.max.y) + ")");
        }
        break;
    }
    return true;
}

bool SoakWatch::Check(Harness& game, long frame) {
    largestHeap = std::max(largestHeap, LiveHeapBytes());
    // A scene's first visit fills its caches: the memory marks start again from there.
    if (seenScenes.insert(game.engine->Scenes().ActiveName()).second) {
        heapMarks.clear();
    }
    return CheckLog(game, frame) && CheckPositions(game, frame) && CheckHero(game, frame);
}

bool SoakWatch::Mark(Harness& game, long frame) {
    std::size_t objects = 0;
    game.GetScene().VisitAll([&](SceneObject&) {
        ++objects;
        return true;
    });
    const std::size_t heap = LiveHeapBytes();
    largestHeap = std::max(largestHeap, heap);
    heapMarks.push_back(heap);
    // From the fourth minute after the last first visit of a scene: the most memory of the later half
    // against the most of the earlier.
    if (heapMarks.size() >= 4) {
        const auto half = heapMarks.begin() + static_cast<std::ptrdiff_t>(heapMarks.size() / 2);
        const std::size_t earlier = *std::max_element(heapMarks.begin(), half);
        if (static_cast<double>(heap) > static_cast<double>(earlier) * kHeapGrowth + kHeapSlack) {
            return Fail(frame, "the run holds " + std::to_string(heap >> 20) + " MiB after " +
                                   std::to_string(heapMarks.size()) + " minutes, at most " +
                                   std::to_string(earlier >> 20) + " MiB in its first " +
                                   std::to_string(half - heapMarks.begin()));
        }
    }
    const std::string scene = game.engine->Scenes().ActiveName();
    const auto [first, isFirst] = firstObjects.try_emplace(scene, objects);
    if (!isFirst &&
        static_cast<double>(objects) > static_cast<double>(first->second) * kObjectGrowth + kObjectSlack) {
        return Fail(frame, scene + " has " + std::to_string(objects) + " objects, " +
                               std::to_string(first->second) + " at its first minute");
    }
    return true;
}

} // namespace platform::testing
