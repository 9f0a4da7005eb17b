#pragma once
// The run's loaded animation controllers, by path under assets/animations. Each file is read and
// checked once; every animator naming it shares the same read-only controller, and a broken file
// keeps its errors so it is not read again either. Lives in the run context (one per run, fresh per
// test); used on the main thread, where scenes are built.
#include "platform/anim/AnimationLoader.hpp"
#include "platform/animator/AnimatorControllerAsset.hpp"

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace platform {

class Resources;
class RunContext;

class AnimatorControllerLibrary {
public:
    static AnimatorControllerLibrary& Of(RunContext& context);

    // "hero" -> animations/hero.json (relative to the asset folder).
    static std::filesystem::path FileFor(std::string_view path);

    // The controller, or the loader's errors ("animations/hero.json: clips[0].length: ...").
    const AnimatorLoadResult& Load(Resources& resources, std::string_view path);
    // The asset for a path; throws LoadError with every loader error when the file is missing or broken.
    AnimatorControllerAsset Get(Resources& resources, std::string_view path);

private:
    std::map<std::string, AnimatorLoadResult, std::less<>> loaded;
};

} // namespace platform
