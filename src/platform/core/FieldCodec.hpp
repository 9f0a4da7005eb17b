/*
 * Chooses at compile time how a field of a given C++ type is read: FieldCodec is specialised by
 * type, and the codecs for lists, optionals and shared pointers call the codec of what they hold.
 * Kind describes the accepted form for messages and field listings, and Read fills the field in
 * place. MakeField binds a member pointer to its codec inside a type-erased FieldInfo, through
 * which ReadRecord reads fields by name. References are resolved later, through ctx.Defer, so the
 * field being read must stay at its address until then.
 */
#pragma once
// Reading field values from scene data. Include only from .cpp files (it pulls in the full JSON
// library). Other engine folders add codecs for their asset types by specialising FieldCodec.
#include "platform/base/Color.hpp"
#include "platform/base/Math.hpp"
#include "platform/core/DataRef.hpp"
#include "platform/core/LayerMask.hpp"
#include "platform/core/LoadContext.hpp"
#include "platform/core/Ref.hpp"
#include "platform/core/Resources.hpp"
#include "platform/core/SceneObject.hpp"
#include "platform/core/Template.hpp"
#include "platform/core/TypeRegistry.hpp"
#include "platform/input/Key.hpp"

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace platform {

// Specialise with `static constexpr std::pair<E, const char*> names[] = {...}` to read enums by name.
template <typename E> struct EnumNames {};

// Keeps Ref<T> out of the plain record codec below. Both specialisations would otherwise match a
// Ref and the compiler could not choose between them.
template <typename T> struct IsRef : std::false_type {};
template <typename T> struct IsRef<Ref<T>> : std::true_type { using Target = T; };

// The same exclusion for the other class templates with a codec of their own. A further codec
// template for default-constructible classes needs an entry here, or its use is ambiguous; a full
// specialisation, like the one for Vec2, does not.
template <typename T> struct IsContainer : std::false_type {};
template <typename T> struct IsContainer<std::vector<T>> : std::true_type {};
template <typename T> struct IsContainer<std::shared_ptr<T>> : std::true_type {};
template <typename T> struct IsContainer<std::optional<T>> : std::true_type {};
template <typename T> struct IsContainer<DataRef<T>> : std::true_type {};

// Left undefined, so a field of an unsupported type fails to compile. Enable is there for the
// specialisations that select by a condition, enums and records.
template <typename M, typename Enable = void> struct FieldCodec;

std::string JsonKind(const nlohmann::json& v);
// The registered type of that name, or a refusal naming it; nullptr for "".
const TypeInfo* NamedComponentType(std::string_view typeName, LoadContext& ctx);

// Check is an expression over the parameter `v`. KindName has to be a string literal, because it
// is joined to the literals beside it in the message.
#define PLATFORM_SIMPLE_CODEC(Type, KindName, Check)                                                         \
    template <> struct FieldCodec<Type> {                                                                    \
        static std::string Kind() { return KindName; }                                                       \
        static void Read(const nlohmann::json& v, Type& out, LoadContext& ctx) {                             \
            if (!(Check)) {                                                                                  \
                ctx.Fail("expected " KindName ", got " + JsonKind(v));                                       \
            }                                                                                                \
            out = v.get<Type>();                                                                             \
        }                                                                                                    \
    }

// No conversion from numbers: 0 and 1 are refused for a bool.
PLATFORM_SIMPLE_CODEC(bool, "bool", v.is_boolean());
PLATFORM_SIMPLE_CODEC(std::string, "string", v.is_string());
#undef PLATFORM_SIMPLE_CODEC

// Numbers are refused unless they fit: an int within its range, a float finite and within a
// float's range (3.5e38 would become an infinity that nothing downstream can use).
template <> struct FieldCodec<int> {
    static std::string Kind() { return "int"; }
    static void Read(const nlohmann::json& v, int& out, LoadContext& ctx);
};
template <> struct FieldCodec<float> {
    static std::string Kind() { return "float"; }
    static void Read(const nlohmann::json& v, float& out, LoadContext& ctx);
};
template <> struct FieldCodec<double> {
    static std::string Kind() { return "float"; }
    static void Read(const nlohmann::json& v, double& out, LoadContext& ctx);
};

template <> struct FieldCodec<Vec2> {
    static std::string Kind() { return "vector [x, y]"; }
    static void Read(const nlohmann::json& v, Vec2& out, LoadContext& ctx);
};
// The third number may be left out and is then 0.
template <> struct FieldCodec<Vec3> {
    static std::string Kind() { return "vector [x, y, z]"; }
    static void Read(const nlohmann::json& v, Vec3& out, LoadContext& ctx);
};
// Besides the hex string, Read takes a list of three or four numbers, with alpha 1 when the fourth
// is missing.
template <> struct FieldCodec<Color> {
    static std::string Kind() { return "colour \"#RRGGBBAA\""; }
    static void Read(const nlohmann::json& v, Color& out, LoadContext& ctx);
};
template <> struct FieldCodec<LayerMask> {
    static std::string Kind() { return "layer mask"; }
    static void Read(const nlohmann::json& v, LayerMask& out, LoadContext& ctx);
};

// A keyboard key by name, in either spelling Key.hpp accepts ("J", "space", "UpArrow", "left shift"),
// never by number: key numbers mean nothing to whoever reads the data.
template <> struct FieldCodec<Key> {
    static std::string Kind() { return "key name"; }
    static void Read(const nlohmann::json& v, Key& out, LoadContext& ctx);
};

// Takes an integer for every enum, and names as well for those with an EnumNames specialisation.
template <typename E> struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static std::string Kind() { return "enum"; }
    static void Read(const nlohmann::json& v, E& out, LoadContext& ctx) {
        if (v.is_number_integer()) {
            int number = 0;
            // Goes through the int codec so that a number too large for an int is refused before
            // the cast.
            FieldCodec<int>::Read(v, number, ctx);
            out = static_cast<E>(number);
            return;
        }
        // Decided at compile time: for an enum without names this block vanishes, and a string
        // falls through to the refusal at the end.
        if constexpr (requires { EnumNames<E>::names; }) {
            if (v.is_string()) {
                // Names match exactly, case included. The search stops at the first match, so
                // several names may stand for one value.
                for (const auto& [value, name] : EnumNames<E>::names) {
                    if (v.get<std::string>() == name) {
                        out = value;
                        return;
                    }
                }
                ctx.Fail("unknown enum value \"" + v.get<std::string>() + "\"");
            }
        }
        ctx.Fail("expected enum, got " + JsonKind(v));
    }
};

