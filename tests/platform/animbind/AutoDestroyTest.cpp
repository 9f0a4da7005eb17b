// AutoDestroy: effects that remove themselves after a time or when their animation has played out.
#include "AnimFixture.hpp"
#include "platform/animator/Animator.hpp"

#include <gtest/gtest.h>

using namespace platform;
using namespace platform::testing;

namespace {

class AutoDestroyTest : public AnimFixture {
protected:
    // A Ref can be tested after the object is destroyed, which is how the tests see that the
    // effect has gone. A plain reference would dangle.
    Ref<SceneObject> Effect(Harness& game) { return Ref<SceneObject>(game.Object("Fx")); }
};

} // namespace

TEST_F(AutoDestroyTest, GoesAfterItsSecondsOfGameTime) {
    auto game =
        Start(R"({"format":1,"objects":[{"name":"Fx","components":[{"type":"AutoDestroy","seconds":0.5}],
        "children":[{"name":"Spark"}]}]})");
    auto fx = Effect(*game);
    Ref<SceneObject> spark(game->Object("Spark"));
    // Three frames make 0.375 s, short of 0.5. Steps of 0.125 add up exactly in binary, so the
    // fourth counted frame lands on 0.5 with no rounding.
    for (int i = 0; i < 3; ++i) {
        game->Frame(0.125f);
    }
    EXPECT_TRUE(fx);
    game->Context().clock.SetTimeScale(0);
    // If paused time counted, this frame would reach 0.5 s and remove the effect.
    game->Frame(0.125f);
    EXPECT_TRUE(fx) << "paused time does not count";
    game->Context().clock.SetTimeScale(1);
    game->Frame(0.125f);
    EXPECT_FALSE(fx);
    EXPECT_FALSE(spark) << "children go with it";
}

// The 10 seconds lie far beyond the 0.5 s clip, so a removal on the fourth frame can only come
// from the clip ending.
TEST_F(AutoDestroyTest, GoesWhenItsNonLoopingClipHasPlayedOut) {
    WriteController("puff", R"({"format":1,"clips":[{"name":"Puff","length":0.5,"tracks":[
        {"target":"","property":"scale.x","keys":[{"t":0,"v":1},{"t":0.5,"v":2}]}]}],
        "states":[{"name":"Puff","clip":"Puff"}]})");
    auto game = Start(R"({"format":1,"objects":[{"name":"Fx","components":[
        {"type":"Animator","controller":"puff"},{"type":"AutoDestroy","whenClipEnds":true,"seconds":10}]}]})");
    auto fx = Effect(*game);
    for (int i = 0; i < 3; ++i) {
        game->Frame(0.125f);
    }
    EXPECT_TRUE(fx);
    game->Frame(0.125f); // 0.5 s: the clip has ended
    EXPECT_FALSE(fx);
}

TEST_F(AutoDestroyTest, ALoopingClipNeverEndsIt) {
    WriteController("glow", R"({"format":1,"clips":[{"name":"Glow","length":0.25,"loop":true}],
        "states":[{"name":"Glow","clip":"Glow"}]})");
    auto game = Start(R"({"format":1,"objects":[{"name":"Fx","components":[
        {"type":"Animator","controller":"glow"},{"type":"AutoDestroy","whenClipEnds":true}]}]})");
    auto fx = Effect(*game);
    // Twenty frames make 2.5 s, ten passes through the 0.25 s clip, so reaching its end over and
    // over must not count as playing out.
    for (int i = 0; i < 20; ++i) {
        game->Frame(0.125f);
    }
    EXPECT_TRUE(fx);
}
