#pragma once
// Makes the colliders on its object one-way: bodies coming from below or from the side pass through,
// bodies landing on top stand on them. "Up" is the object's own up direction. A body that starts
// passing through keeps passing until it has left the collider, and no contact is reported meanwhile.
#include "platform/core/Component.hpp"

namespace platform {

template <typename T> class TypeBuilder;

class OneWayPlatform : public Component {
public:
    void OnEnabled() override;
    void OnDisabled() override;

    static void Describe(TypeBuilder<OneWayPlatform>& type);

private:
    void Changed();
};

} // namespace platform
