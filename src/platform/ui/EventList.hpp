#pragma once
// Scene-bound calls: an ordered list of {target component, operation name, optional constant
// argument}, as buttons, sliders and pointer handlers carry them. Scene data writes
//
//   "onClick": [{"target": {"path": "/MenuCanvas", "type": "MainMenu"}, "operation": "StartHandler"},
//               {"target": "/MenuCanvas/Options", "operation": "SetVolume", "arg": 0.5}]
//
// Without a "type" the first component of the target object that has the operation is used. The
// loader refuses the scene when a target is missing, the operation is not registered on it, or the
// argument does not fit the operation. A list that carries a value (a slider's float, a toggle's bool)
// passes it to entries without "arg" whose operation takes that kind. Each call runs guarded: an empty
// target or a failing call is logged and the rest of the list still runs.
#include "platform/core/Ref.hpp"
#include "platform/core/TypeRegistry.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Component;

struct EventCall {
    Ref<Component> target;
    std::string operation;
    OperationArg arg;       // monostate: none, or the list's value when the operation takes it
    std::string targetPath; // for messages once the target is gone
};

class EventList {
public:
    // `valueKind` is what the owner passes when it invokes the list (None for a click).
    explicit EventList(ArgKind valueKind = ArgKind::None) : valueKind(valueKind) {}

    ArgKind ValueKind() const { return valueKind; }
    std::vector<EventCall>& Calls() { return calls; }
    const std::vector<EventCall>& Calls() const { return calls; }
    bool Empty() const { return calls.empty(); }

    // Adds a call from code; checked when invoked.
    void Add(Component& target, std::string operation, OperationArg arg = {});

    // Runs every call in order, each guarded against `owner` (named `what` in the log).
    void Invoke(const Component& owner, std::string_view what, const OperationArg& value = {}) const;

private:
    ArgKind valueKind;
    std::vector<EventCall> calls;
};

// Why an argument does not suit an operation, or "" when it does.
std::string ArgumentMismatch(const OperationInfo& op, const OperationArg& arg, ArgKind listValue,
                             bool& usesValue);
const char* ArgKindName(ArgKind kind);

} // namespace platform
