/*
 * Converts an event's argument to the kind its operation takes: the kind selects the case, a
 * missing argument becomes that kind's zero, and nullopt reports a misfit. Int and Bool share
 * WholeNumber, so they accept the same inputs.
 */
#include "platform/animator/EventArgument.hpp"

#include <cmath>
#include <limits>

namespace platform {

namespace {

std::optional<int> WholeNumber(const AnimationEventArg& arg) {
    if (const int* i = std::get_if<int>(&arg)) {
        return *i;
    }
    if (const float* f = std::get_if<float>(&arg)) {
        // 2^31 is the first float past int's range (int's maximum itself rounds up to it).
        constexpr float kPastInt = 2147483648.0f;
        // The range is checked before the cast because converting an out-of-range float to int is
        // undefined. 3.0 gives 3 and 2.5 is refused; -2^31 fits, 2^31 does not.
        if (std::isfinite(*f) && std::trunc(*f) == *f && *f >= -kPastInt && *f < kPastInt) {
            return static_cast<int>(*f);
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<OperationArg> ToOperationArg(const AnimationEventArg& arg, ArgKind kind) {
    const bool none = std::holds_alternative<std::monostate>(arg);
    switch (kind) {
    case ArgKind::None:
        // An operation without a parameter accepts whatever the event carries and drops it.
        return OperationArg{};
    case ArgKind::Int:
        if (none) {
            return OperationArg{0};
        }
        if (const auto whole = WholeNumber(arg)) {
            return OperationArg{*whole};
        }
        return std::nullopt;
    case ArgKind::Float:
        if (none) {
            return OperationArg{0.0f};
        }
        if (const int* i = std::get_if<int>(&arg)) {
            // Large ints can round here: 16777217 becomes 16777216.
            return OperationArg{static_cast<float>(*i)};
        }
        if (const float* f = std::get_if<float>(&arg)) {
            return OperationArg{*f};
        }
        return std::nullopt;
    case ArgKind::String:
        if (none) {
            return OperationArg{std::string()};
        }
        if (const std::string* s = std::get_if<std::string>(&arg)) {
            return OperationArg{*s};
        }
        return std::nullopt;
    case ArgKind::Bool:
        if (none) {
            return OperationArg{false};
        }
        if (const auto whole = WholeNumber(arg)) {
            // 2 and -1.0 both give true, but 0.5 is refused, not taken as true.
            return OperationArg{*whole != 0};
        }
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace platform
