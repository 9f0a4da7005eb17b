// Rotate on the hero's fire points: turns with the keyboard direction, not while the hero is
// locked, so shots leave the way the hero faces.
#include "player/Rotate.hpp"

#include "platform/core/Resources.hpp"
#include "platform/input/InputState.hpp"
#include "platform/physics/RigidBody.hpp"
#include "player/KeyBoardController.hpp"
#include "player/StaffAttack.hpp"
#include "support/HeroKit.hpp"

#include <gtest/gtest.h>
#include <memory>

using namespace platform;
using namespace platform::testing;
using ellor::Rotate;
using nlohmann::json;

namespace {

// The hero with a basic shot whose real projectile ("test/bolt", speed 6) leaves from the fire
// point under "FirePoints", which carries Rotate.
std::unique_ptr<Harness> HeroWithFirePoints() {
    auto game = std::make_unique<Harness>();
    game->Context().Assets().AddTemplate("test/bolt",
                                         json::parse(R"({"name":"Bolt","layer":"PlayerBullet","components":[
            {"type":"RigidBody","gravityScale":0},{"type":"CircleCollider","radius":0.1,"isTrigger":true},
            {"type":"Bullet","rb":".","speed":6,"TimeToLive":2}]})"));
    HeroParts parts;
    parts.components = json::array({{{"type", "Weapon"},
                                     {"firePoint", "FirePoints/FirePoint"},
                                     {"bullet", "test/bolt"},
                                     {"shoot", "Audio/Shot"}}});
    parts.audio = json::array({Sound("Shot", "shot_poison")});
    json hero = Hero(parts);
    // The holder stands at the muzzle: a point offset along x under it would be mirrored twice
    // (by the half turn and by the hero's scale) and end up behind the hero.
    hero["children"].push_back({{"name", "FirePoints"},
                                {"position", {0.6, 1}},
                                {"components", {{{"type", "Rotate"}}}},
                                {"children", {{{"name", "FirePoint"}}}}});
    game->LoadSceneJson(SceneWith({GroundBox("Ground", 0, 0, 40), PassPlatforms(30, 3, 2), hero}));
    GiveHeroParameters(*game, "Ellor");
    return game;
}

Rotate& Turner(Harness& game) {
    return game.Find<Rotate>("/Ellor/FirePoints");
}
float Facing(Harness& game) {
    return game.Object("/Ellor/FirePoints/FirePoint").transform.Right().x;
}
void SetAxis(Harness& game, float value) {
    game.Context().Input().SetAxisOverride("Horizontal", value);
}

TEST(Rotate, TurnsHalfAboutYWhenTheDirectionOfTravelChanges) {
    struct Step {
        float axis;
        bool facingRight;
    };
    const Step steps[] = {{0, true},  {0.5f, true}, {-0.2f, false}, {-1, false},
                          {0, false}, {1, true},    {1, true}};
    auto game = HeroWithFirePoints();
    for (const Step& step : steps) {
        SCOPED_TRACE(step.axis);
        SetAxis(*game, step.axis);
        game->PhysicsTicks(2);
        EXPECT_FLOAT_EQ(Turner(*game).moveInput, step.axis);
        EXPECT_EQ(Turner(*game).facingRight, step.facingRight);
        EXPECT_NEAR(Facing(*game), step.facingRight ? 1 : -1, 1e-5f);
    }
}

TEST(Rotate, DoesNotTurnWhileTheHeroIsLocked) {
    auto game = HeroWithFirePoints();
    game->PhysicsTicks(1);
    game->Find<ellor::KeyBoardController>("Ellor")._blockAllMove = true;
    SetAxis(*game, -1);
    game->PhysicsTicks(5);
    EXPECT_TRUE(Turner(*game).facingRight);
    EXPECT_NEAR(Facing(*game), 1, 1e-5f);
    game->Find<ellor::KeyBoardController>("Ellor")._blockAllMove = false;
    game->PhysicsTicks(1);
    EXPECT_FALSE(Turner(*game).facingRight);
    EXPECT_NEAR(Facing(*game), -1, 1e-5f);
}

TEST(Rotate, TheHeroRunningLeftShootsLeftFromInFrontOfItself) {
    auto game = HeroWithFirePoints();
    SetAxis(*game, -1);
    game->Frames(10);
    ASSERT_LT(game->Object("Ellor").transform.LocalScale().x, 0) << "the hero mirrors by its scale";
    game->input.Tap(Key::K);
    game->Frame();
    game->Frame();
    SceneObject& bolt = game->Object("Bolt");
    EXPECT_LT(bolt.transform.Position().x, game->Object("Ellor").transform.Position().x);
    EXPECT_NEAR(bolt.GetComponent<RigidBody>()->Velocity().x, -6, 1e-4f);
}

} // namespace
