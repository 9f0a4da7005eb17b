#pragma once
// A component field naming an animation controller file: "hero" is assets/animations/hero.json.
// Scene data reads it through the codec in AnimatorControllerCodec.hpp; the controller is loaded
// once per run and shared by every animator that names it.
#include <memory>
#include <string>

namespace platform {

struct AnimatorController;

struct AnimatorControllerAsset {
    std::string path; // as written in the data ("hero", "enemies/walker")
    std::shared_ptr<const AnimatorController> controller;

    explicit operator bool() const { return controller != nullptr; }
};

} // namespace platform