// A reference: "path", {"path": "...", "type": "TypeName"}, or null for none.
template <typename T> struct FieldCodec<Ref<T>> {
    static std::string Kind() { return "reference"; }
    // Works in two stages: the form of the value is checked now, and the path is looked up when
    // the deferred calls run. A wrong form is therefore reported at once, a dangling path later.
    static void Read(const nlohmann::json& v, Ref<T>& out, LoadContext& ctx) {
        if (v.is_null() || (v.is_string() && v.get<std::string>().empty())) {
            out.Reset();
            return;
        }
        std::string path;
        std::string typeName;
        if (v.is_string()) {
            path = v.get<std::string>();
        } else if (v.is_object() && v.contains("path") && v["path"].is_string()) {
            path = v["path"].get<std::string>();
            // A missing "type", or one that is not a string, leaves typeName empty, which sets no
            // condition beyond T.
            if (v.contains("type") && v["type"].is_string()) {
                typeName = v["type"].get<std::string>();
            }
        } else {
            ctx.Fail("expected a reference path, got " + JsonKind(v));
        }
        // Taken now, because the context's current object may be a different one when the deferred
        // call runs. The path is resolved starting from this object.
        SceneObject* from = &ctx.Object();
        // Deferred because the target may not have been built yet when this field is read. `path`
        // and `typeName` are copied, but `out` and `ctx` are held by reference: the field must not
        // move or be destroyed, and the context must live, until the call has run.
        ctx.Defer([&out, &ctx, from, path, typeName] {
            SceneObject* target = ctx.ResolvePath(*from, path);
            if (!target) {
                ctx.Fail("dangling reference \"" + path + "\"");
            }
            // A reference to the object itself needs no component search, and a "type" in the data
            // has no effect on it.
            if constexpr (std::is_same_v<T, SceneObject>) {
                out = Ref<SceneObject>(target);
            } else {
                const TypeInfo* named = NamedComponentType(typeName, ctx);
                T* typed = nullptr;
                // Takes the first component, in the object's order, that passes both tests. With
                // two components derived from T on the target, naming a "type" picks between them;
                // without it the earlier one wins.
                for (const auto& c : target->Components()) {
                    // The cast is assigned inside the condition, so a failed cast leaves `typed`
                    // null and the test after the loop can tell that nothing matched.
                    if ((!named || named->matches(*c)) && (typed = dynamic_cast<T*>(c.get()))) {
                        break;
                    }
                }
                if (!typed) {
                    ctx.Fail("\"" + path + "\" has no component of the referenced type");
                }
                out = Ref<T>(typed);
            }
        });
    }
};

// A shared data object by name (assets/data/<name>.json), or null (or "") for none.
template <typename T> struct FieldCodec<DataRef<T>> {
    static std::string Kind() { return "data object name"; }
    static void Read(const nlohmann::json& v, DataRef<T>& out, LoadContext& ctx) {
        if (v.is_null() || (v.is_string() && v.get<std::string>().empty())) {
            out = DataRef<T>();
            return;
        }
        if (!v.is_string()) {
            ctx.Fail("expected a data object name (a file under assets/data), got " + JsonKind(v));
        }
        const std::string name = v.get<std::string>();
        try {
            out = DataRef<T>(name, ctx.Assets().LoadData<T>(name));
        } catch (const LoadError& e) {
            // Adds the name from the scene data, which the loading error need not mention.
            ctx.Fail("data object \"" + name + "\": " + e.what());
        }
    }
};

