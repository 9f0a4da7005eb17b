// Where frames spend their time, for the benchmarks: nothing is counted until timing is turned on,
// then each part the showcase uses gets its share, and time between frames is not counted at all;
// what runs inside the physics steps is counted apart, with the steps.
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

TEST(FrameTimes, CountThePhysicsStepsAndWhatRanInsideThemApart) {
    Harness game;
    game.LoadSceneFile("scenes/showcase.json");
    game.Frames(5);
    FrameTimes& times = game.Context().times;
    times.Enable(true);
    const float step = game.Context().clock.FixedDeltaTime();
    for (int frame = 0; frame < 10; ++frame) {
        game.Frame(step * 3); // three steps a frame
    }
    EXPECT_EQ(times.Steps(), 30);
    // The solver runs in steps only; drawing and the camera director never do.
    EXPECT_EQ(times.SpentInSteps(FramePart::PhysicsSolver), times.Spent(FramePart::PhysicsSolver));
    EXPECT_GT(times.SpentInSteps(FramePart::Physics).count(), 0);
    EXPECT_EQ(times.SpentInSteps(FramePart::Drawing).count(), 0);
    EXPECT_EQ(times.SpentInSteps(FramePart::Cameras).count(), 0);
    EXPECT_LT(times.SpentInSteps(FramePart::GameLogic), times.Spent(FramePart::GameLogic))
        << "frame and late ticks run outside the steps";

    times.Reset();
    EXPECT_EQ(times.Steps(), 0);
    EXPECT_EQ(times.Total(), FrameTimes::Clock::duration::zero());
}
