// Positional sound: a source's gain falls from full within its near distance to silence at its far
// one, its balance follows its side of the listener (the main camera), and what the mixer plays
// follows the source and the camera as they move; with no camera the source plays as it is.
#include "platform/audio/SpatialSound.hpp"

#include "AudioFixture.hpp"
#include "support/CaseName.hpp"

using namespace platform;
using namespace platform::testing;

namespace {

struct MixCase {
    std::string name;
    Vec2 at; // the listener at (0, 0); near 2, far 20, fully to a side at 10
    float gain;
    float pan;
};

class SpatialMixFor : public ::testing::TestWithParam<MixCase> {};

TEST_P(SpatialMixFor, FallsWithDistanceAndPansBySide) {
    const MixCase& c = GetParam();
    SpatialSound sound;
    sound.minDistance = 2;
    sound.maxDistance = 20;
    sound.panDistance = 10;
    const SpatialMix mix = sound.MixFor(c.at, Vec2(0, 0));
    EXPECT_NEAR(mix.gain, c.gain, 1e-5f);
    EXPECT_NEAR(mix.pan, c.pan, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Cases, SpatialMixFor,
                         ::testing::Values(MixCase{"OnTheListener", {0, 0}, 1, 0},
                                           MixCase{"WithinTheNearDistance", {1.5f, 0}, 1, 0.15f},
                                           MixCase{"AtTheNearDistance", {0, 2}, 1, 0},
                                           MixCase{"LeftOnTheWay", {-5, 0}, 1 - 3.0f / 18, -0.5f},
                                           MixCase{"RightHalfway", {11, 0}, 0.5f, 1},
                                           MixCase{"StraightAbove", {0, 6}, 1 - 4.0f / 18, 0},
                                           MixCase{"AtTheFarDistance", {0, -20}, 0, 0},
                                           MixCase{"BeyondItOnTheLeft", {-25, 0}, 0, -1}),
                         NameOfCase{});

const char* kHum = R"({"name":"Hum","position":[0,0],"components":[
    {"type":"AudioSource","clip":"hum","loop":true,"volume":0.8},
    {"type":"SpatialSound","minDistance":2,"maxDistance":20,"panDistance":10}]})";

std::string CameraAt(float x, float y) {
    return R"({"name":"Camera","tag":"MainCamera","position":[)" + std::to_string(x) + "," +
           std::to_string(y) + R"(,-10],"components":[{"type":"Camera"}]})";
}

float Pan(AudioGame& a, AudioSource& source) {
    return a.Recorder().SourcePan(source.Id());
}

} // namespace

TEST(SpatialSound, TheMixerFollowsTheSourceAndTheCamera) {
    AudioGame a;
    a.Load(std::string(kHum) + "," + CameraAt(-5, 0)); // the hum 5 right of the camera
    AudioSource& hum = a.Source("Hum");
    a.game.Frame();
    hum.Play();
    EXPECT_NEAR(a.Gain(hum), 0.8f * (1 - 3.0f / 18), 1e-5f) << "placed before it started";
    EXPECT_NEAR(Pan(a, hum), 0.5f, 1e-5f);

    a.game.Object("Hum").transform.SetPosition(Vec3(-16, 0, 0)); // 11 left of the camera
    a.game.Frame();
    EXPECT_NEAR(a.Gain(hum), 0.8f * 0.5f, 1e-5f);
    EXPECT_NEAR(Pan(a, hum), -1, 1e-5f);

    a.game.Object("Hum").transform.SetPosition(Vec3(30, 0, 0)); // 35 away: silent, still playing
    a.game.Frame();
    EXPECT_EQ(a.Gain(hum), 0);
    EXPECT_TRUE(hum.IsPlaying());

    a.game.Object("Camera").transform.SetPosition(Vec3(29, 0.5f, -10)); // the camera comes to it
    a.game.Frame();
    EXPECT_NEAR(a.Gain(hum), 0.8f, 1e-5f);
    EXPECT_NEAR(Pan(a, hum), 0.1f, 1e-5f);
    EXPECT_EQ(a.Log(hum), (Lines{"play hum"})) << "placing is no volume change of the source's own";
}

TEST(SpatialSound, WithoutACameraItPlaysAtItsOwnVolume) {
    AudioGame a;
    a.Load(kHum);
    AudioSource& hum = a.Source("Hum");
    hum.Play();
    a.game.Object("Hum").transform.SetPosition(Vec3(40, 0, 0));
    a.game.Frames(2);
    EXPECT_NEAR(a.Gain(hum), 0.8f, 1e-5f);
    EXPECT_EQ(Pan(a, hum), 0);
}
