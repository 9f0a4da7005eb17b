#pragma once
// The list of engine folders that take part in the frame, and of engine component types.
#include "platform/core/EngineModule.hpp"

#include <memory>
#include <vector>

namespace platform {

class RunContext;

std::vector<std::unique_ptr<EngineModule>> MakeEngineModules(RunContext& context);

} // namespace platform
