#pragma once
// A seeded random player for the soak: each frame it may hold or let go of a direction, jump, drop,
// shoot, interact, pause, press any other key, use a pad (buttons, sticks, pulled out and put back),
// move and click the mouse, touch the screen, or press one of the buttons on the screen. The same
// seed gives the same input frame for frame, so a run that found something plays again exactly.
#include "platform/input/InputEvent.hpp"

#include <cstdint>
#include <random>
#include <vector>

namespace platform::testing {

class Harness;

class SoakPlayer {
public:
    explicit SoakPlayer(std::uint64_t seed);

    // Queues this frame's input on the harness.
    void Play(Harness& game);
    // Lets go of everything held (a new start of the scene).
    void LetGo(Harness& game);

private:
    bool Chance(double perSecond);
    int Pick(int count);
    void Steer(Harness& game);
    void HoldKey(Harness& game, Key key);
    void UsePad(Harness& game);
    void UsePointer(Harness& game);
    void PressAButton(Harness& game);

    std::mt19937_64 random;
    std::vector<Key> held;
    int steerFrames = 0;
    bool padConnected = false;
    int padId = 1;
    // A press on the screen lifted on the next frame.
    bool pressing = false;
    int pressId = 0;
    Vec2 pressAt{0, 0};
};

} // namespace platform::testing
