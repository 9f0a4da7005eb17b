#pragma once
// Conversions between the engine's types and Box2D's, in one place.
#include "platform/base/Math.hpp"
#include "platform/physics/BodySettings.hpp"

#include <box2d/b2_body.h>
#include <box2d/b2_math.h>

namespace platform::detail {

inline b2Vec2 ToB2(Vec2 v) {
    return b2Vec2(v.x, v.y);
}
inline Vec2 ToVec(b2Vec2 v) {
    return Vec2(v.x, v.y);
}

inline b2BodyType ToB2(BodyType type) {
    switch (type) {
    case BodyType::Kinematic:
        return b2_kinematicBody;
    case BodyType::Static:
        return b2_staticBody;
    case BodyType::Dynamic:
        break;
    }
    return b2_dynamicBody;
}

} // namespace platform::detail
