/*
 * Checks object transforms on small scenes given as JSON text in a bare harness, and the vector
 * helpers on plain values. A transform test fetches objects by name, changes a pose or a parent,
 * and reads world position, direction, scale or stamp straight back without stepping a frame.
 * Results that go through rotation or parenting are compared within a tolerance, while stored
 * positions and MoveTowards results must match exactly.
 */
#include "support/Harness.hpp"

#include <cstdint>
#include <functional>
#include <gtest/gtest.h>

using namespace platform;
using namespace platform::testing;

namespace {

// Checks each axis separately, so a failure names the one that is off; 1e-5 leaves room for the
// rounding of turns and scales.
void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}
} // namespace

TEST(Transform, RootPositionsRoundTripExactly) {
    Harness game(R"({"format":1,"objects":[{"name":"Platform"}]})", HarnessOptions::Bare());
    Transform& t = game.Object("Platform").transform;
    const Vec3 target(12.345678f, -0.1f, 0.3f);
    Vec3 p(0.0f);
    // The way is about 12.35 long, so steps of 0.0137 need about 902 rounds. The limit of 1000
    // ends the loop if rounding in the stored position keeps the target from being hit exactly.
    for (int i = 0; i < 1000 && p != target; ++i) {
        p = MoveTowards(t.Position(), target, 0.0137f);
        t.SetPosition(p);
    }
    EXPECT_EQ(t.Position().y, target.y);
    EXPECT_EQ(t.Position().z, target.z);
    EXPECT_EQ(t.Position(), target);
}

TEST(Transform, MirroredParentMirrorsChildPositionsButNotTheirRotation) {
    Harness game(R"({"format":1,"objects":[{"name":"Hero","position":[5,1],"scale":[-1,1,1],
        "children":[{"name":"FirePoint","position":[1,0.5]}]}]})",
                 HarnessOptions::Bare());
    Transform& fire = game.Object("FirePoint").transform;
    // The parent's scale of -1 turns the child's offset of 1 into -1: 5 - 1 = 4 across and 1 + 0.5
    // = 1.5 up.
    ExpectNear(fire.Position(), Vec3(4, 1.5f, 0));
    ExpectNear(fire.Right(), Vec3(1, 0, 0));
    EXPECT_EQ(game.Object("Hero").transform.LocalScale().x, -1.0f) << "scale is stored as given";
}

TEST(Transform, TurnAbout180DegreesOnYTurnsChildrenAndTheRightDirection) {
    Harness game(R"({"format":1,"objects":[{"name":"Hero","position":[5,1],
        "children":[{"name":"FirePoint","position":[1,0.5]}]}]})",
                 HarnessOptions::Bare());
    Transform& hero = game.Object("Hero").transform;
    hero.Rotate(Vec3(0, 180, 0));
    ExpectNear(hero.Right(), Vec3(-1, 0, 0));
    // The half turn takes the offset (1, 0.5) to (-1, 0.5), the same place a mirrored parent
    // gives, but here the child's right direction flips as well.
    ExpectNear(game.Object("FirePoint").transform.Position(), Vec3(4, 1.5f, 0));
    ExpectNear(game.Object("FirePoint").transform.Right(), Vec3(-1, 0, 0));
    hero.Rotate(Vec3(0, 180, 0));
    ExpectNear(hero.Right(), Vec3(1, 0, 0));
}

TEST(Transform, ZRotationAfterAYTurnComposesInSelfSpace) {
    Harness game(R"({"format":1,"objects":[{"name":"Arrow"}]})", HarnessOptions::Bare());
    Transform& t = game.Object("Arrow").transform;
    t.Rotate(Vec3(0, 180, 0));
    // The order and the space both matter: a quarter turn about the world's Z axis would leave the
    // right direction pointing down instead.
    t.Rotate(Vec3(0, 0, 90));
    // Turned to face left, then tilted up about its own depth axis: its right points up.
    ExpectNear(t.Right(), Vec3(0, 1, 0));
}

TEST(Transform, ReparentingKeepsTheWorldPose) {
    Harness game(R"({"format":1,"objects":[
        {"name":"Boat","position":[10,2],"rotation":30,"scale":[-2,2,1]},
        {"name":"Hero","position":[11,3],"scale":[1,1,1]}]})",
                 HarnessOptions::Bare());
    SceneObject& boat = game.Object("Boat");
    SceneObject& hero = game.Object("Hero");
    const Vec3 before = hero.transform.Position();
    hero.SetParent(&boat);
    ExpectNear(hero.transform.Position(), before);
    ExpectNear(hero.transform.LossyScale(), Vec3(1, 1, 1));
    EXPECT_EQ(hero.Parent(), &boat);

    boat.transform.SetPosition(Vec3(12, 2, 0)); // the ride carries the hero
    // A shift of the parent's world position reaches the child as it is: 2 along x, neither
    // doubled nor turned by the boat's own scale and rotation.
    ExpectNear(hero.transform.Position() - before, Vec3(2, 0, 0));

    const Vec3 carried = hero.transform.Position();
    hero.SetParent(nullptr);
    ExpectNear(hero.transform.Position(), carried);
    EXPECT_EQ(hero.Parent(), nullptr);
    // An object that loses its parent joins the roots at the end of their list.
    EXPECT_EQ(&game.GetScene().Root(game.GetScene().RootCount() - 1), &hero);
}

