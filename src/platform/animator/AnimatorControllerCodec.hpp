#pragma once
// Reads an animation controller field from scene data: "hero" (assets/animations/hero.json), or
// null for none. A missing or broken controller refuses the scene, naming the file and the field.
// Include only from .cpp files (FieldCodec.hpp pulls in the full JSON library).
#include "platform/animator/AnimatorControllerAsset.hpp"
#include "platform/core/FieldCodec.hpp"

namespace platform {

template <> struct FieldCodec<AnimatorControllerAsset> {
    static std::string Kind() { return "animation controller path"; }
    static void Read(const nlohmann::json& v, AnimatorControllerAsset& out, LoadContext& ctx);
};

} // namespace platform
