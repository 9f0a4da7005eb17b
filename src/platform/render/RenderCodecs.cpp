/*
 * Turns scene-data JSON into sprites and sorting layers, reporting refused values through the load
 * context.
 */
#include "platform/render/RenderCodecs.hpp"

#include "platform/core/Resources.hpp"

namespace platform {

void FieldCodec<Sprite>::Read(const nlohmann::json& v, Sprite& out, LoadContext& ctx) {
    try {
        out = ReadSprite(v, ctx.Assets());
    } catch (const LoadError& e) {
        // ReadSprite is not given the load context, so its message is passed on to it here.
        ctx.Fail(e.what());
    }
}

void FieldCodec<SortingLayer>::Read(const nlohmann::json& v, SortingLayer& out, LoadContext& ctx) {
    // An integer is kept without a range check, so 3 equals "Level" and 42 is a layer without a
    // name.
    if (v.is_number_integer()) {
        out.value = v.get<int>();
        return;
    }
    if (v.is_string()) {
        if (auto named = SortingLayer::Named(v.get<std::string>())) {
            out = *named;
            return;
        }
        std::string known;
        for (const auto name : kSortingLayerNames) {
            known += (known.empty() ? "" : ", ") + std::string(name);
        }
        ctx.Fail("unknown sorting layer \"" + v.get<std::string>() + "\" (layers: " + known + ")");
    }
    ctx.Fail("expected a sorting layer name or number, got " + JsonKind(v));
}

} // namespace platform
