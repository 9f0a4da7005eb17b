/*
 * Turns per-frame chase states into chase starts: Check measures the main camera's view, then
 * hands each walker and flyer it finds to Note, which compares the state with the one stored on
 * the previous call.
 */
#include "EngagementWatch.hpp"

#include "enemies/EnemyAI.hpp"
#include "enemies/Walker.hpp"
#include "platform/render/Camera.hpp"

#include <cmath>
#include <sstream>

namespace platform::testing {

// With no main camera the stored states stay as they were, so a chase begun meanwhile counts on
// the next call that has one.
void EngagementWatch::Check() {
    const Scene& scene = game.GetScene();
    const Ref<Camera> camera = Camera::Main(scene);
    if (!camera) {
        return;
    }
    const Vec2 centre = camera->Centre();
    const Vec2 half = camera->ViewSize() * 0.5f;
    for (const Ref<ellor::Walker>& walker : scene.FindAll<ellor::Walker>()) {
        Note(walker->Object(), walker->isChasingPlayer, centre, half);
    }
    for (const Ref<ellor::EnemyAI>& flyer : scene.FindAll<ellor::EnemyAI>()) {
        Note(flyer->Object(), flyer->Awake(), centre, half);
    }
}

void EngagementWatch::Note(const SceneObject& object, bool chasesNow, Vec2 centre, Vec2 half) {
    const std::string path = object.Path();
    // A path not seen before reads as false, so an enemy already chasing at first sight counts as
    // a start.
    const bool was = chasing[path];
    // Stored before the early return, so a chase that ends clears the state and the next one
    // counts again.
    chasing[path] = chasesNow;
    if (was || !chasesNow) {
        return;
    }
    ++engagements;
    const Vec3 at = object.transform.Position();
    // Tests the object's position, not its body: with a half width of 10, 10.5 from the centre is
    // out and exactly 10 is in.
    if (std::abs(at.x - centre.x) > half.x || std::abs(at.y - centre.y) > half.y) {
        std::ostringstream line;
        line << path << " began a chase at (" << at.x << ", " << at.y << ") out of the view around ("
             << centre.x << ", " << centre.y << ")";
        faults.push_back(line.str());
    }
}

} // namespace platform::testing
