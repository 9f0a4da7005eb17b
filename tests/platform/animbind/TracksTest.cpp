// Keyed values reaching the animator's object and its children.
#include "AnimFixture.hpp"
#include "platform/animator/Animator.hpp"

#include <algorithm>
#include <gtest/gtest.h>

using namespace platform;
using namespace platform::testing;

namespace {

class Tracks : public AnimFixture {};

// Counts the engine log lines that contain both texts. Leaving out b sets no second condition,
// because an empty view is found in any string.
std::size_t Mentions(const Harness& game, std::string_view a, std::string_view b = {}) {
    const auto lines = game.EngineLog();
    return static_cast<std::size_t>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
        return l.find(a) != l.npos && l.find(b) != l.npos;
    }));
}

} // namespace

TEST_F(Tracks, LoadingBarReachesExactlyPointNineAndHoldsIt) {
    WriteController("loading", R"({"format":1,"clips":[{"name":"Fill","length":1.5,"tracks":[
        {"target":"Canvas/Bar","property":"Gauge.value","ease":"smooth","keys":[{"t":0,"v":0},{"t":1.5,"v":0.9}]}]}],
        "states":[{"name":"Fill","clip":"Fill"}]})");
    auto game = Start(R"({"format":1,"objects":[{"name":"Loading","components":[
        {"type":"Animator","controller":"loading"}],
        "children":[{"name":"Canvas","children":[{"name":"Bar","components":[{"type":"Gauge"}]}]}]}]})");
    auto& bar = game->Find<Gauge>("/Loading/Canvas/Bar");
    // Half of the clip; only the bounds are checked, so the test does not depend on the shape of
    // the smooth ease.
    game->Frame(0.75f);
    EXPECT_GT(bar.value, 0.0f);
    EXPECT_LT(bar.value, 0.9f);
    game->RunFor(1.0f); // 60 frames of 1/60 s: the clip ends part-way through a frame
    // Exact equality is meant: after the end the field must receive the last key itself, not an
    // interpolated value that only comes close to 0.9.
    EXPECT_EQ(bar.value, 0.9f);
    for (int i = 0; i < 30; ++i) {
        game->Frame();
        ASSERT_EQ(bar.value, 0.9f) << "held after the end, frame " << i;
    }
}

TEST_F(Tracks, KeyedPropertyWinsOverACodeWriteEarlierInTheFrame) {
    // Each track has a single key, which makes its value constant over the looping clip.
    // CodeWriter is given 7 for the same child, so reading 2 shows that the animator wrote last.
    WriteController("pose", R"({"format":1,"clips":[{"name":"Pose","length":1,"loop":true,"tracks":[
        {"target":"Arm","property":"position.x","keys":[{"t":0,"v":2}]},
        {"target":"Arm","property":"Gauge.value","keys":[{"t":0,"v":0.5}]}]}],
        "states":[{"name":"Pose","clip":"Pose"}]})");
    auto game = Start(R"({"format":1,"objects":[{"name":"Rig","components":[
        {"type":"CodeWriter","path":"Arm","x":7},{"type":"Animator","controller":"pose"}],
        "children":[{"name":"Arm","components":[{"type":"Gauge"}]}]}]})");
    // Checked over several frames because the track has to win in each of them, not just when the
    // state starts.
    for (int i = 0; i < 3; ++i) {
        game->Frame();
        EXPECT_EQ(game->Object("/Rig/Arm").transform.LocalPosition().x, 2.0f);
        EXPECT_EQ(game->Find<Gauge>("/Rig/Arm").value, 0.5f);
    }
}

