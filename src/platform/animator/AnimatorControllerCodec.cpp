/*
 * Turns a scene value into a controller handle: null clears the field, a non-empty string goes to
 * the run's library, and anything else fails through the load context.
 */
#include "platform/animator/AnimatorControllerCodec.hpp"

#include "platform/animator/AnimatorControllerLibrary.hpp"
#include "platform/core/Scene.hpp"

namespace platform {

void FieldCodec<AnimatorControllerAsset>::Read(const nlohmann::json& v, AnimatorControllerAsset& out,
                                               LoadContext& ctx) {
    if (v.is_null()) {
        out = {};
        return;
    }
    if (!v.is_string() || v.get_ref<const std::string&>().empty()) {
        ctx.Fail("expected an animation controller path such as \"hero\", got " + JsonKind(v));
    }
    // get_ref needs a string here, so this relies on the Fail call above not returning.
    const auto& path = v.get_ref<const std::string&>();
    auto& library = AnimatorControllerLibrary::Of(ctx.Object().GetScene().Context());
    try {
        out = library.Get(ctx.Assets(), path);
    } catch (const LoadError& error) {
        ctx.Fail("animation controller \"" + path + "\": " + error.what());
    }
}

} // namespace platform
