// The fifteen staff attacks: their buttons, fire points, templates and sounds, the strict cooldown
// shared by keyboard and touch, the movement lock, the three-way fan, and disabled members.
#include "platform/animator/Animator.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/core/Resources.hpp"
#include "player/KeyBoardController.hpp"
#include "player/StaffAttack.hpp"
#include "support/HeroKit.hpp"

#include <gtest/gtest.h>
#include <memory>

using namespace platform;
using namespace platform::testing;
using ellor::StaffAttack;
using nlohmann::json;

namespace {

// The hero's fire points: a holder at the muzzle, the basic point on it, the skill L point a little
// higher and the fan's two turned points.
json FirePoints() {
    // Points without a position of their own lie exactly on the holder. FirePoint, FanUp and
    // FanDown therefore share one place and differ only in rotation, while FirePointSkill is 0.3
    // higher, which lets a position check tell it from FirePoint.
    return {{"name", "FirePoints"},
            {"position", {0.6, 1.0}},
            {"children",
             {{{"name", "FirePoint"}},
              {{"name", "FirePointSkill"}, {"position", {0, 0.3}}},
              {{"name", "FanUp"}, {"rotation", 15}},
              {{"name", "FanDown"}, {"rotation", -15}}}}};
}

// The hero on flat ground carrying the given attack components, with the fire points above, the
// shot sounds "Audio/Shot", "Audio/Shot2", "Audio/Shot3" and the marker templates "test/basic"
// and "test/skill" (objects named "Basic" and "Skill").
std::unique_ptr<Harness> Armed(const std::vector<json>& attacks) {
    auto game = std::make_unique<Harness>();
    // The templates have no components, so nothing on a spawned marker moves it or ends its life.
    // It stays at the fire point, and CountObjects gives the number of shots since the scene was
    // loaded.
    game->Context().Assets().AddTemplate("test/basic", json{{"name", "Basic"}});
    game->Context().Assets().AddTemplate("test/skill", json{{"name", "Skill"}});
    HeroParts parts;
    parts.components = json(attacks);
    parts.audio = {Sound("Shot", "shot_poison"), Sound("Shot2", "shot_ice"), Sound("Shot3", "shot_fire")};
    json hero = Hero(parts);
    hero["children"].push_back(FirePoints());
    game->LoadSceneJson(SceneWith({GroundBox("Ground", 0, 0, 40), PassPlatforms(30, 3, 2), hero}));
    GiveHeroParameters(*game, "Ellor");
    return game;
}

// One attack component as the hero template writes it, for the basic shot, skill L or skill J.
json Attack(const std::string& type, const std::string& shape, json extra = json::object()) {
    // The cooldown in seconds: a shot at time t sets nextTime to t + 0.5. The frame lengths in the
    // tests below are chosen around this value.
    json c = {{"type", type}, {"timeRate", 0.5}};
    // The three shapes use different field names for the same things: skill L reads firePoint1,
    // bullet1 and shoot2, while skill J reads firePoint, bullet and shoot3. Any shape other than
    // "basic" or "skillL" is written as skill J.
    if (shape == "basic") {
        c.update({{"firePoint", "FirePoints/FirePoint"}, {"bullet", "test/basic"}, {"shoot", "Audio/Shot"}});
    } else if (shape == "skillL") {
        c.update({{"firePoint1", "FirePoints/FirePointSkill"},
                  {"bullet1", "test/skill"},
                  {"shoot2", "Audio/Shot2"}});
    } else {
        c.update(
            {{"firePoint", "FirePoints/FirePoint"}, {"bullet", "test/skill"}, {"shoot3", "Audio/Shot3"}});
    }
    // Merged last, so a test can add fields, such as the fan's two further points, or override
    // those set above.
    c.update(extra);
    return c;
}

ellor::KeyBoardController& Mover(Harness& game) {
    return game.Find<ellor::KeyBoardController>("Ellor");
}
AudioSource& ShotSound(Harness& game, const char* name) {
    return game.Find<AudioSource>(std::string("/Ellor/Audio/") + name);
}
int Shots(const Harness& game) {
    return CountObjects(game, "Basic") + CountObjects(game, "Skill");
}
void Press(Harness& game, Key key, float frame) {
    game.input.Tap(key);
    game.Frame(frame);
}

TEST(StaffWeapons, EachMemberFiresOnItsOwnButtonFromItsOwnFieldsOnly) {
    struct Case {
        const char* type;
        const char* shape;
        Key button; // K = "Fire1", L = "Fire2", J = "Fire3"
        const char* spawned;
        const char* at; // the fire point
        const char* sound;
    };
    // Fourteen of the fifteen attacks. Weapon2 is left to the fan test below, since it spawns
    // three objects instead of one.
    const Case cases[] = {
        {"Weapon", "basic", Key::K, "Basic", "FirePoint", "Shot"},
        {"Weapon1", "skillL", Key::L, "Skill", "FirePointSkill", "Shot2"},
        {"IceWeapon", "basic", Key::K, "Basic", "FirePoint", "Shot"},
        {"IceWeapon1", "skillL", Key::L, "Skill", "FirePointSkill", "Shot2"},
        {"IceWeapon2", "skillJ", Key::J, "Skill", "FirePoint", "Shot3"},
        {"WindWeapon", "basic", Key::K, "Basic", "FirePoint", "Shot"},
        {"WindWeapon1", "skillL", Key::L, "Skill", "FirePointSkill", "Shot2"},
        {"WindWeapon2", "skillJ", Key::J, "Skill", "FirePoint", "Shot3"},
        {"FireWeapon", "basic", Key::K, "Basic", "FirePoint", "Shot"},
        {"FireWeapon1", "skillL", Key::L, "Skill", "FirePointSkill", "Shot2"},
        {"FireWeapon2", "skillJ", Key::J, "Skill", "FirePoint", "Shot3"},
        {"AbyssWeapon", "basic", Key::K, "Basic", "FirePoint", "Shot"},
        {"AbyssWeapon1", "skillL", Key::L, "Skill", "FirePointSkill", "Shot2"},
        {"AbyssWeapon2", "skillJ", Key::J, "Skill", "FirePoint", "Shot3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        auto game = Armed({Attack(c.type, c.shape)});
        game->Frame(0.25f);
        // The two foreign buttons are pressed first, while no cooldown is running that could hide
        // a wrong shot.
        for (Key other : {Key::K, Key::L, Key::J}) {
            if (other != c.button) {
                Press(*game, other, 0.25f);
            }
        }
        EXPECT_EQ(Shots(*game), 0) << "another button fired it";
        Press(*game, c.button, 0.25f);
        // Must hold before the object is looked up by name on the next line.
        ASSERT_EQ(CountObjects(*game, c.spawned), 1);
        const SceneObject& shot = game->Object(c.spawned);
        EXPECT_TRUE(
            Approximately(shot.transform.Position(),
                          game->Object(std::string("/Ellor/FirePoints/") + c.at).transform.Position()));
        // All three sounds are checked, so an attack that played a second sound besides its own
        // would fail too.
        for (const char* sound : {"Shot", "Shot2", "Shot3"}) {
            EXPECT_EQ(Plays(*game, ShotSound(*game, sound)), std::string(sound) == c.sound ? 1 : 0) << sound;
        }
    }
}

TEST(StaffWeapons, TheFanSkillShootsOneAtEachOfItsThreePointsWithOneSound) {
    // The skill J shape already supplies firePoint; the extra fields add the other two points of
    // the fan.
    auto game = Armed({Attack("Weapon2", "skillJ",
                              {{"firePoint1", "FirePoints/FanUp"}, {"firePoint2", "FirePoints/FanDown"}})});
    game->Frame(0.25f);
    Press(*game, Key::J, 0.25f);
    std::vector<float> angles;
    game->GetScene().VisitAll([&](SceneObject& o) {
        if (o.name == "Skill") {
            EXPECT_TRUE(Approximately(o.transform.Position(),
                                      game->Object("/Ellor/FirePoints/FirePoint").transform.Position()));
            angles.push_back(o.transform.EulerAngles().z);
        }
        return true;
    });
    // Stops the test before the indexing below if a shot is missing.
    ASSERT_EQ(angles.size(), 3u);
    // The angles come in the order of the visit, which is expected to match firePoint, firePoint1,
    // firePoint2. Euler angles are reported from 0 up to 360, so the downward point reads 360 - 15
    // = 345.
    EXPECT_NEAR(angles[0], 0, 1e-3f);
    EXPECT_NEAR(angles[1], 15, 1e-3f);
    EXPECT_NEAR(angles[2], 345, 1e-3f); // -15
    EXPECT_EQ(Plays(*game, ShotSound(*game, "Shot3")), 1);
}

TEST(StaffWeapons, ASecondPressWithinTheCooldownIsLostNotQueued) {
    auto game = Armed({Attack("Weapon", "basic")});
    StaffAttack& weapon = game->Find<StaffAttack>("Ellor");
    Animator& animator = game->Find<Animator>("Ellor");
    game->Frame(0.25f);
    Press(*game, Key::K, 0.25f); // t = 0.5
    EXPECT_EQ(Shots(*game), 1);
    EXPECT_TRUE(animator.IsTriggerSet("Shoot"));
    // Fired at t = 0.5 with a timeRate of 0.5, so the next shot needs a time strictly later than
    // 1.0.
    EXPECT_FLOAT_EQ(weapon.nextTime, 1.0f);
    // Cleared by hand so that the check after the refused presses shows whether one of them set
    // the trigger again.
    animator.ResetTrigger("Shoot");
    Press(*game, Key::K, 0.25f); // t = 0.75
    Press(*game, Key::K, 0.25f); // t = 1.0: not strictly later than nextTime
    EXPECT_EQ(Shots(*game), 1);
    // A refused press must not push the cooldown further either, or steady tapping would keep the
    // hero from ever firing.
    EXPECT_FLOAT_EQ(weapon.nextTime, 1.0f);
    EXPECT_FALSE(animator.IsTriggerSet("Shoot"));
    // These frames take the clock past 1.0 with no new press, so a remembered one would fire here.
    game->Frames(30);
    EXPECT_EQ(Shots(*game), 1) << "a refused press is not remembered";
    Press(*game, Key::K, 0.25f);
    EXPECT_EQ(Shots(*game), 2);
    EXPECT_EQ(Plays(*game, ShotSound(*game, "Shot")), 2);
}

TEST(StaffWeapons, ALockedHeroFiresNothingAndKeepsItsCooldown) {
    auto game =
        Armed({Attack("Weapon", "basic"), Attack("Weapon1", "skillL"), Attack("IceWeapon2", "skillJ")});
    Mover(*game)._blockAllMove = true;
    game->Frame(0.25f);
    game->input.Tap(Key::K);
    game->input.Tap(Key::L);
    game->input.Tap(Key::J);
    game->Frame(0.25f);
    // Each attack is now tried through its touch entry as well, after the key taps of the last
    // frame. Both ways must respect the lock and leave nextTime at its initial 0.
    for (const auto& attack : game->Object("Ellor").GetComponents<StaffAttack>()) {
        attack->ShootButtonDown();
        EXPECT_EQ(attack->nextTime, 0.0f);
    }
    EXPECT_EQ(Shots(*game), 0);
    EXPECT_FALSE(game->Find<Animator>("Ellor").IsTriggerSet("Shoot"));
    EXPECT_EQ(Plays(*game, ShotSound(*game, "Shot")), 0);

    Mover(*game)._blockAllMove = false;
    // This press counts at t = 0.75. Had the refused tap at t = 0.5 started a cooldown, nextTime
    // would be 1.0 and the shot would fail.
    Press(*game, Key::K, 0.25f);
    EXPECT_EQ(Shots(*game), 1);
}

TEST(StaffWeapons, KeyboardAndTouchShareOneCooldown) {
    struct Case {
        const char* name;
        bool keyFirst;
    };
    for (const Case c : {Case{"key, then touch", true}, Case{"touch, then key", false}}) {
        SCOPED_TRACE(c.name);
        auto game = Armed({Attack("FireWeapon", "basic")});
        StaffAttack& weapon = game->Find<StaffAttack>("Ellor");
        game->Frame(0.25f);
        // A key shot happens inside the frame, at the time after the step; a touch shot happens in
        // the call, before the clock moves. Key first: the shot at 0.35 sets nextTime to 0.85, and
        // the touch at 0.35 is refused. Touch first: the shot at 0.25 sets it to 0.75, and the key
        // at 0.45 is refused.
        auto fire = [&](bool byKey) {
            if (byKey) {
                Press(*game, Key::K, 0.1f);
            } else {
                weapon.ShootButtonDown();
                game->Frame(0.1f);
            }
        };
        fire(c.keyFirst);
        fire(!c.keyFirst);
        EXPECT_EQ(Shots(*game), 1);
        game->Frame(0.5f);
        // The second shot uses the input that was refused, at 0.95 for touch or 1.05 for the key,
        // both past the cooldown the other input started.
        fire(!c.keyFirst);
        EXPECT_EQ(Shots(*game), 2);
    }
}

TEST(StaffWeapons, ADisabledMemberIgnoresItsKeyButItsTouchButtonWorks) {
    // A skill waiting for its scroll; WindWeapon1 would fetch late if it fetched before its first tick.
    auto game = Armed({Attack("WindWeapon1", "skillL", {{"enabled", false}})});
    StaffAttack& skill = game->Find<StaffAttack>("Ellor");
    game->Frame(0.25f);
    Press(*game, Key::L, 0.25f);
    EXPECT_EQ(Shots(*game), 0);
    skill.ShootButtonDown();
    // Counted with no frame in between, so the shot has to be spawned within the call itself.
    EXPECT_EQ(Shots(*game), 1);
    EXPECT_EQ(Plays(*game, ShotSound(*game, "Shot2")), 1);
    EXPECT_TRUE(game->EngineLog().empty()) << ::testing::PrintToString(game->EngineLog());
}

TEST(StaffWeapons, MembersKeepTheirOwnCooldowns) {
    auto game =
        Armed({Attack("Weapon", "basic"), Attack("Weapon1", "skillL"), Attack("IceWeapon2", "skillJ")});
    game->Frame(0.25f);
    // All three taps fall in the same frame. With one common cooldown the first attack would block
    // the other two; separate ones give one "Basic" and two "Skill" objects, as Weapon1 and
    // IceWeapon2 both spawn the skill template.
    game->input.Tap(Key::K);
    game->input.Tap(Key::L);
    game->input.Tap(Key::J);
    game->Frame(0.25f);
    EXPECT_EQ(CountObjects(*game, "Basic"), 1);
    EXPECT_EQ(CountObjects(*game, "Skill"), 2);
}

} // namespace
