/*
 * Checks how platforms, shuttles, boats and death pits are set up in a loaded scene by reading
 * tags, layers and the links between components. Objects that play removes are found through the
 * component that removes them or sits on them, and their subtrees are then searched for the tag
 * "Platform". Each check fills a list of its own and needs no other check to run first;
 * WorldLayoutFaults joins the four lists in a fixed order.
 */
#include "WorldLayout.hpp"

#include "platform/core/RunContext.hpp"
#include "platform/core/Scene.hpp"
#include "platform/physics/Collider.hpp"
#include "player/KeyBoardController.hpp"
#include "world/Boat.hpp"
#include "world/CrystalTrap.hpp"
#include "world/Die.hpp"
#include "world/FallingPlatformForewer.hpp"
#include "world/GhostWall.hpp"
#include "world/LeverTraps.hpp"
#include "world/LeverTrapsGravity.hpp"
#include "world/Shuttle.hpp"

#include <algorithm>

namespace ellor::testing {

namespace {

using platform::Ref;
using platform::Scene;
using platform::SceneObject;

template <typename T> std::vector<Ref<T>> All(const Scene& scene) {
    return scene.FindAll<T>(true);
}

// The objects tagged "Platform" in the subtree of `root` (itself included).
std::vector<const SceneObject*> PlatformsIn(SceneObject& root) {
    std::vector<const SceneObject*> found;
    root.VisitPreOrder([&](SceneObject& o) {
        if (o.tag == "Platform") {
            found.push_back(&o);
        }
        return true;
    });
    return found;
}

void AddPlatformsIn(const Ref<SceneObject>& removed, const std::string& why, std::vector<std::string>& out) {
    // A mover or lever may name no object here, and then there is nothing to search.
    if (!removed) {
        return;
    }
    for (const SceneObject* platform : PlatformsIn(*removed)) {
        out.push_back(platform->Path() + ": tagged \"Platform\" inside " + why + " " + removed->Path());
    }
}

// For components that sit on the object being removed: that object is the root of the search, so
// it is reported when it carries the tag itself.
template <typename T>
void AddRemovedOwners(const Scene& scene, const std::string& why, std::vector<std::string>& out) {
    for (const auto& component : All<T>(scene)) {
        AddPlatformsIn(Ref<SceneObject>(component->Object()), why, out);
    }
}

} // namespace

std::vector<std::string> RemovedPlatforms(const Scene& scene) {
    std::vector<std::string> out;
    for (const auto& mover : All<KeyBoardController>(scene)) {
        AddPlatformsIn(mover->_platform, "the ledges the down key switches off,", out);
    }
    for (const auto& lever : All<LeverTraps>(scene)) {
        AddPlatformsIn(lever->_upDownPlatformRB, "the platform a lever zone hides,", out);
    }
    AddRemovedOwners<LeverTrapsGravity>(scene, "a part a lever zone drops and removes,", out);
    AddRemovedOwners<FallingPlatformForewer>(scene, "a platform removed after its fall,", out);
    AddRemovedOwners<CrystalTrap>(scene, "a crystal that shatters,", out);
    AddRemovedOwners<GhostWall>(scene, "a wall that crumbles,", out);
    // Two levers that hide the same platform would give the same line twice. `unique` drops only
    // neighbours that are equal, so the sort has to come first. An object removed for two
    // different reasons keeps both lines, since their texts differ.
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

std::vector<std::string> ShuttlesStartingOffTheirRoute(const Scene& scene) {
    std::vector<std::string> out;
    for (const auto& shuttle : All<Shuttle>(scene)) {
        const auto route = shuttle->Route();
        // Compared by identity, not by position: with waypoints A and B, a startPos of B passes,
        // while another object placed exactly on B is reported. A missing startPos or an empty
        // route is reported too.
        const bool onRoute =
            shuttle->startPos && std::any_of(route.begin(), route.end(), [&](const auto& waypoint) {
                return waypoint.Get() == shuttle->startPos.Get();
            });
        if (!onRoute) {
            out.push_back(shuttle->Object().Path() + ": " + shuttle->TypeName() +
                          ".startPos is none of its waypoints");
        }
    }
    return out;
}

std::vector<std::string> RiddenBoats(const Scene& scene) {
    std::vector<std::string> out;
    for (const auto& boat : All<Boat>(scene)) {
        // The search starts at the boat's own object, so a boat that is itself tagged is reported
        // as well.
        for (const SceneObject* platform : PlatformsIn(boat->Object())) {
            out.push_back(platform->Path() +
                          ": tagged \"Platform\" on a boat, which mirrors its rider as it turns");
        }
    }
    return out;
}

std::vector<std::string> PitsOffTheHazardLayer(const Scene& scene) {
    std::vector<std::string> out;
    const int hazard = scene.Context().settings.LayerFromName("Hazard");
    for (const auto& pit : All<Die>(scene)) {
        SceneObject& object = pit->Object();
        if (object.layer != hazard) {
            out.push_back(object.Path() + ": a death pit off the layer \"Hazard\"");
        }
        for (const auto& collider : object.GetComponentsInChildren<platform::Collider>(true)) {
            // The pit's own object was judged just above, so its colliders are left out here. A
            // pit off the layer with one child collider off it gives two lines, one for each
            // object.
            if (collider->Object().layer != hazard && &collider->Object() != &object) {
                out.push_back(collider->Object().Path() +
                              ": a death pit's collider off the layer \"Hazard\"");
            }
        }
    }
    return out;
}

std::vector<std::string> WorldLayoutFaults(const Scene& scene) {
    std::vector<std::string> out;
    // The checks share one signature, which lets a plain list hold them. A new check has to be
    // added here to be part of the whole.
    for (auto check : {RemovedPlatforms, ShuttlesStartingOffTheirRoute, RiddenBoats, PitsOffTheHazardLayer}) {
        const std::vector<std::string> found = check(scene);
        out.insert(out.end(), found.begin(), found.end());
    }
    return out;
}

} // namespace ellor::testing
