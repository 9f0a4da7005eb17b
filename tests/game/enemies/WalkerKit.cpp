/*
 * Builds scene descriptions as json and leaves the loading to the caller. Both walkers start from
 * the same body, then gain their own components, each made of defaults with the caller's fields
 * laid over them, and finally their children. Paths such as "Bar/Slider" and "Model/Muzzle" tie
 * components to those children, so names must change on both sides together. Templates have to be
 * registered before the scene loads, and the controller can be given just after it.
 */
#include "WalkerKit.hpp"

#include "platform/anim/AnimationLoader.hpp"
#include "platform/animator/Animator.hpp"
#include "platform/core/Resources.hpp"
#include "platform/core/RunContext.hpp"

#include <stdexcept>

namespace platform::testing {

namespace {
constexpr std::string_view kEnemyParameters = R"({
  "format": 1,
  "clips": [{"name": "still", "length": 1, "loop": true}],
  "parameters": [
    {"name": "Walk", "type": "bool"},
    {"name": "Attack", "type": "trigger"},
    {"name": "takeDamage", "type": "trigger"},
    {"name": "Shoot", "type": "trigger"}
  ],
  "states": [{"name": "Still", "clip": "still"}]
})";

// Used for both the position and the box size so that the feet rest exactly on top: with top 0 the
// centre is at 0.6 and the box spans 0 to 1.2. The tests aim shots at this height, so a change
// here moves their targets.
constexpr float kHalfHeight = 0.6f;

// Rotation is frozen so that hits and contacts cannot tip the box over.
nlohmann::json Body(const std::string& name, float x, float top) {
    return {{"name", name},
            {"tag", "Enemy"},
            {"layer", "Enemy"},
            {"position", {x, top + kHalfHeight}},
            {"components",
             {{{"type", "RigidBody"}, {"mass", 1}, {"gravityScale", 1}, {"freezeRotation", true}},
              {{"type", "BoxCollider"}, {"size", {0.8, 2 * kHalfHeight}}, {"friction", 0}},
              {{"type", "Animator"}}}}};
}

// Starts inactive, so a test that finds it active knows that something has shown it.
nlohmann::json Bar() {
    return {{"name", "Bar"},
            {"active", false},
            {"children", {{{"name", "Slider"}, {"components", {{{"type", "Slider"}}}}}}}};
}

// The base comes by value, so the result is a separate object. The update is shallow: a key in
// extra replaces the whole old value and new keys are added. An extra with an empty "layerMask"
// drops both default layers but keeps "maxDistance" at 8.
nlohmann::json Merged(nlohmann::json base, const nlohmann::json& extra) {
    base.update(extra);
    return base;
}

nlohmann::json Vision(const char* type, const nlohmann::json& extra) {
    return Merged(
        {{"type", type}, {"circleRadius", 0.3}, {"maxDistance", 8}, {"layerMask", {"Player", "Ground"}}},
        extra);
}

} // namespace

// The templates carry a name and no components, so nothing of their own moves or removes the
// copies, and tests can count them by name afterwards.
void AddEnemyStandIns(Harness& game) {
    Resources& assets = game.Context().Assets();
    for (const char* name : {"Explosion1", "Explosion2"}) {
        assets.AddTemplate(name, nlohmann::json{{"name", name}});
    }
    assets.AddTemplate("test/Coin", nlohmann::json{{"name", "Coin"}});
    assets.AddTemplate("test/Shot", nlohmann::json{{"name", "Shot"}});
}

void GiveEnemyParameters(Harness& game, std::string_view objectPath) {
    // Parsed on the first call and shared by later ones. The check stays outside the initialiser,
    // so a bad text fails each test that needs it, with the first parser error as the message.
    static const AnimatorLoadResult parsed =
        ParseAnimatorControllerText(kEnemyParameters, "enemy parameters");
    if (!parsed.Ok()) {
        throw std::runtime_error("the test controller does not load: " + parsed.errors.front());
    }
    game.Find<Animator>(objectPath).SetController(AnimatorControllerAsset{"test/enemy", parsed.controller});
}

nlohmann::json MeleeWalker(const MeleeParts& parts) {
    nlohmann::json walker = Body(parts.name, parts.x, parts.top);
    // A reference into walker: without the & the components would go into a copy and be lost from
    // the result.
    auto& components = walker["components"];
    components.push_back(Merged({{"type", "Enemy"}, {"animator", "."}, {"model", "Model"}}, parts.enemy));
    components.push_back(Merged(
        {{"type", "EnemyHealth"}, {"ENEMY", "."}, {"healthSlider", "Bar/Slider"}, {"_hiddenSlider", "Bar"}},
        parts.health));
    components.push_back(Merged({{"type", "EnemyLoot"}}, parts.loot));
    components.push_back({{"type", "EnemyAttack"}});
    components.push_back(Vision("EnemyVision", parts.vision));
    // The elements are themselves objects, so nlohmann reads the outer braces as an array of two
    // children and not as one object.
    walker["children"] = {{{"name", "Model"}}, Bar()};
    return walker;
}

nlohmann::json RangedWalker(const RangedParts& parts) {
    nlohmann::json walker = Body(parts.name, parts.x, parts.top);
    auto& components = walker["components"];
    components.push_back(Merged({{"type", "EnemyRange"},
                                 {"animator", "."},
                                 {"Model", "Model"},
                                 {"firePoint", "Model/Muzzle"},
                                 {"bullet", "test/Shot"}},
                                parts.range));
    components.push_back(Merged(
        {{"type", "RangeHealth"}, {"ENEMY", "."}, {"healthSlider", "Bar/Slider"}, {"_hiddenSlider", "Bar"}},
        parts.health));
    // Added bare, with no override from RangedParts; a test that wants a drop edits this component
    // in the returned json.
    components.push_back({{"type", "EnemyLoot"}});
    components.push_back(Vision("RangeEnemyVision", parts.vision));
    // The muzzle hangs under "Model", so turning the model carries it to the other side, from 0.5
    // to -0.5, and shots leave from the front either way.
    walker["children"] = {{{"name", "Model"}, {"children", {{{"name", "Muzzle"}, {"position", {0.5, 0.1}}}}}},
                          Bar()};
    return walker;
}

// Adds half of the 1.6 height to turn the ground level into a centre: top 0 gives 0.8, and the box
// then covers the walker's centre height of 0.6.
nlohmann::json StandingHero(float x, float top) {
    return Block("Ellor", x, top + 0.8f, 0.6f, 1.6f, "Player", "Player");
}

// Has no RigidBody, so it neither falls nor gets pushed and stays where a test puts it. Here y is
// the centre, unlike the top taken by the walkers and the hero.
nlohmann::json Block(std::string name, float x, float y, float width, float height, std::string layer,
                     std::string tag) {
    return {{"name", std::move(name)},
            {"tag", std::move(tag)},
            {"layer", std::move(layer)},
            {"position", {x, y}},
            {"components", {{{"type", "BoxCollider"}, {"size", {width, height}}}}}};
}

} // namespace platform::testing
