// The death pit: it hurts the hero once per touch and puts it back at the checkpoint half a second
// later, unless the hero is past dead.
#include "platform/audio/AudioSource.hpp"
#include "player/KeyBoardController.hpp"
#include "player/PlayerHealth.hpp"
#include "support/HeroKit.hpp"

#include <gtest/gtest.h>
#include <memory>

using namespace platform;
using namespace platform::testing;
using ellor::PlayerHealth;
using nlohmann::json;

namespace {

// The hero stands on the pit from the start, so the touch comes with the first physics step.
std::unique_ptr<Harness> HeroOnThePit(int health) {
    auto game = std::make_unique<Harness>();
    AddHeroEffects(*game);
    // Centred at y = -0.5 and 1 high, the pit has its top at y = 0, right under the hero's feet,
    // and reaches from x = -2 to 2.
    const json pit = {{"name", "Pit"},
                      {"layer", "Hazard"},
                      {"position", {0, -0.5f}},
                      {"components",
                       {{{"type", "BoxCollider"}, {"size", {4, 1}}},
                        {{"type", "Die"}, {"checkPoint", "/CheckPoint"}, {"_dieTrap", "Sound"}}}},
                      {"children", {Sound("Sound", "hit")}}};
    game->LoadSceneJson(
        SceneWith({GroundBox("Ground", 10, 4, 6), PassPlatforms(30, 8, 2), pit,
                   json{{"name", "CheckPoint"}, {"position", {10, 4, 3}}},
                   HeroWithHealth({}, {.health = {{"health", health}}}), LevelCanvas(), GameOverCanvas()}));
    GiveHeroParameters(*game, "Ellor");
    // The depth of 0.7 differs from both the checkpoint's 3 and the 0 expected after the return,
    // so the test can tell which one the hero ends up with.
    game->Object("Ellor").transform.SetPosition(Vec3(0, 0, 0.7f));
    return game;
}

} // namespace

TEST(DeathPit, HurtsAndReturnsTheHeroToTheCheckPointHalfASecondLater) {
    struct Case {
        const char* name;
        int health;
        int healthAfter;
        bool dies;
        bool returned; // with the trap's sound
    };
    // The rows pin down two limits: a hurt needs health above 0, while the sound and the return
    // need only 0 or more. Death comes from the hurt that reaches 0, so a hero who starts at 0 is
    // returned without being blocked.
    const Case cases[] = {
        {"a heart lost", 3, 2, false, true},
        {"the last heart: dies and is still returned", 1, 0, true, true},
        {"already dead at zero: no hurt, still returned", 0, 0, false, true},
        {"below zero: nothing at all", -1, -1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto game = HeroOnThePit(c.health);
        // 0.45 s and the 0.1 s further down lie on either side of the half second: the hurt and
        // the sound have come by the first check, the return only by the second.
        game->RunFor(0.45f);
        EXPECT_EQ(game->Find<PlayerHealth>("Ellor").health, c.healthAfter);
        EXPECT_EQ(game->Find<ellor::KeyBoardController>("Ellor")._blockAllMove, c.dies);
        EXPECT_EQ(Plays(*game, game->Find<AudioSource>("/Pit/Sound")), c.returned ? 1 : 0);
        EXPECT_NEAR(game->Object("Ellor").transform.Position().x, 0, 1e-4f) << "not yet";

        game->RunFor(0.1f);
        const Vec3 at = game->Object("Ellor").transform.Position();
        if (c.returned) {
            EXPECT_FLOAT_EQ(at.x, 10);
            EXPECT_NEAR(at.y, 4, 0.05f);
            EXPECT_EQ(at.z, 0) << "the checkpoint's depth is not taken";
        } else {
            EXPECT_NEAR(at.x, 0, 1e-4f);
        }
        // The hero stood on the pit for the whole wait, so a hurt on every physics step would show
        // here as a lower count.
        EXPECT_EQ(game->Find<PlayerHealth>("Ellor").health, c.healthAfter) << "one hurt per touch";
        EXPECT_EQ(FailedCallbacks(*game), std::vector<std::string>{});
    }
}
