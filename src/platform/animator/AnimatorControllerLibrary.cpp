/*
 * Caches load results by path for the run, failed ones included. Load fills and returns the cached
 * entry; Get turns that entry into a shared handle, or throws its errors joined into one message.
 */
#include "platform/animator/AnimatorControllerLibrary.hpp"

#include "platform/core/LoadContext.hpp"
#include "platform/core/Resources.hpp"
#include "platform/core/RunContext.hpp"

#include <nlohmann/json.hpp>

namespace platform {

AnimatorControllerLibrary& AnimatorControllerLibrary::Of(RunContext& context) {
    return context.Static<AnimatorControllerLibrary>();
}

std::filesystem::path AnimatorControllerLibrary::FileFor(std::string_view path) {
    return std::filesystem::path("animations") / (std::string(path) + ".json");
}

const AnimatorLoadResult& AnimatorControllerLibrary::Load(Resources& resources, std::string_view path) {
    // The key is the path as written, so "hero" and "./hero" become two entries although both name
    // the same file.
    if (const auto it = loaded.find(path); it != loaded.end()) {
        return it->second;
    }
    // Normalizing comes before the folder check so that ".." can't slip past it: "../hero" becomes
    // "hero.json" and is refused, while "enemies/../hero" becomes "animations/hero.json" and
    // passes.
    const auto file = FileFor(path).lexically_normal().generic_string();
    AnimatorLoadResult result;
    if (path.empty()) {
        result.errors.push_back("an animation controller needs a path such as \"hero\"");
    } else if (file.rfind("animations/", 0) != 0) {
        result.errors.push_back(file + ": controllers stay inside the animations folder");
    } else {
        try {
            result = ParseAnimatorController(*resources.ReadJson(file), file);
        } catch (const LoadError& error) {
            result.errors.push_back(error.what());
        }
    }
    // Map entries don't move when others are added, so the returned reference stays valid across
    // later loads.
    return loaded.emplace(std::string(path), std::move(result)).first->second;
}

AnimatorControllerAsset AnimatorControllerLibrary::Get(Resources& resources, std::string_view path) {
    const auto& result = Load(resources, path);
    if (!result.Ok()) {
        std::string message;
        for (const auto& error : result.errors) {
            message += (message.empty() ? "" : "; ") + error;
        }
        throw LoadError(message);
    }
    return AnimatorControllerAsset{std::string(path), result.controller};
}

} // namespace platform
