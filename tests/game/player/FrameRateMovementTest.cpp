// The hero moves the same on any display: jump height, a second's run, climbing out of a pool and a
// mushroom's bounce measured with the keyboard at 60, 75, 120 and 144 frames a second. Physics runs
// at a fixed step, so only what the frames sample may differ, never the motion itself. Waits and
// presses fall on multiples of a third of a second, a whole number of frames at every rate.
#include "platform/physics/RigidBody.hpp"
#include "player/KeyBoardController.hpp"
#include "support/HeroKit.hpp"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <string>

using namespace platform;
using namespace platform::testing;
using nlohmann::json;

namespace {

constexpr float kThird = 1.0f / 3.0f;

struct Motion {
    float jumpHeight = 0;      // peak above the floor after one press of jump
    float runDistance = 0;     // covered in the first second of holding right
    float poolExitSeconds = 0; // from the first press on the pool floor until out of the water
    float bounceHeight = 0;    // peak above the mushroom's top after landing on it
};

class Play {
public:
    Play(int framesPerSecond, std::initializer_list<json> objects) {
        HarnessOptions options;
        options.frameDelta = 1.0f / static_cast<float>(framesPerSecond);
        game = std::make_unique<Harness>(SceneWith(objects), options);
        GiveHeroParameters(*game, "Ellor");
    }

    Vec2 Hero() const {
        const Vec3 at = game->Object("Ellor").transform.Position();
        return {at.x, at.y};
    }
    bool InWater() const { return game->Find<ellor::KeyBoardController>("Ellor").water; }

    // The highest the hero gets within `seconds`.
    float PeakWithin(float seconds) {
        float peak = Hero().y;
        const int frames = FramesIn(seconds);
        for (int i = 0; i < frames; ++i) {
            game->Frame();
            peak = std::max(peak, Hero().y);
        }
        return peak;
    }
    int FramesIn(float seconds) const {
        return static_cast<int>(std::ceil(seconds / game->options.frameDelta - 1e-4f));
    }

    std::unique_ptr<Harness> game;
};

Motion MeasureAt(int hz) {
    Motion m;
    {
        Play play(hz, {GroundBox("Ground", 0, 0, 40), PassPlatforms(30, 3, 2), Hero()});
        play.game->RunFor(kThird);
        const float floor = play.Hero().y;
        play.game->input.Tap(Key::Space);
        m.jumpHeight = play.PeakWithin(1.5f) - floor;
    }
    {
        Play play(hz, {GroundBox("Ground", 0, 0, 40), PassPlatforms(30, 3, 2), Hero({.x = -15})});
        play.game->RunFor(kThird);
        const float start = play.Hero().x;
        play.game->input.Press(Key::D);
        play.game->RunFor(1.0f);
        m.runDistance = play.Hero().x - start;
    }
    {
        // A pool four deep with its floor zone; jump pressed three times a second, as a player
        // taps to climb out.
        Play play(hz, {GroundBox("Ground", 0, 0, 40), PassPlatforms(30, 3, 2),
                       Zone("Swamp", "Swamp", "Water", 0, 2, 10, 4),
                       Zone("Bottom", "Bottom", "Water", 0, 0.5f, 10, 1), Hero({.y = 0.05f})});
        play.game->RunFor(kThird);
        play.game->input.Tap(Key::S);
        play.game->RunFor(2 * kThird);
        EXPECT_TRUE(play.InWater());
        EXPECT_NEAR(play.Hero().y, 0, 0.05f) << "sank to the pool floor";
        const int pressEvery = play.FramesIn(kThird);
        int frames = 0;
        const int limit = play.FramesIn(10);
        while (play.InWater() && frames < limit) {
            if (frames % pressEvery == 0) {
                play.game->input.Tap(Key::Space);
            }
            play.game->Frame();
            ++frames;
        }
        EXPECT_FALSE(play.InWater()) << "never climbed out";
        m.poolExitSeconds = static_cast<float>(frames) * play.game->options.frameDelta;
    }
    {
        Play play(hz, {GroundBox("Ground", 0, 0, 40), PassPlatforms(30, 3, 2),
                       GroundBox("Mushroom", 10, 1, 2, "Jump"), Hero({.x = 10, .y = 1.5f})});
        m.bounceHeight = play.PeakWithin(1.5f) - 1;
    }
    return m;
}

const Motion& At60Hz() {
    static const Motion m = MeasureAt(60);
    return m;
}

class HeroAtFrameRate : public ::testing::TestWithParam<int> {};

TEST_P(HeroAtFrameRate, JumpsRunsSwimsAndBouncesAsAt60) {
    const Motion& base = At60Hz();
    // What the hero's values give at 60: a jump of 11 and a bounce of 18 against 2.5 × gravity,
    // four a second along the floor once the key's axis has ramped up (a third of a second).
    EXPECT_NEAR(base.jumpHeight, 11.0f * 11.0f / (2 * 9.81f * 2.5f), 0.15f);
    EXPECT_NEAR(base.runDistance, 4 * (1 - kThird / 2), 0.1f);
    EXPECT_NEAR(base.bounceHeight, 18.0f * 18.0f / (2 * 9.81f * 2.5f), 0.3f);
    EXPECT_GT(base.poolExitSeconds, 0.3f);

    const Motion m = MeasureAt(GetParam());
    EXPECT_NEAR(m.jumpHeight, base.jumpHeight, 0.02f);
    EXPECT_NEAR(m.runDistance, base.runDistance, 0.09f) << "within one physics step of running";
    EXPECT_NEAR(m.poolExitSeconds, base.poolExitSeconds, 0.03f) << "within one physics step";
    EXPECT_NEAR(m.bounceHeight, base.bounceHeight, 0.02f);
}

INSTANTIATE_TEST_SUITE_P(Displays, HeroAtFrameRate, ::testing::Values(60, 75, 120, 144),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "At" + std::to_string(info.param) + "Hz";
                         });

} // namespace
