#pragma once
// The way through each level (and Tankvilas), played from the hero's start until the hero touches the
// finish, with whichever controls the pilot uses. They follow the levels' maps (assets/maps/levelNN.tmj):
// a change to a level that moves a floor, a gap, a mushroom or an enemy is a change to its route here.
// The hero shoots what is in the way (crates, enemies, the sleeping slumberback), opens the chests on
// the way and takes every coin and potion they leave. Each returns false at the first step it could not
// do; the pilot's failure names the step and where the hero was.
#include "platform/base/Math.hpp"

namespace platform::testing {

class LevelPilot;

bool PlayLevel01(LevelPilot& pilot);
// Level 1 in parts: from the start to the first beetle (the crate shot open and its coin taken); the
// beetle shot down with the basic shot and whatever it dropped taken; on onto the cliff top before
// the pit; and from there through the hall to the finish.
bool PlayLevel01ToTheFirstBeetle(LevelPilot& pilot);
bool PlayLevel01FirstBeetle(LevelPilot& pilot);
bool PlayLevel01ToThePit(LevelPilot& pilot);
bool PlayLevel01FromThePit(LevelPilot& pilot);
// The first beetle (assets/maps/level01.tmj, Actors).
inline constexpr const char* kLevel01FirstBeetle = "/Actors/FirstBeetle";
bool PlayLevel02(LevelPilot& pilot);
// Level 2 in parts: from the start to the JScroll's perch, its chest emptied (the emerald taken on the
// way, on the gallery's tall pillar); from there down into the last tunnel to the finish; or from there
// over the bridge through the emerald door into the vault, and down into the tunnel to the finish.
bool PlayLevel02ToThePerch(LevelPilot& pilot);
// The first stretch of it: the start gallery cleared, up on the shaft's first ledge.
bool PlayLevel02ToTheShaft(LevelPilot& pilot);
bool PlayLevel02FromThePerch(LevelPilot& pilot);
bool PlayLevel02ThroughTheVault(LevelPilot& pilot);
// Level 4 (assets/maps/level04.tmj) from the start to the hall's floor just short of the zone that
// wakes Kelaniel; then the fight until she falls; then through the doorway that came back.
bool PlayLevel04(LevelPilot& pilot);
bool PlayLevel04ToTheHall(LevelPilot& pilot);
bool PlayLevel04Fight(LevelPilot& pilot);
bool PlayLevel04Exit(LevelPilot& pilot);
inline constexpr const char* kLevel04Kelaniel = "/Props/KelanielArena/Kelaniel";
// Level 3 in two parts: from the start to the key, taken; and from there through the key door, into
// the grotto dwelling past the bridge for its gold and chest and out again, to the finish.
bool PlayLevel03ToTheKey(LevelPilot& pilot);
bool PlayLevel03FromTheKey(LevelPilot& pilot);
bool PlayLevel03(LevelPilot& pilot);
// The part from the key in three: through the key door to the floor before the grotto dwelling
// (its enemies shot down); from there in, round the room (its gold and chest) and out again; and on
// to the finish.
bool PlayLevel03ToTheHouse(LevelPilot& pilot);
bool PlayLevel03House(LevelPilot& pilot);
bool PlayLevel03FromTheHouse(LevelPilot& pilot);
// Where the hero stands at the dwelling's door outside, and on the doormat inside.
inline constexpr Vec2 kLevel03HouseDoor{134.5f, 6.05f};
inline constexpr Vec2 kLevel03RoomDoor{194, 6.05f};
// Tankvilas (assets/maps/tankvilas.tmj) from the hero's start along the lowest street into the gate.
bool PlayTankvilasToTheGate(LevelPilot& pilot);

} // namespace platform::testing
