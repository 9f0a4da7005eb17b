#pragma once
// Scene-data readers for the render types, for registrations of fields of these types (a component
// with a Sprite field includes this). Include only from .cpp files: it pulls in the full JSON library.
#include "platform/core/FieldCodec.hpp"
#include "platform/render/SortingLayer.hpp"
#include "platform/render/Sprite.hpp"

namespace platform {

// A sprite reference (Sprite.hpp); a missing sheet cell or malformed value refuses the file.
template <> struct FieldCodec<Sprite> {
    static std::string Kind() { return "sprite"; }
    static void Read(const nlohmann::json& v, Sprite& out, LoadContext& ctx);
};

// A layer name ("Characters") or a number.
template <> struct FieldCodec<SortingLayer> {
    static std::string Kind() { return "sorting layer"; }
    static void Read(const nlohmann::json& v, SortingLayer& out, LoadContext& ctx);
};

} // namespace platform