TEST(Transform, ParentingUnderOwnDescendantIsRefused) {
    Harness game(R"({"format":1,"objects":[{"name":"A","children":[{"name":"B"}]}]})",
                 HarnessOptions::Bare());
    // A loop of parents would have no root to work a world pose from, so A stays where it was and
    // the attempt is logged.
    game.Object("A").SetParent(&game.Object("B"));
    EXPECT_EQ(game.Object("A").Parent(), nullptr);
    EXPECT_TRUE(game.EngineLogMentions("own descendant"));
}

TEST(MathHelpers, MoveTowardsNeverOvershoots) {
    struct Case {
        Vec3 from, to;
        float step;
        Vec3 expected;
    };
    // A step equal to the distance, or longer, must land exactly on the target. In the last case
    // the distance is 0, which leaves no direction to divide out.
    const Case cases[] = {
        {{0, 0, 0}, {1, 0, 0}, 0.25f, {0.25f, 0, 0}},
        {{0, 0, 0}, {1, 0, 0}, 1.0f, {1, 0, 0}},
        {{0, 0, 0}, {1, 0, 0}, 5.0f, {1, 0, 0}},
        {{0.1f, 0.2f, 0}, {0.1f, 0.2f, 0}, 0.5f, {0.1f, 0.2f, 0}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MoveTowards(c.from, c.to, c.step), c.expected);
    }
}

TEST(MathHelpers, EqualityWithinOneHundredThousandth) {
    EXPECT_TRUE(Approximately(Vec3(1, 1, 0), Vec3(1.000009f, 1, 0)));
    EXPECT_FALSE(Approximately(Vec3(1, 1, 0), Vec3(1.00002f, 1, 0)));
    EXPECT_GT(kSmallestFloat, 0.0f);
    // Only subnormal floats lie between 0 and 1e-44, so the constant must not be rounded to zero.
    EXPECT_LT(kSmallestFloat, 1e-44f);
    // A vector of length 0 comes back as zero rather than as NaN from dividing by its length.
    EXPECT_EQ(Normalized(Vec3(0)), Vec3(0));
}

TEST(Transform, StampMovesWithEveryChangeOfItselfOrAParentAndNotWithAWriteOfTheSameValue) {
    Harness game(R"({"format":1,"objects":[{"name":"Rig","position":[1,2],
        "children":[{"name":"Arm","position":[0.5,0]}]}]})",
                 HarnessOptions::Bare());
    Transform& rig = game.Object("Rig").transform;
    Transform& arm = game.Object("Arm").transform;
    const std::uint64_t before = arm.WorldStamp();

    // Unchanged values, as an animator writes them frame after frame.
    arm.SetLocalPosition(arm.LocalPosition());
    arm.SetLocalRotation(arm.LocalRotation());
    arm.SetLocalScale(arm.LocalScale());
    // The parent is written too, because the arm's stamp also follows changes above it.
    rig.SetPosition(rig.Position());
    EXPECT_EQ(arm.WorldStamp(), before);

    struct Case {
        const char* name;
        std::function<void()> change;
    };
    // The cases run in order on the same two objects. The last relies on the first having left the
    // arm at (0.5, 0.25, 0): only the sign of z's zero changes, which == on floats would not
    // notice.
    const Case cases[] = {
        {"own position", [&] { arm.SetLocalPosition(Vec3(0.5f, 0.25f, 0)); }},
        {"own turn", [&] { arm.SetLocalRotation(RotationZ(30)); }},
        {"own scale", [&] { arm.SetLocalScale(Vec3(-1, 1, 1)); }},
        {"parent's position", [&] { rig.SetPosition(Vec3(3, 2, 0)); }},
        {"zero's sign", [&] { arm.SetLocalPosition(Vec3(0.5f, 0.25f, -0.0f)); }},
    };
    for (const Case& c : cases) {
        const std::uint64_t stamp = arm.WorldStamp();
        c.change();
        EXPECT_GT(arm.WorldStamp(), stamp) << c.name;
    }
}
