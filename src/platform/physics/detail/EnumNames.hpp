#pragma once
// Names scene data may use for the physics enums. Include only from .cpp files.
#include "platform/core/FieldCodec.hpp"
#include "platform/physics/BodySettings.hpp"
#include "platform/physics/CapsuleCollider.hpp"

#include <utility>

namespace platform {

template <> struct EnumNames<BodyType> {
    static constexpr std::pair<BodyType, const char*> names[] = {
        {BodyType::Dynamic, "Dynamic"}, {BodyType::Kinematic, "Kinematic"}, {BodyType::Static, "Static"}};
};

template <> struct EnumNames<CapsuleDirection> {
    static constexpr std::pair<CapsuleDirection, const char*> names[] = {
        {CapsuleDirection::Vertical, "Vertical"}, {CapsuleDirection::Horizontal, "Horizontal"}};
};

// Constraints: an int of flags, one name, or a list of names ("FreezePositionX", "FreezeRotation", ...).
template <> struct FieldCodec<BodyConstraints> {
    static std::string Kind() { return "constraints"; }
    static void Read(const nlohmann::json& v, BodyConstraints& out, LoadContext& ctx);
};

} // namespace platform
