/*
 * Turns a JSON list of calls into an EventList in two stages. While the data is read, each entry's
 * shape is checked and its operation and argument are stored. The target's path and type go into a
 * deferred closure, which later resolves the object, picks a component, checks the operation and
 * argument, and only then fills in the call's target. Errors go through ctx.Fail, which throws, so
 * the lines after a failed check can rely on it having passed.
 */
#include "platform/ui/EventListCodec.hpp"

#include "platform/core/Component.hpp"

namespace platform {

namespace {

OperationArg ReadArg(const nlohmann::json& v, const std::string& where, LoadContext& ctx) {
    // A missing "arg" arrives here as null too, and gives the default OperationArg.
    if (v.is_null()) {
        return {};
    }
    if (v.is_boolean()) {
        return v.get<bool>();
    }
    // Tested before is_number, which is also true for integers: 3 stays an int, 3.0 becomes a
    // float.
    if (v.is_number_integer()) {
        return v.get<int>();
    }
    if (v.is_number()) {
        return v.get<float>();
    }
    if (v.is_string()) {
        return v.get<std::string>();
    }
    ctx.Fail(where + ": \"arg\" must be an int, float, string or bool, got " + JsonKind(v));
    return {}; // not reached: Fail throws
}

// The component of the target object the call goes to.
Component* FindTarget(SceneObject& object, const std::string& typeName, const std::string& operation,
                      const std::string& where, LoadContext& ctx) {
    // With a named type the first matching component wins even if it lacks the operation, which
    // the caller then reports. Without one, the first component whose type has the operation wins,
    // so component order decides between several.
    const TypeInfo* named = NamedComponentType(typeName, ctx);
    for (const auto& c : object.Components()) {
        if (named) {
            if (named->matches(*c)) {
                return c.get();
            }
        } else if (c->Type() && c->Type()->FindOperation(operation)) {
            return c.get();
        }
    }
    if (named) {
        ctx.Fail(where + ": \"" + object.Path() + "\" has no " + typeName + " component");
    }
    ctx.Fail(where + ": no component of \"" + object.Path() + "\" has an operation \"" + operation + "\"");
    return nullptr; // not reached: Fail throws
}

std::string OperationList(const TypeInfo& type) {
    std::string names;
    // Lists the type's own operations first, then those of each base. A base of void, or one the
    // registry does not find, ends the walk.
    for (const TypeInfo* t = &type; t;
         t = t->base == typeid(void) ? nullptr : TypeRegistry::Instance().Find(t->base)) {
        for (const auto& op : t->operations) {
            names += (names.empty() ? "" : ", ") + op.name;
        }
    }
    return names.empty() ? "none" : names;
}

} // namespace

void FieldCodec<EventList>::Read(const nlohmann::json& v, EventList& out, LoadContext& ctx) {
    if (!v.is_array()) {
        ctx.Fail("expected a list of calls [{\"target\": ..., \"operation\": ...}], got " + JsonKind(v));
    }
    std::vector<EventCall>& calls = out.Calls();
    // Without the clear, resize would keep old elements along with their former targets.
    calls.clear();
    // Sized once: the deferred reads below keep element addresses.
    calls.resize(v.size());
    for (std::size_t i = 0; i < v.size(); ++i) {
        const nlohmann::json& entry = v[i];
        const std::string where = "call " + std::to_string(i);
        if (!entry.is_object()) {
            ctx.Fail(where + ": expected {\"target\": ..., \"operation\": ...}, got " + JsonKind(entry));
        }
        for (const auto& [key, value] : entry.items()) {
            if (key != "target" && key != "operation" && key != "arg") {
                ctx.Fail(where + ": unknown key \"" + key + "\"");
            }
        }
        // The order matters: operator[] on a const object requires the key to exist, so contains
        // comes first.
        if (!entry.contains("operation") || !entry["operation"].is_string() ||
            entry["operation"].get<std::string>().empty()) {
            ctx.Fail(where + ": needs an \"operation\" name");
        }
        std::string path;
        std::string typeName;
        // A missing target reads as null. Null, or any other unsupported form, leaves path empty
        // and fails at the check below.
        const nlohmann::json target = entry.value("target", nlohmann::json());
        if (target.is_string()) {
            path = target.get<std::string>();
        } else if (target.is_object() && target.contains("path") && target["path"].is_string()) {
            path = target["path"].get<std::string>();
            if (target.contains("type")) {
                if (!target["type"].is_string()) {
                    ctx.Fail(where + ": the target's \"type\" must be a type name");
                }
                typeName = target["type"].get<std::string>();
            }
        }
        if (path.empty()) {
            ctx.Fail(where + ": needs a \"target\" path (or {\"path\": ..., \"type\": ...})");
        }
        EventCall& call = calls[i];
        call.operation = entry["operation"].get<std::string>();
        call.arg = ReadArg(entry.value("arg", nlohmann::json()), where, ctx);
        const ArgKind listValue = out.ValueKind();
        SceneObject* from = &ctx.Object();
        // The loop's locals are captured by value because they are gone when this runs; call and
        // ctx are references and must outlive it. The starting object is also taken now, so the
        // path is resolved from the object being read.
        ctx.Defer([&call, &ctx, from, path, typeName, where, listValue] {
            SceneObject* object = ctx.ResolvePath(*from, path);
            if (!object) {
                ctx.Fail(where + ": dangling target \"" + path + "\"");
            }
            Component* component = FindTarget(*object, typeName, call.operation, where, ctx);
            const TypeInfo* type = component->Type();
            // Looked up again because a component found by its named type may not have the
            // operation.
            const OperationInfo* op = type ? type->FindOperation(call.operation) : nullptr;
            if (!op) {
                ctx.Fail(where + ": " + component->TypeName() + " has no operation \"" + call.operation +
                         "\" (it has: " + (type ? OperationList(*type) : std::string("none")) + ")");
            }
            bool usesValue = false;
            const std::string mismatch = ArgumentMismatch(*op, call.arg, listValue, usesValue);
            if (!mismatch.empty()) {
                ctx.Fail(where + ": " + mismatch);
            }
            // A whole number written for a float operation is converted once here: "arg": 2 is
            // stored as 2.0f, so the variant holds the type the operation takes.
            if (op->arg == ArgKind::Float) {
                if (const int* whole = std::get_if<int>(&call.arg)) {
                    call.arg = static_cast<float>(*whole);
                }
            }
            call.target = Ref<Component>(component);
            call.targetPath = object->Path();
        });
    }
}

} // namespace platform
