#pragma once
// Drawn poses between physics steps. An object carried by an interpolating body (on itself or an
// ancestor) is drawn between the body's poses before and after the last step (position and turn about
// z), at the clock's step fraction; its transform is never written. The body's poses come from the
// physics through the run's bridge, so whatever a step does (contacts, move targets, frozen axes) is
// what gets drawn.
//
// Teleports: when the body's teleport count changes (code moved it), it is drawn where it is until
// the next step, which then starts from there. A body its parent has carried since the step (the
// parent moved by code) is drawn between its poses in the parent's frame, where the parent is drawn.
#include "platform/base/Math.hpp"
#include "platform/core/Ref.hpp"
#include "platform/core/Scene.hpp"

#include <cstdint>
#include <glm/mat4x4.hpp>
#include <optional>
#include <unordered_map>
#include <vector>

namespace platform {

struct BodyMotion;
struct PhysicsBridge;

// Which bodies drawing has seen, and which are drawn where they are until the next step.
class BodyTracker : public SceneSystem {
public:
    // The scene's tracker, made on first use.
    static BodyTracker& Of(Scene& scene);

    // After each physics step: ends the snaps and forgets destroyed bodies.
    void AfterStep();
    // True when the body is drawn at its transform until the next step: it was teleported since the
    // tracker last saw its count, or drawing meets it for the first time. Starts tracking it.
    bool Snaps(const SceneObject& body, std::uint32_t teleports);
    std::size_t TrackedCount() const { return bodies.size(); }

private:
    struct Track {
        std::weak_ptr<char> alive;
        std::uint32_t teleports = 0;
        bool snapping = true;
    };
    std::unordered_map<const SceneObject*, Track> bodies;
};

// The move from where an object is to where it is drawn: a turn about the carrying body's position,
// then a shift.
struct DrawCorrection {
    Vec2 pivot{0, 0};
    Vec2 shift{0, 0};
    float turn = 0; // radians, counter-clockwise

    Vec3 Apply(Vec3 point) const;
    // This correction, then `outer`.
    DrawCorrection Then(const DrawCorrection& outer) const;
    // Applied to a world matrix (its own turns, a y-turn or a mirror included, are kept).
    glm::mat4 Apply(const glm::mat4& world) const;
};

// One frame's drawn poses (each body's correction worked out once for the frame).
class Interpolator {
public:
    Interpolator(const PhysicsBridge& bridge, BodyTracker& tracker, float stepFraction)
        : bridge(bridge), tracker(tracker), fraction(stepFraction) {}

    DrawCorrection Correction(const SceneObject& object);
    // The world-space shift of the object's origin this frame.
    Vec3 Shift(const SceneObject& object);
    Vec3 DrawnPosition(const SceneObject& object);
    // The object's world matrix as drawn this frame.
    glm::mat4 DrawnMatrix(const SceneObject& object);

private:
    // An object with a body; its correction once asked (none while its body does not interpolate).
    struct Carrier {
        const SceneObject* object = nullptr;
        bool asked = false;
        std::optional<DrawCorrection> correction;
    };
    Carrier* CarrierOf(const SceneObject& object);
    DrawCorrection BodyCorrection(const SceneObject& body, const BodyMotion& motion);

    const PhysicsBridge& bridge;
    BodyTracker& tracker;
    float fraction;
    std::optional<std::vector<Carrier>> carriers; // by object address, listed at the first question
};

} // namespace platform
