#pragma once
// Drawn positions between physics steps. An object carried by an interpolating body (on itself or an
// ancestor) is drawn between the body's positions after the last two steps, at the clock's step
// fraction; its transform is never written. The positions are recorded here after every step, for the
// bodies drawing has asked about.
//
// Teleports: a body whose transform no longer matches its last step was moved by code since; it is
// drawn where it is and starts again from there. A step that moved a body farther than
// kTeleportDistance counts as a teleport too (code moved it inside a physics tick, before the step).
#include "platform/base/Math.hpp"
#include "platform/core/Ref.hpp"
#include "platform/core/Scene.hpp"

#include <optional>
#include <unordered_map>

namespace platform {

struct PhysicsBridge;

// World units in one step; nothing in a game moves this fast on purpose (100 units per second at 50 Hz).
inline constexpr float kTeleportDistance = 2.0f;

class BodyTracker : public SceneSystem {
public:
    // The scene's tracker, made on first use.
    static BodyTracker& Of(Scene& scene);

    // After each physics step: the tracked bodies' new positions.
    void AfterStep();
    // The drawing shift of an object that carries an interpolating body; starts tracking it.
    Vec3 ShiftOf(const SceneObject& object, float stepFraction);
    std::size_t TrackedCount() const { return bodies.size(); }

private:
    struct Track {
        std::weak_ptr<char> alive;
        Vec3 previous{0};
        Vec3 current{0};
    };
    std::unordered_map<const SceneObject*, Track> bodies;
};

// One frame's drawn positions (results cached for the frame).
class Interpolator {
public:
    Interpolator(const PhysicsBridge& bridge, BodyTracker& tracker, float stepFraction)
        : bridge(bridge), tracker(tracker), fraction(stepFraction) {}

    // The world-space shift to draw the object with this frame.
    Vec3 Shift(const SceneObject& object);
    Vec3 DrawnPosition(const SceneObject& object);

private:
    const PhysicsBridge& bridge;
    BodyTracker& tracker;
    float fraction;
    std::unordered_map<const SceneObject*, Vec3> shifts;
};

} // namespace platform
