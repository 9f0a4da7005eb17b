#include "platform/engine/EngineModules.hpp"

#include "platform/engine/Engine.hpp"

namespace platform {

void RegisterEngineTypes() {
    static const bool registered = [] { return true; }();
    (void)registered;
}

std::vector<std::unique_ptr<EngineModule>> MakeEngineModules(RunContext& /*context*/) {
    std::vector<std::unique_ptr<EngineModule>> modules;
    return modules;
}

} // namespace platform