TEST_F(Tracks, TransformActiveAndEnabledTracksReachChildPaths) {
    // Target paths run from the animator's object down; an empty target is that object itself. The
    // enabled track names its component type in a separate entry, while Gauge.other has it in the
    // property name.
    WriteController("door", R"({"format":1,"clips":[{"name":"Open","length":1,"tracks":[
        {"target":"Frame/Leaf","property":"position.x","keys":[{"t":0,"v":0},{"t":1,"v":4}]},
        {"target":"Frame/Leaf","property":"position.y","keys":[{"t":0,"v":-1}]},
        {"target":"Frame/Leaf","property":"rotation","keys":[{"t":0,"v":0},{"t":1,"v":90}]},
        {"target":"Frame/Leaf","property":"scale.y","keys":[{"t":0,"v":1},{"t":1,"v":3}]},
        {"target":"Frame/Mirrored","property":"rotation","keys":[{"t":0,"v":30}]},
        {"target":"Frame/Glow","property":"active","keys":[{"t":0,"v":false},{"t":0.5,"v":true}]},
        {"target":"Frame","property":"enabled","component":"Gauge","keys":[{"t":0,"v":true},{"t":0.5,"v":false}]},
        {"target":"","property":"Gauge.other","keys":[{"t":0,"v":0},{"t":1,"v":10}]}]}],
        "states":[{"name":"Open","clip":"Open"}]})");
    auto game = Start(R"({"format":1,"objects":[{"name":"Door","position":[5,5],
        "components":[{"type":"Animator","controller":"door"},{"type":"Gauge"}],
        "children":[{"name":"Frame","components":[{"type":"Gauge"},{"type":"Gauge"}],"children":[
            {"name":"Leaf","position":[0,0,3],"scale":[2,1,1]},
            {"name":"Mirrored","rotation":[0,180,0]},
            {"name":"Glow"}]}]}]})");
    // A quarter of the clip: x is 4 * 0.25 = 1, the rotation 90 * 0.25 = 22.5, scale y 1 + 2 *
    // 0.25 = 1.5 and Gauge.other 2.5. The on/off tracks are still on their first keys.
    game->Frame(0.25f);
    auto& leaf = game->Object("/Door/Frame/Leaf");
    auto& glow = game->Object("/Door/Frame/Glow");
    auto& frame = game->Object("/Door/Frame");
    // Door stands at 5, 5, so a track that wrote world positions would show up here as a wrong
    // local value.
    EXPECT_EQ(leaf.transform.LocalPosition(), Vec3(1, -1, 3)) << "local, z kept";
    EXPECT_NEAR(leaf.transform.LocalEulerAngles().z, 22.5f, 1e-3f);
    EXPECT_EQ(leaf.transform.LocalScale(), Vec3(2, 1.5f, 1)) << "x kept";
    EXPECT_FALSE(glow.ActiveSelf());
    for (const auto& gauge : frame.GetComponents<Gauge>()) {
        EXPECT_TRUE(gauge->Enabled());
    }
    EXPECT_EQ(game->Find<Gauge>("Door").other, 2.5f);

    // The rotation track keys the z angle only. The result is also compared by turning an up
    // vector, because different Euler triples can stand for the same rotation.
    auto& mirrored = game->Object("/Door/Frame/Mirrored");
    const Vec3 euler = mirrored.transform.LocalEulerAngles();
    EXPECT_NEAR(euler.y, 180.0f, 1e-3f) << "the y-180 turn survives a keyed rotation";
    EXPECT_TRUE(Approximately(mirrored.transform.LocalRotation() * Vec3(0, 1, 0),
                              FromEuler(Vec3(0, 180, 30)) * Vec3(0, 1, 0)));

    // At 0.75 s the keys at 0.5 s have taken over. Glow was inactive until now, so its track must
    // still be able to reach an inactive object.
    game->Frame(0.5f);
    EXPECT_TRUE(glow.ActiveSelf());
    for (const auto& gauge : frame.GetComponents<Gauge>()) {
        EXPECT_FALSE(gauge->Enabled()) << "every Gauge of the target";
    }
    EXPECT_TRUE(game->Find<Gauge>("Door").Enabled()) << "the animator's own Gauge is not the target";
    game->Frame(0.5f);
    EXPECT_EQ(leaf.transform.LocalPosition().x, 4.0f);
    EXPECT_NEAR(leaf.transform.LocalEulerAngles().z, 90.0f, 1e-3f);
}

