#include "platform/render/Interpolation.hpp"

#include "platform/core/RunContext.hpp"
#include "platform/render/PhysicsBridge.hpp"

#include <glm/geometric.hpp>

namespace platform {

namespace {
// Farther than this from the body's last step, the transform was set by code since.
constexpr float kMovedByCode = 1e-4f;
} // namespace

PhysicsBridge& PhysicsBridgeOf(RunContext& context) {
    return context.Static<PhysicsBridge>();
}

BodyTracker& BodyTracker::Of(Scene& scene) {
    if (auto* tracker = scene.System<BodyTracker>()) {
        return *tracker;
    }
    return scene.AddSystem(std::make_unique<BodyTracker>());
}

void BodyTracker::AfterStep() {
    for (auto it = bodies.begin(); it != bodies.end();) {
        if (it->second.alive.expired()) {
            it = bodies.erase(it);
            continue;
        }
        Track& t = it->second;
        t.previous = t.current;
        t.current = it->first->transform.Position();
        if (glm::length(t.current - t.previous) > kTeleportDistance) {
            t.previous = t.current;
        }
        ++it;
    }
}

Vec3 BodyTracker::ShiftOf(const SceneObject& object, float stepFraction) {
    const Vec3 now = object.transform.Position();
    auto it = bodies.find(&object);
    if (it == bodies.end() || it->second.alive.expired()) {
        bodies[&object] = Track{object.Token(), now, now};
        return Vec3(0);
    }
    Track& t = it->second;
    if (glm::length(now - t.current) > kMovedByCode) {
        t.previous = now;
        t.current = now;
        return Vec3(0);
    }
    return (t.previous - t.current) * (1.0f - stepFraction);
}

Vec3 Interpolator::Shift(const SceneObject& object) {
    if (auto known = shifts.find(&object); known != shifts.end()) {
        return known->second;
    }
    // The nearest interpolating body wins: a body under a moving body already moves with it.
    Vec3 shift(0);
    if (bridge.interpolates && bridge.interpolates(object)) {
        shift = tracker.ShiftOf(object, fraction);
    } else if (object.Parent()) {
        shift = Shift(*object.Parent());
    }
    shifts.emplace(&object, shift);
    return shift;
}

Vec3 Interpolator::DrawnPosition(const SceneObject& object) {
    return object.transform.Position() + Shift(object);
}

} // namespace platform
