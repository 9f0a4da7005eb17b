/*
 * Ties physics to the life of a scene: each created scene gets its own PhysicsWorld, and each
 * physics step advances that world by the clock's fixed delta. A scene without a world is skipped.
 */
#include "platform/physics/PhysicsModule.hpp"

#include "platform/core/RunContext.hpp"
#include "platform/core/Scene.hpp"
#include "platform/physics/PhysicsWorld.hpp"

namespace platform {

namespace {

class PhysicsModule final : public EngineModule {
public:
    void SceneCreated(Scene& scene) override { scene.AddSystem(std::make_unique<PhysicsWorld>(scene)); }

    void PhysicsStep(Scene& scene) override {
        if (PhysicsWorld* world = PhysicsWorld::Find(scene)) {
            world->Step(scene.Context().clock.FixedDeltaTime());
        }
    }
};

} // namespace

std::unique_ptr<EngineModule> MakePhysicsModule() {
    return std::make_unique<PhysicsModule>();
}

} // namespace platform
