// The hero's projectile: flight along its facing, lifetime, what stops it, and the damage table's
// order, guarded rows and rows whose component type is not part of the game.
#include "player/Bullet.hpp"

#include "DamageProbes.hpp"
#include "platform/core/Register.hpp"
#include "platform/core/Resources.hpp"
#include "platform/core/SceneLoader.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/physics/RigidBody.hpp"
#include "player/DamageTable.hpp"
#include "support/Harness.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace platform;
using namespace platform::testing;
using ellor::Bullet;
using ellor::DamageTable;
using ellor::testing::Hits;

namespace {

using Lines = std::vector<std::string>;

// A trigger box of the given components, tag and x position.
std::string Box(const std::string& name, float x, const std::string& tag = "Untagged",
                const std::string& components = "") {
    // The box reaches 0.25 to either side of x and 1 above and below the line y = 0, so a bolt
    // flying along that line cannot miss it. `components` is a list of JSON objects without a
    // leading comma; the comma is added only when the list has something in it, to keep the JSON
    // valid.
    return R"({"name":")" + name + R"(","tag":")" + tag + R"(","position":[)" + std::to_string(x) +
           R"(,0],"components":[{"type":"BoxCollider","size":[0.5,2],"isTrigger":true})" +
           (components.empty() ? "" : "," + components) + "]}";
}

class BulletTest : public ::testing::Test {
protected:
    void Load(const std::vector<std::string>& objects) {
        // Commas go between objects only, so an empty list gives a valid scene with no objects.
        std::string list;
        for (const auto& o : objects) {
            list += (list.empty() ? "" : ",") + o;
        }
        game.LoadSceneJson(R"({"format":1,"objects":[)" + list + "]}");
    }

