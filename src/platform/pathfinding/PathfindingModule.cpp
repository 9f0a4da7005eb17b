/*
 * Connects path-finding to the engine through a module class private to this file, which other
 * code gets only as an EngineModule. The module keeps no state of its own: each call looks up the
 * PathRouting that SceneCreated added to that scene.
 */
#include "platform/pathfinding/PathfindingModule.hpp"

#include "platform/core/Register.hpp"
#include "platform/core/Scene.hpp"
#include "platform/pathfinding/PathAgent.hpp"
#include "platform/pathfinding/PathGrid.hpp"
#include "platform/pathfinding/PathRouting.hpp"

namespace platform {

namespace {

class PathfindingModule final : public EngineModule {
public:
    void SceneCreated(Scene& scene) override { scene.AddSystem(std::make_unique<PathRouting>(scene)); }

    void UiEvents(Scene& scene) override {
        // A scene without a PathRouting has nothing to deliver and is passed over.
        if (PathRouting* routing = PathRouting::Find(scene)) {
            routing->Deliver();
        }
    }
};

} // namespace

std::unique_ptr<EngineModule> MakePathfindingModule() {
    return std::make_unique<PathfindingModule>();
}

void RegisterPathfindingTypes() {
    RegisterType<PathGrid>("PathGrid", &PathGrid::Describe);
    RegisterType<PathAgent>("PathAgent", &PathAgent::Describe);
}

} // namespace platform
