#pragma once
// The physics' part in the frame: a world for each new scene, and each fixed step after the physics
// ticks (see PhysicsWorld.hpp for what a step does).
#include "platform/core/EngineModule.hpp"

#include <memory>

namespace platform {

std::unique_ptr<EngineModule> MakePhysicsModule();

// Registers the physics component types (called once by RegisterEngineTypes).
void RegisterPhysicsTypes();

} // namespace platform
