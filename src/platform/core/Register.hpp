/*
 * Fills the TypeRegistry with descriptions of component and record types. RegisterType first
 * collects what the type itself reveals (its hooks, a factory, a type test) and adds that to the
 * registry, then passes a TypeBuilder bound to the returned entry to the describe function, which
 * adds fields, operations, base and priority. Operations hide differently typed member functions
 * behind one signature taking a Component and an OperationArg. RegisterRecord works the same way
 * for records, which have only fields to describe. The macros start all this from the initialiser
 * of a static constant.
 */
#pragma once
// Registration of component and record types. A game component registers beside its class:
//
//   PLATFORM_REGISTER(KeyBoardController, type) {
//       type.Field("speed", &KeyBoardController::speed)
//           .Operation("JumpHandler", &KeyBoardController::JumpHandler);
//   }
//
// Include only from .cpp files.
#include "platform/core/Component.hpp"
#include "platform/core/FieldCodec.hpp"
#include "platform/core/TypeRegistry.hpp"

#include <type_traits>

namespace platform {

// The methods return the builder so that calls can be chained. The parameter type of the member
// function selects the Operation overload, and with it the ArgKind that is recorded.
template <typename T> class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info(info) {}

    // Owner is deduced apart from T because a pointer to an inherited member has the type of the
    // declaring class: if Base declares speed, &Derived::speed is a pointer to a member of Base.
    template <typename M, typename Owner> TypeBuilder& Field(std::string name, M Owner::*member) {
        info.fields.push_back(MakeField<T>(std::move(name), member));
        return *this;
    }

    template <typename Owner> TypeBuilder& Operation(std::string name, void (Owner::*fn)()) {
        // The static_cast makes no run-time check, so the component passed in must really be a T;
        // info.matches can tell.
        return Add(std::move(name), ArgKind::None,
                   [fn](Component& c, const OperationArg&) { (static_cast<T&>(c).*fn)(); });
    }
    template <typename Owner> TypeBuilder& Operation(std::string name, void (Owner::*fn)(int)) {
        return Add(std::move(name), ArgKind::Int,
                   [fn](Component& c, const OperationArg& a) { (static_cast<T&>(c).*fn)(ArgAs<int>(a)); });
    }
    template <typename Owner> TypeBuilder& Operation(std::string name, void (Owner::*fn)(float)) {
        return Add(std::move(name), ArgKind::Float,
                   [fn](Component& c, const OperationArg& a) { (static_cast<T&>(c).*fn)(ArgAs<float>(a)); });
    }
    template <typename Owner> TypeBuilder& Operation(std::string name, void (Owner::*fn)(bool)) {
        return Add(std::move(name), ArgKind::Bool,
                   [fn](Component& c, const OperationArg& a) { (static_cast<T&>(c).*fn)(ArgAs<bool>(a)); });
    }
    template <typename Owner>
    TypeBuilder& Operation(std::string name, void (Owner::*fn)(const std::string&)) {
        return Add(std::move(name), ArgKind::String, [fn](Component& c, const OperationArg& a) {
            (static_cast<T&>(c).*fn)(ArgAs<std::string>(a));
        });
    }
    // The view points into the temporary string returned by ArgAs, which lives only until the call
    // ends. A member function that keeps the text must copy it.
    template <typename Owner> TypeBuilder& Operation(std::string name, void (Owner::*fn)(std::string_view)) {
        return Add(std::move(name), ArgKind::String, [fn](Component& c, const OperationArg& a) {
            (static_cast<T&>(c).*fn)(ArgAs<std::string>(a));
        });
    }
    template <typename Owner> TypeBuilder& Operation(std::string name, void (Owner::*fn)(std::string)) {
        return Add(std::move(name), ArgKind::String, [fn](Component& c, const OperationArg& a) {
            (static_cast<T&>(c).*fn)(ArgAs<std::string>(a));
        });
    }

    // Inherits the fields and operations registered for a base class.
    template <typename B> TypeBuilder& Base() {
        static_assert(std::is_base_of_v<B, T>);
        // Only the identity of the base is stored; no fields or operations are copied at this
        // point.
        info.base = typeid(B);
        return *this;
    }

    TypeBuilder& Priority(int priority) {
        info.priority = priority;
        return *this;
    }

private:
    // Reads the argument as exactly A, except that an int may widen to float (3 arrives as 3.0f).
    // Any other mismatch gives the default value instead of an error: a bool operation given the
    // int 1 receives false, and a string operation given a number receives an empty string.
    template <typename A> static A ArgAs(const OperationArg& a) {
        if (const A* v = std::get_if<A>(&a)) {
            return *v;
        }
        // This has to be decided at compile time: with A as std::string, returning a float would
        // not compile.
        if constexpr (std::is_same_v<A, float>) {
            if (const int* i = std::get_if<int>(&a)) {
                return static_cast<float>(*i);
            }
        }
        return A{};
    }

    TypeBuilder& Add(std::string name, ArgKind kind,
                     std::function<void(Component&, const OperationArg&)> fn) {
        info.operations.push_back(OperationInfo{std::move(name), kind, std::move(fn)});
        return *this;
    }

    // Refers to the entry that the registry returned, so builder calls change the registered
    // description directly and the builder must not outlive it.
    TypeInfo& info;
};

