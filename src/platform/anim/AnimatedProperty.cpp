/*
 * Turns the property names written in clips into a kind plus, where needed, a component type and
 * field, and tells which type of value each kind carries. Parsing tries the fixed names first,
 * then "enabled", then a dotted component field, and returns nothing when no form fits.
 */
#include "platform/anim/AnimatedProperty.hpp"

#include <array>
#include <cctype>
#include <utility>

namespace platform {

namespace {

constexpr std::array<std::pair<std::string_view, AnimatedPropertyKind>, 13> kFixedNames{{
    {"position.x", AnimatedPropertyKind::PositionX},
    {"position.y", AnimatedPropertyKind::PositionY},
    {"position.z", AnimatedPropertyKind::PositionZ},
    {"rotation", AnimatedPropertyKind::Rotation},
    {"scale.x", AnimatedPropertyKind::ScaleX},
    {"scale.y", AnimatedPropertyKind::ScaleY},
    {"color.r", AnimatedPropertyKind::ColorR},
    {"color.g", AnimatedPropertyKind::ColorG},
    {"color.b", AnimatedPropertyKind::ColorB},
    {"color.a", AnimatedPropertyKind::ColorA},
    {"active", AnimatedPropertyKind::Active},
    {"sprite", AnimatedPropertyKind::Sprite},
    {"collider.enabled", AnimatedPropertyKind::ColliderEnabled},
}};

bool IsIdentifier(std::string_view text) {
    // The cast is needed because passing a negative char to the cctype functions is undefined
    // behaviour.
    if (text.empty() || std::isdigit(static_cast<unsigned char>(text.front()))) {
        return false;
    }
    for (char c : text) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') {
            return false;
        }
    }
    return true;
}

// The prefixes of the built-in names; "position.w" is a typo, not a component called "position".
bool IsReservedPrefix(std::string_view prefix) {
    // "rotation" is listed although its fixed name has no dot, so "rotation.x" is refused instead
    // of being read as a component field.
    return prefix == "position" || prefix == "scale" || prefix == "color" || prefix == "collider" ||
           prefix == "rotation";
}

} // namespace

AnimatedValueType ValueTypeOf(AnimatedPropertyKind kind) {
    switch (kind) {
    case AnimatedPropertyKind::Active:
    case AnimatedPropertyKind::ColliderEnabled:
    case AnimatedPropertyKind::ComponentEnabled:
        return AnimatedValueType::Bool;
    case AnimatedPropertyKind::Sprite:
        return AnimatedValueType::Sprite;
    // Covers positions, rotation, scales, colours and component fields; a new kind counts as Float
    // unless it gets its own case.
    default:
        return AnimatedValueType::Float;
    }
}

bool AnimatedProperty::SameAs(const AnimatedProperty& other) const {
    // The written name is not compared either: kind, component and field already settle which
    // property it is.
    return target == other.target && kind == other.kind && component == other.component &&
           field == other.field;
}

std::optional<AnimatedProperty> ParseAnimatedProperty(std::string_view name, std::string_view component) {
    AnimatedProperty property;
    property.name = std::string(name);
    for (const auto& [fixedName, kind] : kFixedNames) {
        if (name == fixedName) {
            property.kind = kind;
            return property;
        }
    }
    // The name alone does not say which component is meant, so a missing or malformed type makes
    // the whole property invalid.
    if (name == "enabled") {
        if (!IsIdentifier(component)) {
            return std::nullopt;
        }
        property.kind = AnimatedPropertyKind::ComponentEnabled;
        property.component = std::string(component);
        return property;
    }
    const auto dot = name.find('.');
    if (dot == std::string_view::npos) {
        return std::nullopt;
    }
    const auto type = name.substr(0, dot);
    // Only the first dot splits: "Slider.value" gives "Slider" and "value", while "A.b.c" leaves
    // "b.c", which fails as an identifier.
    const auto field = name.substr(dot + 1);
    if (IsReservedPrefix(type) || !IsIdentifier(type) || !IsIdentifier(field)) {
        return std::nullopt;
    }
    property.kind = AnimatedPropertyKind::ComponentField;
    property.component = std::string(type);
    property.field = std::string(field);
    return property;
}

} // namespace platform
