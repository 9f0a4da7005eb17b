#pragma once
// Weak handles to scene objects and components. A handle reads as empty once its target has been
// purged (destruction takes effect at the end of the frame); using an empty handle raises
// MissingReference, which the engine catches around every callback.
#include "platform/base/Error.hpp"

#include <memory>
#include <string>
#include <type_traits>

namespace platform {

// Base of everything a Ref can point at. Its token expires when the object is deleted.
class Trackable {
public:
    Trackable() : token(std::make_shared<char>(0)) {}
    Trackable(const Trackable&) = delete;
    Trackable& operator=(const Trackable&) = delete;
    virtual ~Trackable() = default;

    std::weak_ptr<char> Token() const { return token; }

private:
    std::shared_ptr<char> token;
};

[[noreturn]] void ThrowMissingReference(const char* typeName);

template <typename T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : ptr(target) {
        if (target) {
            alive = static_cast<const Trackable*>(target)->Token();
        }
    }
    Ref(T& target) : Ref(&target) {}

    template <typename U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : ptr(other.Get()) {
        if (ptr) {
            alive = static_cast<const Trackable*>(ptr)->Token();
        }
    }

    // The target, or nullptr once it is gone.
    T* Get() const { return alive.expired() ? nullptr : ptr; }
    explicit operator bool() const { return Get() != nullptr; }

    T* operator->() const { return &Checked(); }
    T& operator*() const { return Checked(); }

    T& Checked() const {
        T* p = Get();
        if (!p) {
            ThrowMissingReference(typeid(T).name());
        }
        return *p;
    }

    void Reset() {
        ptr = nullptr;
        alive.reset();
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }

private:
    T* ptr = nullptr;
    std::weak_ptr<char> alive;
};

} // namespace platform
