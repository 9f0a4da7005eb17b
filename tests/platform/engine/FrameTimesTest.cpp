// Where frames spend their time, for the benchmarks: nothing is counted until timing is turned on,
// then each part the showcase uses gets its share, and time between frames is not counted at all.
#include "platform/core/FrameTimes.hpp"
#include "support/Harness.hpp"

#include <chrono>
#include <gtest/gtest.h>
#include <thread>

using namespace platform;
using namespace platform::testing;

TEST(FrameTimes, CountOnlyWhenOnAndGiveEachPartOfTheShowcaseItsShare) {
    Harness game;
    game.LoadSceneFile("scenes/showcase.json");
    FrameTimes& times = game.Context().times;
    game.Frames(30);
    EXPECT_EQ(times.Total(), FrameTimes::Clock::duration::zero()) << "off by default";

    times.Enable(true);
    game.Frames(30);
    for (const FramePart part : {FramePart::GameLogic, FramePart::Physics, FramePart::PhysicsSolver,
                                 FramePart::Contacts, FramePart::Ui, FramePart::Animation, FramePart::Cameras,
                                 FramePart::Audio, FramePart::Drawing, FramePart::Engine}) {
        EXPECT_GT(times.Spent(part).count(), 0) << FramePartName(part);
    }

    // A pause between frames far longer than the frames themselves is nobody's.
    times.Reset();
    game.Frame();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    game.Frame();
    EXPECT_LT(times.Total(), std::chrono::milliseconds(300));

    times.Enable(false);
    game.Frames(5);
    EXPECT_EQ(times.Total(), FrameTimes::Clock::duration::zero());
}
