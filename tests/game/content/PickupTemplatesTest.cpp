// Pickups and level props (assets/templates/pickups, assets/templates/level) reach the hero: a body on
// the hero's layer walking into each one hears it as the code expects, a trigger for what is picked
// up, a solid contact for the bounce mushroom and the finish, with the tag or name the code compares.
#include "platform/core/Register.hpp"
#include "platform/core/Resources.hpp"
#include "platform/core/SceneLoader.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/physics/Collision.hpp"
#include "support/Harness.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace platform;
using namespace platform::testing;

namespace {

struct Touches {
    std::vector<std::string> triggers; // "name#tag" of what the walker passed through
    std::vector<std::string> solids;   // and of what it bumped into
};

class WalkerProbe : public Component {
public:
    void OnTriggerEnter(Collider& other) override {
        Context().Static<Touches>().triggers.push_back(other.Object().name + "#" + other.Object().tag);
    }
    void OnCollisionEnter(const Collision& hit) override {
        Context().Static<Touches>().solids.push_back(hit.OtherObject().name + "#" + hit.OtherObject().tag);
    }
};

[[maybe_unused]] const bool probeRegistered = RegisterType<WalkerProbe>("WalkerProbe", nullptr);

// The hero's shape and layer, walking right along the floor line through whatever stands at x = 3.
constexpr const char* kWalker = R"({"format":1,"objects":[{"name":"Ellor","tag":"Player","layer":"Player",
    "components":[{"type":"RigidBody","gravityScale":0,"freezeRotation":true,"velocity":[5,0]},
                  {"type":"CapsuleCollider","size":[0.6,1.55],"offset":[0,0.8]},{"type":"WalkerProbe"}]}]})";

struct Case {
    const char* name;
    const char* templatePath;
    bool solid;
    const char* heard; // "name#tag"
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

class PickupTemplate : public ::testing::TestWithParam<Case> {};

TEST_P(PickupTemplate, TheHeroHearsItAsTheCodeExpects) {
    const Case& c = GetParam();
    Harness game(kWalker);
    Instantiate(game.GetScene(), *game.Context().Assets().LoadTemplate(c.templatePath), Vec3(3, 0.3f, 0),
                Quat(1, 0, 0, 0));
    game.RunFor(1.5f);
    const Touches& touches = game.Context().Static<Touches>();
    const std::vector<std::string> expected{c.heard};
    EXPECT_EQ(c.solid ? touches.solids : touches.triggers, expected);
    EXPECT_TRUE((c.solid ? touches.triggers : touches.solids).empty());
    EXPECT_TRUE(game.EngineLog().empty()) << ::testing::PrintToString(game.EngineLog());
}

INSTANTIATE_TEST_SUITE_P(
    Props, PickupTemplate,
    ::testing::Values(Case{"BronzeCoin", "pickups/BronzeCoin", false, "BronzeCoin#BronzeCoin"},
                      Case{"SilverCoin", "pickups/SilverCoin", false, "SilverCoin#SilverCoin"},
                      Case{"GoldCoin", "pickups/GoldCoin", false, "GoldCoin#GoldCoin"},
                      Case{"Potion", "pickups/Potion", false, "Potion#Potion"},
                      Case{"LScroll", "pickups/LScroll", false, "LScroll#Untagged"},
                      Case{"JScroll", "pickups/JScroll", false, "JScroll#Untagged"},
                      Case{"BounceMushroom", "level/BounceMushroom", true, "BounceMushroom#Jump"},
                      Case{"Finish", "level/Finish", true, "Finish#Finish"}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

} // namespace
