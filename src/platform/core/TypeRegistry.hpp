#pragma once
// Reflection: every component type registers once, in its own .cpp, with the fields scene data may
// set and the operations buttons, animation events and delayed calls may call by name. One registry
// serves the scene loader, the content validator, UI bindings, animation events and delayed calls.
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <typeindex>
#include <variant>
#include <vector>

namespace platform {

class Component;
class LoadContext;

// The constant argument a bound call may pass.
using OperationArg = std::variant<std::monostate, int, float, std::string, bool>;
enum class ArgKind { None, Int, Float, String, Bool };

struct FieldInfo {
    std::string name;
    std::string kind; // readable value kind, for messages
    std::function<void(void* owner, const nlohmann::json& value, LoadContext& ctx)> read;
    // Present for float fields: lets animation clips key any registered float.
    std::function<float(const void* owner)> getFloat;
    std::function<void(void* owner, float value)> setFloat;
};

struct OperationInfo {
    std::string name;
    ArgKind arg = ArgKind::None;
    std::function<void(Component& target, const OperationArg& arg)> invoke;
};

// The hooks a component type has of its own (ticks and contacts). The engine calls only those: a
// type that does not override a hook is passed over where it would be called. Unknown (an
// unregistered type): all of them.
struct ComponentHooks {
    bool physicsTick = true;
    bool frameTick = true;
    bool lateTick = true;
    bool triggerEnter = true;
    bool triggerStay = true;
    bool triggerExit = true;
    bool collisionEnter = true;
    bool collisionStay = true;
    bool collisionExit = true;
};

// Fields of a plain record type (nested data inside components).
class RecordInfo {
public:
    std::string name;
    std::function<std::shared_ptr<void>()> create;
    std::vector<FieldInfo> fields;
    const FieldInfo* FindField(std::string_view field) const;
};

class TypeInfo {
public:
    std::string name;
    std::type_index type = typeid(void);
    std::type_index base = typeid(void); // registered base whose fields and operations are inherited
    int priority = 0;                    // lower runs earlier within a phase
    ComponentHooks hooks;
    std::function<std::unique_ptr<Component>()> factory; // empty for abstract types
    std::function<bool(const Component&)> matches;       // the type or a subclass of it

    const FieldInfo* FindField(std::string_view field) const;
    const OperationInfo* FindOperation(std::string_view op) const;
    std::vector<const FieldInfo*> AllFields() const;
    bool IsAbstract() const { return !factory; }

    std::vector<FieldInfo> fields;
    std::vector<OperationInfo> operations;
};

class TypeRegistry {
public:
    // Function-local static: safe from static-initialisation order.
    static TypeRegistry& Instance();

    TypeInfo& Add(TypeInfo info);
    RecordInfo& AddRecord(std::type_index type, RecordInfo info);

    const TypeInfo* Find(std::string_view name) const;
    const TypeInfo* Find(std::type_index type) const;
    const RecordInfo* FindRecord(std::type_index type) const;
    std::vector<const TypeInfo*> All() const;

    // Overrides a type's priority by name (from the project settings).
    void SetPriority(std::string_view name, int priority);

private:
    std::map<std::string, std::unique_ptr<TypeInfo>, std::less<>> byName;
    std::map<std::type_index, TypeInfo*> byType;
    std::map<std::type_index, std::unique_ptr<RecordInfo>> records;
};

} // namespace platform
