#include "platform/render/Interpolation.hpp"

#include "platform/core/RunContext.hpp"
#include "platform/render/PhysicsBridge.hpp"

#include <algorithm>
#include <cmath>
#include <glm/matrix.hpp>
#include <numbers>

namespace platform {

namespace {
// The turn from `from` to `to` the short way round (a step never turns a body half a turn).
float AngleBetween(float from, float to) {
    constexpr float kTurn = 2 * std::numbers::pi_v<float>;
    return std::remainder(to - from, kTurn);
}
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
        it->second.snapping = false;
        ++it;
    }
}

bool BodyTracker::Snaps(const SceneObject& body, std::uint32_t teleports) {
    auto it = bodies.find(&body);
    if (it == bodies.end() || it->second.alive.expired()) {
        // A new object at a reused address is not the old one: start again.
        bodies[&body] = Track{body.Token(), teleports, true};
        return true;
    }
    Track& t = it->second;
    if (t.teleports != teleports) {
        t.teleports = teleports;
        t.snapping = true;
    }
    return t.snapping;
}

Vec3 DrawCorrection::Apply(Vec3 point) const {
    const float c = std::cos(turn);
    const float s = std::sin(turn);
    const Vec2 d = Vec2(point) - pivot;
    const Vec2 moved = pivot + shift + Vec2(c * d.x - s * d.y, s * d.x + c * d.y);
    return Vec3(moved, point.z);
}

glm::mat4 DrawCorrection::Apply(const glm::mat4& world) const {
    const float c = std::cos(turn);
    const float s = std::sin(turn);
    glm::mat4 out = world;
    // The axis columns turn; the origin column turns about the pivot and shifts.
    for (int column = 0; column < 4; ++column) {
        Vec2 v(world[column][0], world[column][1]);
        if (column == 3) {
            v -= pivot;
        }
        Vec2 r(c * v.x - s * v.y, s * v.x + c * v.y);
        if (column == 3) {
            r += pivot + shift;
        }
        out[column][0] = r.x;
        out[column][1] = r.y;
    }
    return out;
}

DrawCorrection Interpolator::BodyCorrection(const SceneObject& body, const BodyMotion& motion) {
    if (tracker.Snaps(body, motion.teleports)) {
        return {};
    }
    // The object stands at the pose after the step (taken on since by its carrier, if any); it is
    // drawn `1 - fraction` of the step back, the step seen in the carrier's frame.
    const float back = 1.0f - fraction;
    const glm::mat2& carry = motion.carryLinear;
    const float sense = glm::determinant(carry) < 0 ? -1.0f : 1.0f;
    DrawCorrection c;
    c.pivot = carry * motion.positionAfter + motion.carryShift;
    c.shift = carry * (motion.positionBefore - motion.positionAfter) * back;
    c.turn = -AngleBetween(motion.angleBefore, motion.angleAfter) * back * sense;
    return c;
}

DrawCorrection DrawCorrection::Then(const DrawCorrection& outer) const {
    DrawCorrection c;
    c.pivot = pivot;
    c.turn = turn + outer.turn;
    c.shift = Vec2(outer.Apply(Vec3(pivot + shift, 0))) - pivot;
    return c;
}

Interpolator::Carrier* Interpolator::CarrierOf(const SceneObject& object) {
    if (!carriers) {
        carriers.emplace();
        if (bridge.motionOf && bridge.bodyObjects) {
            for (const SceneObject* o : bridge.bodyObjects(object.GetScene())) {
                carriers->push_back(Carrier{o, false, std::nullopt});
            }
        }
        const auto byAddress = [](const Carrier& a, const Carrier& b) { return a.object < b.object; };
        std::sort(carriers->begin(), carriers->end(), byAddress);
        carriers->erase(std::unique(carriers->begin(), carriers->end(),
                                    [](const Carrier& a, const Carrier& b) { return a.object == b.object; }),
                        carriers->end());
    }
    const auto at = std::lower_bound(carriers->begin(), carriers->end(), &object,
                                     [](const Carrier& c, const SceneObject* o) { return c.object < o; });
    return at != carriers->end() && at->object == &object ? &*at : nullptr;
}

DrawCorrection Interpolator::Correction(const SceneObject& object) {
    // The nearest interpolating body wins: a body under a moving body already moves with it. A body
    // its parent carries is drawn where the parent is drawn.
    for (const SceneObject* o = &object; o; o = o->Parent()) {
        Carrier* carrier = CarrierOf(*o);
        if (!carrier) {
            continue;
        }
        if (!carrier->asked) {
            carrier->asked = true;
            if (const std::optional<BodyMotion> motion = bridge.motionOf(*o)) {
                DrawCorrection c = BodyCorrection(*o, *motion);
                if (motion->carried && o->Parent()) {
                    c = c.Then(Correction(*o->Parent()));
                }
                carrier->correction = c;
            }
        }
        if (carrier->correction) {
            return *carrier->correction;
        }
    }
    return {};
}

Vec3 Interpolator::Shift(const SceneObject& object) {
    const Vec3 at = object.transform.Position();
    return Correction(object).Apply(at) - at;
}

Vec3 Interpolator::DrawnPosition(const SceneObject& object) {
    return Correction(object).Apply(object.transform.Position());
}

glm::mat4 Interpolator::DrawnMatrix(const SceneObject& object) {
    return Correction(object).Apply(object.transform.LocalToWorld());
}

} // namespace platform
