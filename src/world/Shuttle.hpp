#pragma once
// A scene object that travels at constant speed from waypoint to waypoint in a closed loop, starting
// towards `startPos`. Waypoints are scene objects of their own, read where they are every frame, so
// one that moves is followed: the shuttle keeps the waypoint it heads for and decides its arrival in
// the same move that reaches it. The shuttles only move themselves; a hero rides one by becoming its
// child (PlayerController).
#include "platform/core/Component.hpp"
#include "platform/core/Ref.hpp"

#include <cstddef>
#include <optional>
#include <vector>

namespace ellor {

class Shuttle : public platform::Component {
public:
    platform::Ref<platform::SceneObject> pos1;     // set per scene object
    platform::Ref<platform::SceneObject> pos2;     // set per scene object
    float speed = 0;                               // units per second; set per scene object
    platform::Ref<platform::SceneObject> startPos; // the first waypoint headed for
    platform::Vec3 nextPos{0, 0, 0};               // where the waypoint headed for is now

    // The waypoints in the order they are visited.
    virtual std::vector<platform::Ref<platform::SceneObject>> Route() const { return {pos1, pos2}; }

protected:
    void OnFirstTick() override;
    void OnFrameTick() override;

    // One frame's move towards the waypoint headed for; on reaching it, heads for the next one.
    void Travel();
    // Called when a waypoint of the route has been reached (not a `startPos` off the route).
    virtual void ReachedWaypoint() {}

private:
    // The route's index of the waypoint reached at `at`: the target itself, or one standing there.
    std::optional<std::size_t> RouteIndexOf(const platform::SceneObject& reached, platform::Vec3 at) const;

    platform::Ref<platform::SceneObject> _target;
};

} // namespace ellor
