/*
 * Builds animator controllers and scene objects as JSON and drives a running Harness.
 * ParametersOnly supplies controller JSON that GiveController can parse and install on an object's
 * animator, while WalkUntil steps frames and watches HeroX. All lasting state sits in the Harness
 * passed in.
 */
#include "WorldKit.hpp"

#include "platform/anim/AnimationLoader.hpp"
#include "platform/animator/Animator.hpp"

#include <stdexcept>

namespace ellor::testing {

using nlohmann::json;
using platform::testing::Harness;

json ParametersOnly(const std::vector<std::pair<std::string, std::string>>& parameters) {
    json controller = {{"format", 1},
                       {"clips", {{{"name", "still"}, {"length", 1}, {"loop", true}}}},
                       {"parameters", json::array()},
                       {"states", {{{"name", "Still"}, {"clip", "still"}}}}};
    for (const auto& [name, kind] : parameters) {
        controller["parameters"].push_back({{"name", name}, {"type", kind}});
    }
    return controller;
}

void GiveController(Harness& game, std::string_view objectPath, const json& controller) {
    const platform::AnimatorLoadResult parsed =
        platform::ParseAnimatorControllerText(controller.dump(), "test controller");
    // A controller the parser refuses stops the test here with the first error, before any
    // animator is touched.
    if (!parsed.Ok()) {
        throw std::runtime_error("the test controller does not load: " + parsed.errors.front());
    }
    game.Find<platform::Animator>(objectPath)
        .SetController(
            platform::AnimatorControllerAsset{"test/" + std::string(objectPath), parsed.controller});
}

float HeroX(const Harness& game) {
    return game.Object("Ellor").transform.Position().x;
}

bool WalkUntil(Harness& game, platform::Key key, float x, float maxSeconds) {
    const bool right = key == platform::Key::D;
    game.input.Press(key);
    // Time is counted at 60 frames a second, so 5 seconds allow 300 frames. Standing exactly on x
    // does not count as passed.
    const bool reached = game.RunUntil([&] { return right ? HeroX(game) > x : HeroX(game) < x; },
                                       static_cast<int>(maxSeconds * 60));
    // The key is let go on failure too, and one more frame runs with it up.
    game.input.Release(key);
    game.Frame();
    return reached;
}

json Wall(std::string name, float x, json components) {
    // Both inserts go to the front, so the order ends as collider, animator, then the given
    // components.
    components.insert(components.begin(), json{{"type", "Animator"}});
    components.insert(components.begin(),
                      json{{"type", "BoxCollider"}, {"size", {0.5, 3}}, {"offset", {0, 1.5}}});
    return {{"name", std::move(name)}, {"layer", "Ground"}, {"position", {x, 0}}, {"components", components}};
}

} // namespace ellor::testing
