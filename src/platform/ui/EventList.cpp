/*
 * Stores calls by target and operation name, and resolves them each time the list is invoked.
 * Invoke finds the operation through the target's type, checks the argument with ArgumentMismatch,
 * and then passes on either the call's own argument or the list's value. Failures are thrown
 * inside the guarded function, so each belongs to a single call.
 */
#include "platform/ui/EventList.hpp"

#include "platform/core/Component.hpp"
#include "platform/core/Scene.hpp"

#include <stdexcept>

namespace platform {

const char* ArgKindName(ArgKind kind) {
    switch (kind) {
    case ArgKind::Int:
        return "an int";
    case ArgKind::Float:
        return "a float";
    case ArgKind::String:
        return "a string";
    case ArgKind::Bool:
        return "a bool";
    default:
        return "no argument";
    }
}

namespace {
ArgKind KindOf(const OperationArg& arg) {
    if (std::holds_alternative<int>(arg)) {
        return ArgKind::Int;
    }
    if (std::holds_alternative<float>(arg)) {
        return ArgKind::Float;
    }
    if (std::holds_alternative<std::string>(arg)) {
        return ArgKind::String;
    }
    if (std::holds_alternative<bool>(arg)) {
        return ArgKind::Bool;
    }
    return ArgKind::None;
}
} // namespace

// Sets `usesValue` when the call has no argument of its own and the operation takes the list's
// kind. In a float list, an operation taking a float gets the value, one taking nothing runs
// without it, and one taking a string is a mismatch.
std::string ArgumentMismatch(const OperationInfo& op, const OperationArg& arg, ArgKind listValue,
                             bool& usesValue) {
    usesValue = false;
    const ArgKind given = KindOf(arg);
    if (given == ArgKind::None) {
        if (op.arg == ArgKind::None) {
            return {};
        }
        if (op.arg == listValue) {
            usesValue = true;
            return {};
        }
        return "operation \"" + op.name + "\" takes " + ArgKindName(op.arg) + "; give it as \"arg\"";
    }
    // Whole numbers are fine where a float is taken.
    if (given == op.arg || (op.arg == ArgKind::Float && given == ArgKind::Int)) {
        return {};
    }
    return "operation \"" + op.name + "\" takes " + ArgKindName(op.arg) + ", the call gives " +
           ArgKindName(given);
}

void EventList::Add(Component& target, std::string operation, OperationArg arg) {
    EventCall call;
    call.target = Ref<Component>(target);
    // Stored now because the path can no longer be asked for once the target is gone.
    call.targetPath = target.Object().Path();
    call.operation = std::move(operation);
    call.arg = std::move(arg);
    calls.push_back(std::move(call));
}

void EventList::Invoke(const Component& owner, std::string_view what, const OperationArg& value) const {
    // A copy: a call may change the list it belongs to.
    const std::vector<EventCall> running = calls;
    Scene& scene = owner.GetScene();
    for (std::size_t i = 0; i < running.size(); ++i) {
        const EventCall& call = running[i];
        // Names the entry by its position, such as "onClick[0] Show".
        const std::string label = std::string(what) + "[" + std::to_string(i) + "] " + call.operation;
        scene.Guard(&owner, label, [&] {
            Component* target = call.target.Get();
            if (!target) {
                throw MissingReference("the target " +
                                       (call.targetPath.empty() ? "(none)" : call.targetPath) + " is gone");
            }
            // Looked up by name at each call, since Add accepts names unchecked; a target without
            // type information counts as lacking the operation.
            const OperationInfo* op =
                target->Type() ? target->Type()->FindOperation(call.operation) : nullptr;
            if (!op) {
                throw std::runtime_error(target->TypeName() + " on " + target->Object().Path() +
                                         " has no operation \"" + call.operation + "\"");
            }
            bool usesValue = false;
            const std::string mismatch = ArgumentMismatch(*op, call.arg, valueKind, usesValue);
            if (!mismatch.empty()) {
                throw std::runtime_error(mismatch);
            }
            op->invoke(*target, usesValue ? value : call.arg);
        });
    }
}

} // namespace platform
