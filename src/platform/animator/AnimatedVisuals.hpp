#pragma once
// How clips reach a component's colour and sprite. Those are not float fields, so reflection alone
// cannot key them; the folder that owns a coloured or sprite-showing component wires it in once
// (the engine does it for its renderers and UI graphics when it registers its types):
//
//   RegisterAnimatedColor<SpriteRenderer>(&SpriteRenderer::color);
//   RegisterAnimatedSprite<SpriteRenderer>([](SpriteRenderer& r, const std::string& frame) { ... });
//
// A color.r/g/b/a track writes the first wired component on its target, trying registrations in the
// order they were made (so renderers registered before UI images win on an object that has both).
// A sprite track passes its frame name to the wired setter unchanged; the setter reads it as the
// same sprite reference a scene file writes for that component's sprite field.
#include "platform/base/Color.hpp"

#include <functional>
#include <string>
#include <vector>

namespace platform {

class Component;
class SceneObject;

struct AnimatedColorAccess {
    std::function<bool(const Component&)> matches;
    std::function<Color(const Component&)> get;
    std::function<void(Component&, Color)> set;
};

struct AnimatedSpriteAccess {
    std::function<bool(const Component&)> matches;
    std::function<void(Component&, const std::string& frame)> set;
};

class AnimatedVisuals {
public:
    // Function-local static: the wiring is made once per process, like the type registry.
    static AnimatedVisuals& Instance();

    void AddColor(AnimatedColorAccess access);
    void AddSprite(AnimatedSpriteAccess access);

    // The first wired component on the object and how to reach it; nullptr when there is none.
    Component* FindColor(const SceneObject& object, const AnimatedColorAccess** access) const;
    Component* FindSprite(const SceneObject& object, const AnimatedSpriteAccess** access) const;

private:
    std::vector<AnimatedColorAccess> colors;
    std::vector<AnimatedSpriteAccess> sprites;
};

template <typename T>
void RegisterAnimatedColor(std::function<Color(const T&)> get, std::function<void(T&, Color)> set) {
    AnimatedVisuals::Instance().AddColor(
        AnimatedColorAccess{[](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; },
                            [get](const Component& c) { return get(static_cast<const T&>(c)); },
                            [set](Component& c, Color value) { set(static_cast<T&>(c), value); }});
}

template <typename T, typename Owner> void RegisterAnimatedColor(Color Owner::*member) {
    RegisterAnimatedColor<T>([member](const T& c) { return c.*member; },
                             [member](T& c, Color value) { c.*member = value; });
}

template <typename T> void RegisterAnimatedSprite(std::function<void(T&, const std::string&)> set) {
    AnimatedVisuals::Instance().AddSprite(AnimatedSpriteAccess{
        [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; },
        [set](Component& c, const std::string& frame) { set(static_cast<T&>(c), frame); }});
}

} // namespace platform
