#pragma once
// A shared data object (assets/data/<Name>.json, one instance for the run) held by a field: scene
// data names it ("CrystalCave"), or gives null (or "") for none. A name whose file is missing or of another
// type refuses the scene. Using an empty one raises MissingReference.
#include "platform/core/Ref.hpp"

#include <memory>
#include <string>
#include <typeinfo>

namespace platform {

template <typename T> class DataRef {
public:
    DataRef() = default;
    DataRef(std::string name, std::shared_ptr<T> object) : name(std::move(name)), object(std::move(object)) {}

    const std::string& Name() const { return name; }
    T* Get() const { return object.get(); }
    explicit operator bool() const { return object != nullptr; }
    T& operator*() const {
        if (!object) {
            ThrowMissingReference(typeid(T).name());
        }
        return *object;
    }
    T* operator->() const { return &**this; }

private:
    std::string name;
    std::shared_ptr<T> object;
};

} // namespace platform
