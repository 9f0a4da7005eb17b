#pragma once
// What a field reader may ask of the loader while it builds a scene or template instance.
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

class SceneObject;
class Resources;

// A refused scene or template: the message names the file, the object path and the field.
class LoadError : public std::runtime_error {
public:
    explicit LoadError(const std::string& what) : std::runtime_error(what) {}
};

class LoadContext {
public:
    virtual ~LoadContext() = default;

    // The object whose component is being read.
    virtual SceneObject& Object() = 0;
    // Runs after every object of the file is built, so paths can point anywhere in it.
    virtual void Defer(std::function<void()> resolve) = 0;
    // Resolves "/Root/Child" (from the scene's roots), "Child/Grand", "." or "../Sibling" relative
    // to `from`, through inactive objects. Returns nullptr when nothing is there.
    virtual SceneObject* ResolvePath(SceneObject& from, std::string_view path) = 0;
    virtual Resources& Assets() = 0;
    // Layer index by name, or -1.
    virtual int LayerFromName(std::string_view name) = 0;
    // Refuses the file with a message naming file, object and field.
    [[noreturn]] virtual void Fail(const std::string& message) = 0;
};

} // namespace platform
