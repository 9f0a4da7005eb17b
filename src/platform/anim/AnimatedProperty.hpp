#pragma once
// What a clip track animates: a property of the animated object or of one of its descendants.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

enum class AnimatedPropertyKind {
    PositionX,
    PositionY,
    PositionZ,
    Rotation, // degrees about z
    ScaleX,
    ScaleY,
    ColorR,
    ColorG,
    ColorB,
    ColorA,
    Active,
    Sprite,          // a sprite frame, by name
    ColliderEnabled, // the target's colliders
    ComponentEnabled,
    ComponentField, // a registered float field, "Type.field"
};

enum class AnimatedValueType { Float, Bool, Sprite };

AnimatedValueType ValueTypeOf(AnimatedPropertyKind kind);

struct AnimatedProperty {
    std::string target; // path below the animated object ("Body/Arm"); empty for the object itself
    AnimatedPropertyKind kind = AnimatedPropertyKind::PositionX;
    std::string component; // the component type, for ComponentEnabled and ComponentField
    std::string field;     // the float field, for ComponentField
    std::string name;      // the property as written in the data ("position.x", "Slider.value")
    // Index among the distinct properties of the controller, so a binding can cache what it resolved.
    std::size_t slot = 0;

    AnimatedValueType ValueType() const { return ValueTypeOf(kind); }
    // Same target and same property (slot ignored).
    bool SameAs(const AnimatedProperty& other) const;
};

// Reads a property name as clips write it. "enabled" needs the component type beside it, given as
// `component`; any other "Type.field" is a component's float field. Empty on an unknown name.
std::optional<AnimatedProperty> ParseAnimatedProperty(std::string_view name, std::string_view component);

} // namespace platform