    // A projectile with these Bullet fields, spawned at `at` with `rotation`.
    SceneObject& Fire(const std::string& bulletFields, Vec3 at = Vec3(0), Quat rotation = Quat(1, 0, 0, 0)) {
        // Each call may bring other Bullet fields, so each gets a template name of its own:
        // test/bolt1, test/bolt2 and so on. Reusing one name would mix up the templates of several
        // shots in one test.
        const std::string name = "test/bolt" + std::to_string(++templates);
        // Gravity is off so that the flight stays straight and the speed checks need only the
        // facing. `bulletFields` is spliced in after "rb", again with a comma only when it is not
        // empty.
        game.Context().Assets().AddTemplate(
            name, nlohmann::json::parse(R"({"name":"Bolt","tag":"PlayerBullet","layer":"PlayerBullet",
                "components":[{"type":"RigidBody","gravityScale":0},
                              {"type":"CircleCollider","radius":0.1,"isTrigger":true},
                              {"type":"Bullet","rb":"."  )" +
                                        (bulletFields.empty() ? "" : "," + bulletFields) + "}]}"));
        // The reference is good only while the bolt exists. A test that waits for the bolt to go
        // wraps it in a Ref, which turns false once the object is destroyed.
        return Instantiate(game.GetScene(), *game.Context().Assets().LoadTemplate(name), at, rotation);
    }

    bool Alive(const SceneObject& bolt) const { return !bolt.IsDestroyed(); }

    // Replaces the whole table of this game. A row is a component type's name and whether it is
    // guarded: a guarded row hits only while the projectile is armed and disarms it, an unguarded
    // one ignores the arming.
    void Rows(std::vector<ellor::DamageRow> rows) { DamageTable::Of(game.Context()).rows = std::move(rows); }

    Harness game;
    int templates = 0;
};

TEST_F(BulletTest, FliesAlongTheFacingItWasSpawnedWith) {
    struct Case {
        const char* name;
        Vec3 euler;
        Vec2 direction;
    };
    const Case cases[] = {
        {"unturned flies right", {0, 0, 0}, {1, 0}},
        {"turned 180 about y flies left", {0, 180, 0}, {-1, 0}},
        {"turned 90 about z flies up", {0, 0, 90}, {0, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Load({});
        SceneObject& bolt = Fire(R"("speed":8,"TimeToLive":5)", Vec3(0), FromEuler(c.euler));
        game.Frames(30);
        const Vec2 velocity = bolt.GetComponent<RigidBody>()->Velocity();
        EXPECT_NEAR(velocity.x, 8 * c.direction.x, 1e-4f);
        EXPECT_NEAR(velocity.y, 8 * c.direction.y, 1e-4f);
        const Vec3 at = bolt.transform.Position();
        // Dividing by the 4 units expected brings the distance back to the unit direction. The
        // tolerance of 0.05 then means 0.2 units, a little more than the 0.13 covered in one
        // frame.
        EXPECT_NEAR(at.x / 4.0f, c.direction.x, 0.05f); // half a second at 8 units/s
        EXPECT_NEAR(at.y / 4.0f, c.direction.y, 0.05f);
    }
}

TEST_F(BulletTest, DisappearsAfterItsLifetimeEvenIfItHitNothing) {
    Load({});
    SceneObject& bolt = Fire(""); // the construction lifetime, 0.5 s
    Ref<SceneObject> handle(bolt);
    game.Frame(0.05f); // its first tick
    // The lifetime is measured from the end of the first tick, so the birth time is read after
    // that frame.
    const float born = game.Context().clock.Time();
    // Runs only frames that end before the lifetime does: nine of them, up to 0.45 s, and the
    // tenth below must remove the bolt. The 1e-4 keeps rounding in the summed clock from letting
    // that tenth frame into the loop.
    while (game.Context().clock.Time() + 0.05f < born + 0.5f - 1e-4f) {
        game.Frame(0.05f);
        ASSERT_TRUE(handle) << "gone early at " << game.Context().clock.Time();
    }
    game.Frame(0.05f);
    EXPECT_FALSE(handle);
}

TEST_F(BulletTest, WallsStopItAndEnemyShotsUnlessItIsUltimate) {
    struct Case {
        const char* name;
        const char* tag;
        bool ultimate;
        bool stops;
    };
    const Case cases[] = {
        {"wall", "Wall", false, true},
        {"wall stops an ultimate shot too", "Wall", true, true},
        {"enemy shot", "BulletEnemy", false, true},
        {"ultimate passes an enemy shot", "BulletEnemy", true, false},
        {"an enemy does not stop it", "Enemy", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Load({Box("Obstacle", 1, c.tag)});
        // The lifetime of 2 s is far longer than the 0.3 s run, so a bolt that is gone was stopped
        // by the obstacle and did not expire.
        Ref<SceneObject> bolt(
            Fire(std::string(R"("speed":10,"TimeToLive":2,"ultimate":)") + (c.ultimate ? "true" : "false")));
        game.RunFor(0.3f); // through x = 1 and on to 3
        EXPECT_EQ(!bolt, c.stops);
        if (bolt) {
            // The obstacle ends at x = 1.25, so a bolt beyond 2 has really passed through it.
            EXPECT_GT(bolt->transform.Position().x, 2.0f);
        }
    }
}

TEST_F(BulletTest, PassesThroughEnemiesAndHitsBossesAndChestsOncePerArming) {
    Rows({{"TestGrunt", false}, {"TestBoss", true}, {"TestChest", true}});
    Load({Box("Grunt1", 1, "Enemy", R"({"type":"TestGrunt"})"),
          Box("Chest", 2, "Untagged", R"({"type":"TestChest"})"),
          Box("Boss", 3, "Untagged", R"({"type":"TestBoss"})"),
          Box("Grunt2", 4, "Enemy", R"({"type":"TestGrunt"})")});
    Ref<SceneObject> bolt(Fire(R"("speed":10,"damage":3,"TimeToLive":2)"));
    game.RunFor(0.6f);
    // The chest's guarded hit disarms the bolt, which is still disarmed when it reaches the boss
    // at x = 3, so the boss is missing here. Grunt2 lies behind the boss and is hit all the same,
    // because its row is unguarded. Each line reads type, damage, object.
    EXPECT_EQ(Hits(game.Context()), (Lines{"TestGrunt:3@Grunt1", "TestChest:3@Chest", "TestGrunt:3@Grunt2"}));
    EXPECT_TRUE(bolt) << "damage never stops the projectile";
}

TEST_F(BulletTest, RowsRunInTableOrderAndMissingTypesArePassedBy) {
    // One object carries three kinds, in another order than the table's.
    Rows({{"NotBuiltYet", true},
          {"TestStatue", false},
          {"TestChest", true},
          {"TestGrunt", false},
          {"TestBoss", true}});
    Load({Box("Pile", 1, "Untagged",
              R"({"type":"TestBoss"},{"type":"TestGrunt"},{"type":"TestChest"},{"type":"TestStatue"})")});
    Fire(R"("speed":10,"TimeToLive":2)");
    game.RunFor(0.3f);
    // The missing guarded row did not disarm; the chest's guarded hit disarmed the boss's row.
    EXPECT_EQ(Hits(game.Context()), (Lines{"TestChest:1@Pile", "TestGrunt:1@Pile"}));
    // Exactly one message: a type name that is not registered is passed over in silence, while a
    // registered type that lacks the operation is reported and takes no hit.
    ASSERT_EQ(game.EngineLog().size(), 1u) << ::testing::PrintToString(game.EngineLog());
    EXPECT_TRUE(game.EngineLogMentions("TestStatue registers no TakeDamage(int)"));
}

TEST_F(BulletTest, GuardedRowsOncePerProjectileUnguardedOncePerContact) {
    Rows({{"TestGrunt", false}, {"TestBoss", true}});
    Load({Box("Both", 0, "Untagged", R"({"type":"TestGrunt"},{"type":"TestBoss"})")});
    // With speed 0 the bolt stays inside the box, so contacts begin and end only through the
    // collider being switched.
    SceneObject& bolt = Fire(R"("speed":0,"TimeToLive":3)");
    Collider& hitBox = *game.Object("Both").GetComponent<Collider>();
    game.Frames(3);
    for (int contact = 0; contact < 2; ++contact) { // leave and come back twice
        // Two frames off let the contact end; switching the collider on again then counts as a new
        // one.
        hitBox.SetEnabled(false);
        game.Frames(2);
        hitBox.SetEnabled(true);
        game.Frames(2);
    }
    // Three contacts in all, the first and two returns: the grunt is hit in each, the boss only in
    // the first.
    EXPECT_EQ(Hits(game.Context()),
              (Lines{"TestGrunt:1@Both", "TestBoss:1@Both", "TestGrunt:1@Both", "TestGrunt:1@Both"}));
    EXPECT_FALSE(bolt.GetComponent<Bullet>()->isDamage);
}

TEST_F(BulletTest, ReArmsAfterTimeToDamage) {
    Rows({{"TestBoss", true}});
    Load({Box("Boss", 0, "Untagged", R"({"type":"TestBoss"})")});
    Bullet& bullet = *Fire(R"("speed":0,"TimeToLive":3,"timeToDamage":0.3)").GetComponent<Bullet>();
    Collider& hitBox = *game.Object("Boss").GetComponent<Collider>();
    game.Frame(0.02f);
    game.Frame(0.02f);
    ASSERT_EQ(Hits(game.Context()).size(), 1u);
    EXPECT_FALSE(bullet.isDamage);
    // Whichever of the two short frames made the hit, at most 0.29 s of the 0.3 s have passed
    // after this one, and at least 0.31 s after the 0.06 s frame below.
    game.Frame(0.25f);
    EXPECT_FALSE(bullet.isDamage) << "not yet";
    game.Frame(0.06f);
    EXPECT_TRUE(bullet.isDamage);
    // The countdown is back at its full length, ready for the next guarded hit.
    EXPECT_FLOAT_EQ(bullet.damageTime, 0.3f);
    // Damage comes with the start of a contact, so the armed bolt needs the boss's collider to go
    // and return before it can hit again.
    hitBox.SetEnabled(false);
    game.Frame(0.02f);
    hitBox.SetEnabled(true);
    game.Frame(0.02f);
    game.Frame(0.02f);
    EXPECT_EQ(Hits(game.Context()), (Lines{"TestBoss:1@Boss", "TestBoss:1@Boss"}));
}

// A type of its own, because it must stay unregistered until the middle of the test below.
class LateTarget final : public ellor::testing::DamageProbe {};

TEST_F(BulletTest, ARowTakesEffectOnceItsTypeExists) {
    Rows({{"TestLateTarget", false}});
    // The grunt has no row in this table and the only row names an unknown type, so the first shot
    // must leave neither a hit nor a log line.
    Load({Box("Later", 1, "Untagged", R"({"type":"TestGrunt"})")});
    Fire(R"("speed":10,"TimeToLive":2)");
    game.RunFor(0.3f);
    EXPECT_TRUE(Hits(game.Context()).empty());
    EXPECT_TRUE(game.EngineLog().empty()) << ::testing::PrintToString(game.EngineLog());

    // The table is not touched again: the row set at the start begins to work because its name is
    // now known, so a name missing at the first shot must not be remembered as missing.
    RegisterType<LateTarget>("TestLateTarget", [](TypeBuilder<LateTarget>& type) {
        // The damage reaches a component through this registered operation; the type's name alone
        // would not be enough.
        type.Operation("TakeDamage", &ellor::testing::DamageProbe::TakeDamage);
    });
    Load({Box("Later", 1, "Untagged", R"({"type":"TestLateTarget"})")});
    Fire(R"("speed":10,"TimeToLive":2)");
    game.RunFor(0.3f);
    EXPECT_EQ(Hits(game.Context()), (Lines{"TestLateTarget:1@Later"}));
}

} // namespace
