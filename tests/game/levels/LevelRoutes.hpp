#pragma once
// The way through each level (and Tankvilas), played with the keyboard from the hero's start until the
// hero touches the finish. They follow the levels' maps (assets/maps/levelNN.tmj): a change to a
// level that moves a floor, a gap or a mushroom is a change to its route here. Each returns false at
// the first step it could not do; the pilot's failure names the step and where the hero was.
namespace platform::testing {

class LevelPilot;

bool PlayLevel01(LevelPilot& pilot);
// Level 1 in two halves: from the start onto the cliff top before the pit, and from there on.
bool PlayLevel01ToThePit(LevelPilot& pilot);
bool PlayLevel01FromThePit(LevelPilot& pilot);
bool PlayLevel02(LevelPilot& pilot);
// Tankvilas (assets/maps/tankvilas.tmj) from the hero's start along the lowest street into the gate.
bool PlayTankvilasToTheGate(LevelPilot& pilot);

} // namespace platform::testing