template <typename R> class RecordBuilder {
public:
    explicit RecordBuilder(RecordInfo& info) : info(info) {}
    template <typename M, typename Owner> RecordBuilder& Field(std::string name, M Owner::*member) {
        info.fields.push_back(MakeField<R>(std::move(name), member));
        return *this;
    }

private:
    RecordInfo& info;
};

// True when T's hook `Own` is not Component's `Base`, which does nothing.
template <typename Own, typename Base> constexpr bool Overrides = !std::is_same_v<Own, Base>;

// The hooks T overrides, itself or in a base below Component. A hook named from here as Component's
// member is the base one; one that cannot be named from here (not public) is declared in T or a base,
// so it is T's own.
template <typename T> ComponentHooks OwnHooks() {
    // A hook whose requires test fails keeps the default that ComponentHooks gives it.
    ComponentHooks h;
    if constexpr (requires { &T::OnPhysicsTick; }) {
        // A pointer to a member has the type of the class that declares it. If T inherits the hook
        // unchanged, both types name Component and the flag is false; if T or a class between them
        // declares it, the types differ and the flag is true.
        h.physicsTick = Overrides<decltype(&T::OnPhysicsTick), decltype(&Component::OnPhysicsTick)>;
    }
    if constexpr (requires { &T::OnFrameTick; }) {
        h.frameTick = Overrides<decltype(&T::OnFrameTick), decltype(&Component::OnFrameTick)>;
    }
    if constexpr (requires { &T::OnLateTick; }) {
        h.lateTick = Overrides<decltype(&T::OnLateTick), decltype(&Component::OnLateTick)>;
    }
    if constexpr (requires { &T::OnTriggerEnter; }) {
        h.triggerEnter = Overrides<decltype(&T::OnTriggerEnter), decltype(&Component::OnTriggerEnter)>;
    }
    if constexpr (requires { &T::OnTriggerStay; }) {
        h.triggerStay = Overrides<decltype(&T::OnTriggerStay), decltype(&Component::OnTriggerStay)>;
    }
    if constexpr (requires { &T::OnTriggerExit; }) {
        h.triggerExit = Overrides<decltype(&T::OnTriggerExit), decltype(&Component::OnTriggerExit)>;
    }
    if constexpr (requires { &T::OnCollisionEnter; }) {
        h.collisionEnter = Overrides<decltype(&T::OnCollisionEnter), decltype(&Component::OnCollisionEnter)>;
    }
    if constexpr (requires { &T::OnCollisionStay; }) {
        h.collisionStay = Overrides<decltype(&T::OnCollisionStay), decltype(&Component::OnCollisionStay)>;
    }
    if constexpr (requires { &T::OnCollisionExit; }) {
        h.collisionExit = Overrides<decltype(&T::OnCollisionExit), decltype(&Component::OnCollisionExit)>;
    }
    // A new hook needs its own block above; without one it keeps its default for every type.
    return h;
}

template <typename T> bool RegisterType(std::string name, void (*describe)(TypeBuilder<T>&)) {
    TypeInfo info;
    info.name = std::move(name);
    info.type = typeid(T);
    info.hooks = OwnHooks<T>();
    // An abstract type, or one without a default constructor, is registered with no factory. It
    // can still serve as a Base for others.
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
        info.factory = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
    }
    // Accepts objects of classes derived from T as well as T itself.
    info.matches = [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; };
    // info is moved from here, so the builder has to work on the returned entry; changes to the
    // local variable would be lost.
    TypeInfo& added = TypeRegistry::Instance().Add(std::move(info));
    if (describe) {
        TypeBuilder<T> builder(added);
        describe(builder);
    }
    return true;
}

template <typename R> bool RegisterRecord(std::string name, void (*describe)(RecordBuilder<R>&)) {
    RecordInfo info;
    info.name = std::move(name);
    // The shared_ptr<void> keeps the deleter made for R, so the record is still destroyed as an R
    // after its type is erased.
    info.create = [] { return std::static_pointer_cast<void>(std::make_shared<R>()); };
    RecordInfo& added = TypeRegistry::Instance().AddRecord(typeid(R), std::move(info));
    RecordBuilder<R> builder(added);
    // A describe function is required here, while RegisterType accepts null.
    describe(builder);
    return true;
}

} // namespace platform

// Self-registration for types in an OBJECT library (the game); the engine registers explicitly.
#define PLATFORM_REGISTER(Type, builder)                                                                     \
    static void PlatformDescribe_##Type(::platform::TypeBuilder<Type>& builder);                             \
    [[maybe_unused]] static const bool platformRegistered_##Type =                                           \
        ::platform::RegisterType<Type>(#Type, &PlatformDescribe_##Type);                                     \
    static void PlatformDescribe_##Type(::platform::TypeBuilder<Type>& builder)

// Declares the describe function, registers it through the static's initialiser, then opens its
// definition, so the braces written after the macro become its body. Type is pasted into
// identifiers and so must be a plain name without "::".
#define PLATFORM_REGISTER_RECORD(Type, builder)                                                              \
    static void PlatformDescribeRecord_##Type(::platform::RecordBuilder<Type>& builder);                     \
    [[maybe_unused]] static const bool platformRecordRegistered_##Type =                                     \
        ::platform::RegisterRecord<Type>(#Type, &PlatformDescribeRecord_##Type);                             \
    static void PlatformDescribeRecord_##Type(::platform::RecordBuilder<Type>& builder)
