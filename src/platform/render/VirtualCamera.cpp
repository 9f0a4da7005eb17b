/*
 * Works out where a virtual camera looks: at its followed target, led along x in the travel
 * direction, or at its own object without one. Each update finds the focus, moves only as far as
 * the dead zone asks, damps that move and clamps to the bounds last. Enabling requests a snap, so
 * the next update jumps to its goal.
 */
#include "platform/render/VirtualCamera.hpp"

#include "platform/core/Scene.hpp"
#include "platform/render/CameraDirector.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
// Slower than this (units per second), the target is standing and keeps its last direction.
constexpr float kTravelSpeed = 0.1f;

float Damp(float current, float goal, float timeConstant, float deltaTime) {
    if (!(timeConstant > 0)) {
        return goal;
    }
    // Exponential, so for a fixed goal two half steps land where one whole step does. After one
    // time constant about 63 percent of the way is covered.
    return current + (goal - current) * (1.0f - std::exp(-deltaTime / timeConstant));
}

float ClampAxis(float value, float half, float low, float high) {
    // Also keeps std::clamp's lower limit from exceeding its upper one, which would be undefined.
    if (high - low <= 2 * half) {
        return (low + high) / 2; // the bounds are smaller than the view: centre on them
    }
    return std::clamp(value, low + half, high - half);
}

// Moves `view` only as far as keeps `focus` inside the dead zone round it.
float DeadZone(float view, float focus, float width) {
    const float half = width / 2;
    if (focus > view + half) {
        return focus - half;
    }
    if (focus < view - half) {
        return focus + half;
    }
    return view;
}
} // namespace

void VirtualCamera::OnEnabled() {
    activation = CameraDirectorState::Of(GetScene()).NextActivation();
    snap = true;
}

Vec2 VirtualCamera::Clamp(Vec2 view, float aspect) const {
    if (!bounds.IsSet()) {
        return view;
    }
    return {ClampAxis(view.x, size * aspect, bounds.min.x, bounds.max.x),
            ClampAxis(view.y, size, bounds.min.y, bounds.max.y)};
}

void VirtualCamera::UpdateView(float deltaTime, float aspect, const DrawnPosition& drawnPosition) {
    SceneObject* target = follow.Get();
    if (!target) {
        const Vec3 own = Object().transform.Position();
        centre = Clamp(Vec2(own.x, own.y), aspect);
        snap = false;
        return;
    }
    const Vec2 position = drawnPosition(*target);
    if (snap) {
        // Makes the measured speed zero, so the jump to a new target is not taken for travel.
        lastTarget = position;
        lead = travelDirection * lookAhead;
    }
    if (deltaTime > 0) {
        const float speed = (position.x - lastTarget.x) / deltaTime;
        if (std::abs(speed) > kTravelSpeed) {
            travelDirection = speed > 0 ? 1.0f : -1.0f;
        }
    }
    lastTarget = position;
    const float leadGoal = travelDirection * lookAhead;
    lead = snap ? leadGoal : Damp(lead, leadGoal, damping, deltaTime);
    const Vec2 focus = position + offset + Vec2(lead, 0);
    if (snap) {
        centre = Clamp(focus, aspect);
        snap = false;
        return;
    }
    // The goal is the current centre while the focus is inside the zone. With a width of 4 and a
    // centre at 0, a focus at 3 moves the goal to 1.
    const Vec2 goal(DeadZone(centre.x, focus.x, deadZone.x), DeadZone(centre.y, focus.y, deadZone.y));
    centre = Clamp(
        Vec2(Damp(centre.x, goal.x, damping, deltaTime), Damp(centre.y, goal.y, damping, deltaTime)), aspect);
}

} // namespace platform
