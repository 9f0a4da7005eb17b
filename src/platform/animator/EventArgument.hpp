#pragma once
// An animation event's constant argument, as the operation it calls takes it. An event without an
// argument passes the operation's zero value (0, 0.0, "", false), an int goes to a float operation as
// is, and a whole float or an int goes to an int or bool operation; anything else does not fit.
#include "platform/anim/AnimationClip.hpp"
#include "platform/core/TypeRegistry.hpp"

#include <optional>

namespace platform {

std::optional<OperationArg> ToOperationArg(const AnimationEventArg& arg, ArgKind kind);

} // namespace platform
