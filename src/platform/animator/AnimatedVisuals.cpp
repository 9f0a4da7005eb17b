/*
 * Keeps the process-wide lists of colour and sprite accessors and finds, for a given object, the
 * first accessor that fits one of its components.
 */
#include "platform/animator/AnimatedVisuals.hpp"

#include "platform/core/SceneObject.hpp"

namespace platform {

namespace {

// Registrations form the outer loop, so their order outranks the order of the object's components.
// The accessor handed out points into the list, so it must not be kept across a later
// registration, which may move the elements.
template <typename Access>
Component* FindWired(const std::vector<Access>& wired, const SceneObject& object, const Access** found) {
    for (const auto& access : wired) {
        for (const auto& component : object.Components()) {
            if (access.matches(*component)) {
                *found = &access;
                return component.get();
            }
        }
    }
    *found = nullptr;
    return nullptr;
}

} // namespace

AnimatedVisuals& AnimatedVisuals::Instance() {
    static AnimatedVisuals visuals;
    return visuals;
}

void AnimatedVisuals::AddColor(AnimatedColorAccess access) {
    colors.push_back(std::move(access));
}

void AnimatedVisuals::AddSprite(AnimatedSpriteAccess access) {
    sprites.push_back(std::move(access));
}

Component* AnimatedVisuals::FindColor(const SceneObject& object, const AnimatedColorAccess** access) const {
    return FindWired(colors, object, access);
}

Component* AnimatedVisuals::FindSprite(const SceneObject& object, const AnimatedSpriteAccess** access) const {
    return FindWired(sprites, object, access);
}

} // namespace platform
