#pragma once
// The full-screen poison tint of the heads-up display. The hero's health lights it at each
// poisoning; the poisoners find it by its path (it is inactive while unlit) and switch it off again.
#include "platform/core/Ref.hpp"

#include <string_view>

namespace platform {
class Scene;
class SceneObject;
} // namespace platform

namespace ellor {

inline constexpr std::string_view kPoisonPanelPath = "/AllCanvas/MobileCanvas/PoisonPanel";

platform::Ref<platform::SceneObject> FindPoisonPanel(const platform::Scene& scene);

} // namespace ellor