template <typename M> struct FieldCodec<std::vector<M>> {
    // Built from the element's kind, so nested lists read as "list of list of int".
    static std::string Kind() { return "list of " + FieldCodec<M>::Kind(); }
    static void Read(const nlohmann::json& v, std::vector<M>& out, LoadContext& ctx) {
        if (!v.is_array()) {
            ctx.Fail("expected " + Kind() + ", got " + JsonKind(v));
        }
        // Sized once: deferred reference reads keep element addresses.
        out.clear();
        // After the clear every element starts from its default, so a record in the list does not
        // inherit fields from the element that stood there before.
        out.resize(v.size());
        for (std::size_t i = 0; i < v.size(); ++i) {
            FieldCodec<M>::Read(v[i], out[i], ctx);
        }
    }
};

// A value that may be absent: null for none, otherwise the value's own form.
template <typename M> struct FieldCodec<std::optional<M>> {
    static std::string Kind() { return FieldCodec<M>::Kind() + " or null"; }
    static void Read(const nlohmann::json& v, std::optional<M>& out, LoadContext& ctx) {
        if (v.is_null()) {
            out.reset();
            return;
        }
        // Read in place: deferred reference reads keep the address they were given.
        if (!out) {
            // A value already present is kept and read over, so a record inside it keeps the
            // fields that the data does not name.
            out.emplace();
        }
        FieldCodec<M>::Read(v, *out, ctx);
    }
};

void ReadRecord(const RecordInfo& info, const nlohmann::json& v, void* record, LoadContext& ctx);

// Plain records registered with RegisterRecord.
template <typename R>
struct FieldCodec<R, std::enable_if_t<std::is_class_v<R> && !IsRef<R>::value && !IsContainer<R>::value &&
                                      std::is_default_constructible_v<R>>> {
    static std::string Kind() { return "record"; }
    static void Read(const nlohmann::json& v, R& out, LoadContext& ctx) {
        // Looked up when the data is read, so R must be registered by then; an unregistered type
        // compiles but is refused here.
        const RecordInfo* info = TypeRegistry::Instance().FindRecord(typeid(R));
        if (!info) {
            ctx.Fail("field of an unregistered record type");
        }
        ReadRecord(*info, v, &out, ctx);
    }
};

// Every read makes a new object, so two fields with equal data do not share one, and other holders
// of the old pointer see no change. Null gets no special treatment: it goes to R's codec, and a
// record refuses it.
template <typename R> struct FieldCodec<std::shared_ptr<R>> {
    static std::string Kind() { return FieldCodec<R>::Kind(); }
    static void Read(const nlohmann::json& v, std::shared_ptr<R>& out, LoadContext& ctx) {
        out = std::make_shared<R>();
        FieldCodec<R>::Read(v, *out, ctx);
    }
};

// `Holder` is the registered type: components are passed as Component*, records as their own type.
// A template by its path under assets/templates ("effects/Explosion1"), or null for none.
template <> struct FieldCodec<TemplateRef> {
    static std::string Kind() { return "template"; }
    static void Read(const nlohmann::json& v, TemplateRef& out, LoadContext& ctx);
};

// A void pointer must be cast back to the type it was made from. With several bases, a component's
// own address can differ from that of its Component part, so the second cast is needed to adjust
// it.
template <typename Holder> Holder* HolderFromVoid(void* p) {
    if constexpr (std::is_base_of_v<Component, Holder>) {
        return static_cast<Holder*>(static_cast<Component*>(p));
    } else {
        return static_cast<Holder*>(p);
    }
}

// Owner is deduced apart from Holder because a pointer to an inherited member has the base class
// as its type. This lets a derived type register fields of its base; Holder has to be given
// explicitly.
template <typename Holder, typename Owner, typename M>
FieldInfo MakeField(std::string name, M Owner::*member) {
    static_assert(std::is_base_of_v<Owner, Holder>, "field of an unrelated type");
    FieldInfo info;
    info.name = std::move(name);
    info.kind = FieldCodec<M>::Kind();
    // Captures just the member pointer and receives the object with each call, so one FieldInfo
    // serves all instances of the type.
    info.read = [member](void* owner, const nlohmann::json& v, LoadContext& ctx) {
        FieldCodec<M>::Read(v, HolderFromVoid<Holder>(owner)->*member, ctx);
    };
    // Other member types leave getFloat and setFloat as FieldInfo makes them, so test them before
    // calling.
    if constexpr (std::is_same_v<M, float>) {
        info.getFloat = [member](const void* owner) {
            // The const_cast is there to share HolderFromVoid; the value is only read.
            return HolderFromVoid<Holder>(const_cast<void*>(owner))->*member;
        };
        info.setFloat = [member](void* owner, float value) {
            HolderFromVoid<Holder>(owner)->*member = value;
        };
    }
    return info;
}

} // namespace platform
