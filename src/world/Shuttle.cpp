/*
 * Moves the object one step per frame and chooses the next waypoint in the frame of arrival. The
 * first tick takes the target from startPos; Travel() then reads the target's position, steps
 * towards it and, once there, asks RouteIndexOf() for its place in Route(). Derived classes change
 * the loop through Route() and react through ReachedWaypoint().
 */
#include "world/Shuttle.hpp"

#include "platform/core/Clock.hpp"
#include "platform/core/Register.hpp"

namespace ellor {

PLATFORM_REGISTER(Shuttle, type) {
    type.Field("pos1", &Shuttle::pos1)
        .Field("pos2", &Shuttle::pos2)
        .Field("speed", &Shuttle::speed)
        .Field("startPos", &Shuttle::startPos)
        .Field("nextPos", &Shuttle::nextPos);
}

void Shuttle::OnFirstTick() {
    _target = startPos;
    nextPos = _target->transform.Position();
}

void Shuttle::OnFrameTick() {
    Travel();
}

void Shuttle::Travel() {
    platform::SceneObject& target = *_target;
    nextPos = target.transform.Position();
    const platform::Vec3 at =
        platform::MoveTowards(Object().transform.Position(), nextPos, speed * Time().DeltaTime());
    Object().transform.SetPosition(at);
    if (!platform::Approximately(at, nextPos)) {
        return;
    }
    const std::vector<platform::Ref<platform::SceneObject>> route = Route();
    // On a route of four, reaching index 3 leads to (3 + 1) % 4 = 0, which closes the loop.
    const std::optional<std::size_t> reached = RouteIndexOf(target, at);
    // A start off the route leads on to the first waypoint.
    _target = route[reached ? (*reached + 1) % route.size() : 0];
    nextPos = _target->transform.Position();
    // By now nextPos already belongs to the next leg, and that is what an override sees.
    if (reached) {
        ReachedWaypoint();
    }
}

std::optional<std::size_t> Shuttle::RouteIndexOf(const platform::SceneObject& reached,
                                                 platform::Vec3 at) const {
    const std::vector<platform::Ref<platform::SceneObject>> route = Route();
    for (std::size_t i = 0; i < route.size(); ++i) {
        if (route[i].Get() == &reached) {
            return i;
        }
    }
    // Reached only when the target is not in the route itself: a separate startPos placed on pos2
    // counts as pos2.
    for (std::size_t i = 0; i < route.size(); ++i) {
        if (platform::Approximately(route[i]->transform.Position(), at)) {
            return i;
        }
    }
    return std::nullopt;
}

} // namespace ellor
