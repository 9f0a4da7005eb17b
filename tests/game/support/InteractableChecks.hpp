#pragma once
// Layout checks for a level's doors, levers and house entrances that no loader can make: each takes
// a loaded scene and returns one line per fault, naming the object; empty when the layout is sound.
// Level and content tests call them on every level scene.
#include <string>
#include <vector>

namespace platform {
class Scene;
}

namespace ellor::testing {

// Doors that can never open, and so close the way on for good:
// - a Door or DontCloseDoor without an animator that has the bool "open";
// - a Door nothing opens (no door trigger names it, no button or relay calls its Open);
// - a DontCloseDoor nothing opens (no button or relay calls its Open);
// - a key, castle or emerald door trigger without its door, spent in the scene already (its flag
//   set), or without a trigger collider.
std::vector<std::string> DoorFaults(platform::Scene& scene);

// House entrances that strand the hero:
// - a zone without its button panel or the button it shows; a button that is not under the panel
//   yet hidden, or that a panel the zone hides holds (the "Up" would be lost and no button shown);
// - a button whose "Down" clip (or the clip it leads on to) switches the button itself off, so its
//   animator drops the next "Up"; a fade that the button's "Down" or a panel the zone hides switches
//   off with it (the button that holds the fade, going down, takes the cover away);
// - a shown button without an EnterHouse that leads the zone's way (in from outside, out from
//   inside), or whose click does not call that EnterHouse's Enter;
// - an EnterHouse without its fade, its hero ("Ellor") or its arrival point; a camera set it makes
//   live with no virtual camera in it; an object in both camera sets;
// - an entrance whose arrival point inside is in no exit zone (the exit button would never show).
std::vector<std::string> HouseEntranceFaults(platform::Scene& scene);

} // namespace ellor::testing
