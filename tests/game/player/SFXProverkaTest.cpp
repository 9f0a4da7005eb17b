// The jump sound played from the jump animation's event.
#include "platform/anim/AnimationLoader.hpp"
#include "platform/animator/Animator.hpp"
#include "platform/audio/AudioSource.hpp"
#include "support/HeroKit.hpp"

#include <gtest/gtest.h>

using namespace platform;
using namespace platform::testing;
using nlohmann::json;

TEST(SFXProverka, TheJumpClipsEventPlaysTheJumpSoundOncePerPass) {
    const auto controller = ParseAnimatorControllerText(R"({"format": 1,
        "clips": [{"name": "air", "length": 0.5, "loop": true, "events": [{"t": 0, "name": "JumpHandler"}]}],
        "states": [{"name": "Air", "clip": "air"}]})",
                                                        "jump clip");
    // ParseAnimatorControllerText reports failure in its result, so the test stops here rather
    // than hand an unusable controller to the Animator below.
    ASSERT_TRUE(controller.Ok());
    Harness game(SceneWith(
        {json{{"name", "Ellor"},
              {"components", {{{"type", "Animator"}}, {{"type", "SFXProverka"}, {"JumpSound", "Jump"}}}},
              {"children", {Sound("Jump", "jump")}}}}));
    game.Find<Animator>("Ellor").SetController(AnimatorControllerAsset{"test/jump", controller.controller});
    auto& sound = game.Find<AudioSource>("/Ellor/Jump");
    game.Frames(3);
    EXPECT_EQ(Plays(game, sound), 1);
    // The clip lasts 0.5 s and its event sits at t = 0, so the first frames pass it once and
    // another 0.5 s wraps the clip once. The count therefore goes from 1 to 2, not up by one for
    // each frame.
    game.RunFor(0.5f);
    EXPECT_EQ(Plays(game, sound), 2) << "the looping clip passes its event again";
}
