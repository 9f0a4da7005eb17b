#pragma once
// Path-finding's part in the frame: a PathRouting for each new scene, and route delivery once a
// frame in the UI-events phase (after the physics steps, before the frame ticks), so a route asked
// for in any phase of one frame reaches its callback early in the next.
#include "platform/core/EngineModule.hpp"

#include <memory>

namespace platform {

std::unique_ptr<EngineModule> MakePathfindingModule();

// Registers PathGrid and PathAgent (called once by RegisterEngineTypes).
void RegisterPathfindingTypes();

} // namespace platform