TEST_F(Tracks, ColourAndSpriteTracksGoThroughTheWiredComponents) {
    WriteController("flash", R"({"format":1,"clips":[{"name":"Hit","length":0.2,"tracks":[
        {"target":"Sprite","property":"color.g","keys":[{"t":0,"v":1},{"t":0.2,"v":0}]},
        {"target":"Sprite","property":"color.a","keys":[{"t":0,"v":0.5}]},
        {"target":"Sprite","property":"sprite","keys":[{"t":0,"v":"art/fx/hit_1.svg"},{"t":0.1,"v":"art/fx/hit_2.svg"}]}]}],
        "states":[{"name":"Hit","clip":"Hit"}]})");
    auto game =
        Start(R"({"format":1,"objects":[{"name":"Fx","components":[{"type":"Animator","controller":"flash"}],
        "children":[{"name":"Sprite","components":[{"type":"Tint","color":"#FF8040FF"},{"type":"Picture"}]}]}]})");
    auto& tint = game->Find<Tint>("/Fx/Sprite");
    auto& picture = game->Find<Picture>("/Fx/Sprite");
    const float red = tint.color.r;
    // A quarter of 0.2 s takes g from 1 to 0.75; alpha has one key and is 0.5 throughout. The
    // colour goes to Tint and the frame to Picture, both on the same object.
    game->Frame(0.05f);
    EXPECT_EQ(tint.color.r, red) << "unkeyed channels are kept";
    EXPECT_FLOAT_EQ(tint.color.g, 0.75f);
    EXPECT_EQ(tint.color.a, 0.5f);
    EXPECT_EQ(picture.sprite, "art/fx/hit_1.svg");
    game->Frame(0.1f);
    EXPECT_EQ(picture.sprite, "art/fx/hit_2.svg");
    EXPECT_EQ(picture.changes, 2);
}

TEST_F(Tracks, TargetsAreFoundAgainWhenTheHierarchyChanges) {
    WriteController("arm", R"({"format":1,"clips":[{"name":"Swing","length":1,"loop":true,"tracks":[
        {"target":"Arm","property":"position.x","keys":[{"t":0,"v":3}]}]}],
        "states":[{"name":"Swing","clip":"Swing"}]})");
    auto game = Start(
        R"({"format":1,"objects":[{"name":"Rig","components":[{"type":"Animator","controller":"arm"}]}]})");
    // Three frames pass without an Arm, and the message must not repeat with them.
    game->Frames(3);
    EXPECT_EQ(Mentions(*game, "/Rig", "\"Arm\""), 1u) << "a missing target is reported once";

    auto& scene = game->GetScene();
    // Arm is added under a running animator; the very next frame must already find and move it.
    auto& arm = scene.CreateObject("Arm", &game->Object("Rig"));
    game->Frame();
    EXPECT_EQ(arm.transform.LocalPosition().x, 3.0f);

    // Replaced by another object of the same name: the new one is animated.
    scene.Destroy(arm);
    // A frame runs with no Arm at all, so the animator has to let go of the destroyed object
    // before the second one appears; arm is not used after this.
    game->Frame();
    auto& second = scene.CreateObject("Arm", &game->Object("Rig"));
    game->Frame();
    EXPECT_EQ(second.transform.LocalPosition().x, 3.0f);
}

TEST_F(Tracks, MissingComponentsAndFieldsAreReportedOnceAndSkipped) {
    // Four tracks fail, each for its own reason, ahead of the one that works, so a failing track
    // must not end the pass. Part has no Gauge at all, yet Gauge.label is reported for its field
    // and only Gauge.value for the missing component.
    WriteController("odd", R"({"format":1,"clips":[{"name":"A","length":1,"loop":true,"tracks":[
        {"target":"Part","property":"Gauge.label","keys":[{"t":0,"v":1}]},
        {"target":"Part","property":"Nothing.value","keys":[{"t":0,"v":1}]},
        {"target":"Part","property":"color.r","keys":[{"t":0,"v":1}]},
        {"target":"Part","property":"Gauge.value","keys":[{"t":0,"v":1}]},
        {"target":"Part","property":"position.x","keys":[{"t":0,"v":6}]}]}],
        "states":[{"name":"A","clip":"A"}]})");
    auto game =
        Start(R"({"format":1,"objects":[{"name":"Rig","components":[{"type":"Animator","controller":"odd"}],
        "children":[{"name":"Part"}]}]})");
    game->Frames(4);
    EXPECT_EQ(Mentions(*game, "Gauge has no float field \"label\""), 1u);
    EXPECT_EQ(Mentions(*game, "no component type \"Nothing\""), 1u);
    EXPECT_EQ(Mentions(*game, "no component with a colour"), 1u);
    EXPECT_EQ(Mentions(*game, "has no Gauge for \"Gauge.value\""), 1u);
    EXPECT_EQ(game->Object("/Rig/Part").transform.LocalPosition().x, 6.0f) << "the other tracks still play";
}
