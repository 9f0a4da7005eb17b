#include "LevelRoutes.hpp"

#include "LevelPilot.hpp"

namespace platform::testing {

namespace {
// Under water: sinks to the floor, walks right along it until past `x`, then swims up and keeps
// pressing jump until the hero stands on the shore at height `shore` beyond `landX`.
bool SwimUnder(LevelPilot& p, float x, float shore, float landX) {
    if (!p.Until(
            "fall into the water", [&] { return p.InWater(); }, 3)) {
        return false;
    }
    p.Tap(Key::S);
    p.Hold(1);
    if (!p.Until(
            "swim under the wall", [&] { return p.Hero().x > x; }, 12)) {
        return false;
    }
    int frames = 0;
    return p.Until(
        "climb out of the water",
        [&] {
            if (++frames % 20 == 0) {
                p.Tap(Key::Space);
            }
            return p.Hero().x > landX && p.Grounded() && !p.InWater() && p.Hero().y > shore - 0.1f;
        },
        12);
}

// Runs into a mushroom at the foot of a cliff and rides the bounce up onto the cliff top.
bool BounceUp(LevelPilot& p, float runTo, float top, float landX) {
    if (!p.RunTo(runTo)) {
        return false;
    }
    if (!p.Until(
            "bounce off the mushroom", [&] { return p.Velocity().y > 15; }, 3)) {
        return false;
    }
    return p.Until(
        "land on the cliff", [&] { return p.Hero().x > landX && p.StandsOn(top); }, 4);
}
} // namespace

bool PlayLevel01(LevelPilot& p) {
    return PlayLevel01ToThePit(p) && PlayLevel01FromThePit(p);
}

bool PlayLevel01ToThePit(LevelPilot& p) {
    return p.LandOn(6) &&
           // Steps of one and two, a gap three wide.
           p.JumpOnto(16.8f, 19, 7) && p.JumpOnto(21, 22.5f, 9) && p.JumpOnto(27.7f, 31.5f, 9) &&
           // The wall four high: a double jump.
           p.JumpOnto(37.6f, 39.6f, 13, true) &&
           // Along the ledge to its end, then down through it.
           p.RunTo(59.5f) && p.Stop() && p.DropTo(9) &&
           // Up through the small ledge for its coin.
           p.JumpOnto(63, 63.5f, 11) &&
           // Into the pool and under the wall.
           p.RunTo(69) && SwimUnder(p, 84, 9, 95) &&
           // The mushroom up the cliff.
           BounceUp(p, 103.5f, 15, 106.5f);
}

bool PlayLevel01FromThePit(LevelPilot& p) {
    // The pit, then the scroll's altar.
    return p.JumpOnto(116.6f, 122.6f, 15, true) && p.JumpOnto(126.2f, 127.6f, 16) && p.ReachFinish(170);
}

bool PlayLevel02(LevelPilot& p) {
    if (!(p.LandOn(6) && BounceUp(p, 27, 11, 29.3f) && p.Stop())) {
        return false;
    }
    // Up the shaft: from each ledge to the one above on the other side.
    struct Hop {
        float runUp, landX, top;
        int direction;
    };
    for (const Hop hop : {Hop{31, 28.6f, 15, -1}, Hop{27, 29.4f, 18, 1}, Hop{31, 28.6f, 21, -1},
                          Hop{27, 29.4f, 24, 1}, Hop{31, 28.6f, 27, -1}, Hop{27, 29.4f, 30, 1}}) {
        p.Wait(0.15f);
        if (!(p.RunTo(hop.runUp) && p.JumpUp(hop.landX, hop.top, hop.direction, true) && p.Stop())) {
            return false;
        }
    }
    return
        // The gallery: the scroll's altar, the chasm, three pillars.
        p.JumpOnto(41, 42.5f, 31) && p.JumpOnto(51.7f, 57.6f, 30, true) && p.JumpOnto(59.2f, 60.5f, 32) &&
        p.JumpOnto(62.6f, 67.5f, 34, true) && p.RunTo(71) && p.LandOn(30) && p.JumpOnto(73.2f, 74.5f, 31) &&
        // Off the gallery's end onto the first ledge of the descent, and down through all three.
        p.RunTo(101) && p.LandOn(27) && p.Stop() && p.DropTo(22) && p.DropTo(17) && p.Drop() &&
        // The flooded hall, under its wall, out onto the shore and up the cliff.
        SwimUnder(p, 129, 11, 141) && BounceUp(p, 148, 17, 150.5f) &&
        // The second chasm, the JScroll's perch, the finish.
        p.JumpOnto(165.7f, 171.6f, 17, true) && p.JumpOnto(177, 178.8f, 21, true) && p.ReachFinish(200);
}

bool PlayTankvilasToTheGate(LevelPilot& p) {
    return p.LandOn(6) &&
           // The root steps, one and two high, and down again.
           p.JumpOnto(12.5f, 15, 7) && p.JumpOnto(18.5f, 21, 8) && p.RunTo(31) && p.LandOn(6) &&
           // Over the great root with a double jump, under the walkways.
           p.JumpOnto(41.5f, 45.5f, 10, true) && p.RunTo(52) && p.LandOn(6) &&
           // The last step, then into the gate.
           p.JumpOnto(68, 71, 7) && p.ReachFinish(98);
}

} // namespace platform::testing
