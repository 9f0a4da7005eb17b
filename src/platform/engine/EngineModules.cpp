#include "platform/engine/EngineModules.hpp"

#include "platform/animator/AnimatorModule.hpp"
#include "platform/audio/AudioModule.hpp"
#include "platform/engine/Engine.hpp"

namespace platform {

void RegisterEngineTypes() {
    static const bool registered = [] {
        RegisterAudioTypes();
        RegisterAnimatorTypes();
        return true;
    }();
    (void)registered;
}

std::vector<std::unique_ptr<EngineModule>> MakeEngineModules(RunContext& context) {
    std::vector<std::unique_ptr<EngineModule>> modules;
    modules.push_back(MakeAudioModule(context));
    modules.push_back(MakeAnimatorModule());
    return modules;
}

} // namespace platform
