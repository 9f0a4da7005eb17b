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
    p.Down();
    p.Hold(1);
    if (!p.Until(
            "swim under the wall", [&] { return p.Hero().x > x; }, 12)) {
        return false;
    }
    constexpr float kPressEvery = 1.0f / 3.0f; // seconds between jump presses
    float nextPress = p.Now() + kPressEvery;
    return p.Until(
        "climb out of the water",
        [&] {
            if (p.Now() >= nextPress) {
                p.Jump();
                nextPress += kPressEvery;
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
    return PlayLevel01ToTheFirstBeetle(p) && PlayLevel01FirstBeetle(p) && PlayLevel01ToThePit(p) &&
           PlayLevel01FromThePit(p);
}

bool PlayLevel01ToTheFirstBeetle(LevelPilot& p) {
    // The shooting lesson: the crate in the way and the coin it always holds.
    return p.LandOn(6) && p.RunTo(15) && p.Stop() && p.ShootDown("/Props/CoinCrate") && p.CollectDrops();
}

bool PlayLevel01FirstBeetle(LevelPilot& p) {
    return p.ShootDown(kLevel01FirstBeetle) && p.CollectDrops();
}

bool PlayLevel01ToThePit(LevelPilot& p) {
    return // Steps of one and two, a gap three wide.
        p.JumpOnto(32.8f, 35, 7) && p.JumpOnto(37, 38.5f, 9) && p.JumpOnto(43.7f, 47.5f, 9) &&
        // The wall four high: a double jump.
        p.JumpOnto(53.6f, 55.6f, 13, true) &&
        // Along the ledge to its end, then down through it.
        p.RunTo(75.5f) && p.Stop() && p.DropTo(9) &&
        // Up through the small ledge to its chest.
        p.JumpOnto(77.8f, 79.2f, 11) && p.Stop() && p.ShootOpen("/Props/LedgeChest") && p.CollectDrops() &&
        // Into the pool and under the wall.
        p.RunTo(85) && SwimUnder(p, 100, 9, 111) &&
        // The mushroom up the cliff.
        BounceUp(p, 119.5f, 15, 122.5f);
}

bool PlayLevel01FromThePit(LevelPilot& p) {
    return // Over the pit on the lift, then the scroll's altar.
        p.RunTo(129.5f) && p.RideAcross("/Props/PitLift/Slab", 132.5f, 1, 139.3f, 141.4f, 15) &&
        p.JumpOnto(142.2f, 143.6f, 16) &&
        // The hall: its two crates, the two beetles.
        p.RunTo(146.5f) && p.LandOn(15) && p.Stop() && p.ShootDown("/Props/HallCrate1") &&
        p.ShootDown("/Props/HallCrate2") && p.CollectDrops() && p.ShootDown("/Actors/HallBeetle1") &&
        p.ShootDown("/Actors/HallBeetle2") && p.CollectDrops() &&
        // Up onto the toad's ledge, the toad, the finish.
        p.JumpOnto(167, 168.8f, 17) && p.Stop() && p.ShootDown("/Actors/LedgeToad") && p.CollectDrops() &&
        p.ReachFinish(186);
}

bool PlayLevel02ToTheShaft(LevelPilot& p) {
    // The start gallery: its beetle, the crates, the toad by the shaft, the mushroom to the first ledge.
    return p.LandOn(6) && p.ShootDown("/Actors/StartBeetle") && p.CollectDrops() &&
           p.ShootDown("/Props/StartCrate1") && p.ShootDown("/Props/StartCrate2") && p.CollectDrops() &&
           p.ShootDown("/Actors/StartToad") && p.CollectDrops() && BounceUp(p, 27, 11, 29.3f) && p.Stop();
}

bool PlayLevel02ToThePerch(LevelPilot& p) {
    if (!PlayLevel02ToTheShaft(p)) {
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
        // The gallery: the scroll's altar, the chasm on the tree's trunk, three pillars.
        p.JumpOnto(41, 42.5f, 31) && p.RunTo(56.5f) && p.LandOn(30) && p.JumpOnto(59.2f, 60.5f, 32) &&
        p.JumpOnto(62.6f, 67.5f, 34, true) && p.RunTo(71) && p.LandOn(30) && p.JumpOnto(73.2f, 74.5f, 31) &&
        // Down from the last pillar to the gallery's end: two beetles, the toad behind them, the bat that
        // comes down from the roof.
        p.RunTo(77.6f) && p.LandOn(30) && p.Stop() && p.ShootDown("/Actors/GalleryBeetle1") &&
        p.ShootDown("/Actors/GalleryBeetle2") && p.ShootDown("/Actors/GalleryToad") &&
        p.ShootDown("/Actors/GalleryBat", 4) && p.CollectDrops() &&
        // Off the gallery's end onto the first ledge of the descent, and down through all three.
        p.RunTo(101) && p.LandOn(27) && p.Stop() && p.DropTo(22) && p.DropTo(17) && p.Drop() &&
        // The flooded hall, under its wall, out onto the shore, its crates, and up the cliff.
        SwimUnder(p, 129, 11, 141) && p.Stop() && p.ShootDown("/Props/ShoreCrate1") &&
        p.ShootDown("/Props/ShoreCrate2") && p.CollectDrops() && BounceUp(p, 148, 17, 150.5f) &&
        // The beetle on the cliff top, the second chasm hopped over on its two falling slabs (each
        // left before it drops away), the JScroll's perch and its chest.
        p.Stop() && p.ShootDown("/Actors/CliffBeetle") && p.CollectDrops() &&
        p.JumpOnto(164.8f, 167.4f, 17) && p.JumpOnto(168.7f, 171.4f, 17) && p.JumpOnto(172.7f, 176.2f, 17) &&
        p.JumpOnto(177, 178.8f, 21, true) && p.Stop() && p.ShootOpen("/Props/PerchChest") && p.CollectDrops();
}

bool PlayLevel02FromThePerch(LevelPilot& p) {
    return // Down through the perch into the last tunnel: the slumberback shot away, the finish.
        p.RunTo(180.5f) && p.Stop() && p.DropTo(17) && p.RunTo(184) && p.LandOn(17) &&
        p.ShootDown("/Actors/Slumberback", 5.5f, 30) && p.ReachFinish(200);
}

bool PlayLevel02ThroughTheVault(LevelPilot& p) {
    return // Over the bridge to the emerald door, held there until it opens, into the vault (the
           // bridge falls behind), its gold and chest.
        p.RunTo(189) && p.RunTo(193) && p.Stop() && p.ShootOpen("/Props/VaultChest") && p.CollectDrops() &&
        // Back out of the door and down where the bridge was, into the last tunnel.
        p.RunTo(186) && p.LandOn(17) && p.ShootDown("/Actors/Slumberback", 5.5f, 30) && p.ReachFinish(200);
}

bool PlayLevel02(LevelPilot& p) {
    return PlayLevel02ToThePerch(p) && PlayLevel02FromThePerch(p);
}

bool PlayLevel04(LevelPilot& p) {
    return PlayLevel04ToTheHall(p) && PlayLevel04Fight(p) && PlayLevel04Exit(p);
}

bool PlayLevel04ToTheHall(LevelPilot& p) {
    return p.LandOn(6) &&
           // The scrolls and the coins, the hall's guard.
           p.RunTo(16) && p.Stop() && p.ShootDown("/Actors/HallGuard") && p.CollectDrops() &&
           // Up onto the gallery, where the bats come down at the hero.
           p.JumpOnto(28.5f, 31, 8) && p.Stop() && p.ShootDown("/Actors/GalleryBat1", 4) &&
           p.ShootDown("/Actors/GalleryBat2", 4) && p.CollectDrops() &&
           // Over the gap, the crates, the potion, the mage guarding the way down, and down into the hall.
           p.JumpOnto(53.4f, 57.6f, 8) && p.Stop() && p.ShootDown("/Props/GalleryCrate1") &&
           p.ShootDown("/Props/GalleryCrate2") && p.CollectDrops() && p.ShootDown("/Actors/GalleryMage") &&
           p.CollectDrops() && p.RunTo(68) && p.LandOn(6) && p.Stop();
}

bool PlayLevel04Fight(LevelPilot& p) {
    // Into the zone that wakes her, then shoot until she falls.
    return p.RunTo(73.5f) && p.Stop() &&
           p.ShootUntil(
               kLevel04Kelaniel, "shoot Kelaniel down", [&] { return p.BossFallen(kLevel04Kelaniel); }, 5,
               90);
}

bool PlayLevel04Exit(LevelPilot& p) {
    return p.CollectDrops() && p.ReachFinish(91);
}

bool PlayLevel03(LevelPilot& p) {
    return PlayLevel03ToTheKey(p) && PlayLevel03FromTheKey(p);
}

bool PlayLevel03ToTheKey(LevelPilot& p) {
    return // The start's beetle, the mushroom up the cliff, on under the crystals.
        p.LandOn(6) && p.ShootDown("/Actors/StartBeetle") && p.CollectDrops() && BounceUp(p, 23.5f, 12, 27) &&
        p.RunTo(39.4f) &&
        // Over the pit along the loop's bottom leg, from lip to lip: at the lip's edge until the slab
        // comes down to it.
        p.RideLoop("/Props/PitLoop/Slab", {41.5f, 12.5f}, 1, {48.5f, 12}, 50.4f, 12) &&
        // The toad's terrace, off its end into the cavern, the cavern's beetle.
        p.Stop() && p.ShootDown("/Actors/TerraceToad") && p.CollectDrops() && p.RunTo(71) && p.LandOn(6) &&
        p.Stop() && p.ShootDown("/Actors/CavernBeetle") && p.CollectDrops() &&
        // The mage beyond the slabs, then back for a run-up.
        p.ShootDown("/Actors/CavernMage", 6.5f) && p.RunTo(78) && p.Stop() &&
        // Up the crumbling slabs in one run of hops to the shelf's chest, and down again.
        p.JumpOnto(81.5f, 83.4f, 8.25f) && p.JumpOnto(84.9f, 86.9f, 10) && p.JumpOnto(88, 90.4f, 12) &&
        p.Stop() && p.ShootOpen("/Props/ShelfChest") && p.CollectDrops() && p.RunTo(97.5f) && p.LandOn(6) &&
        // The key's beetle, and the key.
        p.Stop() && p.ShootDown("/Actors/KeyBeetle") && p.CollectDrops() && p.RunTo(101.5f);
}

bool PlayLevel03FromTheKey(LevelPilot& p) {
    return PlayLevel03ToTheHouse(p) && PlayLevel03House(p) && PlayLevel03FromTheHouse(p);
}

bool PlayLevel03ToTheHouse(LevelPilot& p) {
    return // Through the key door, over the pit on the bridge that appears.
        p.RunTo(116) && p.RunTo(129) && p.LandOn(6) &&
        // The last beetle, the bat that comes down at the hero off the bridge.
        p.Stop() && p.ShootDown("/Actors/LastBeetle") && p.ShootDown("/Actors/GrottoBat", 4) &&
        p.CollectDrops();
}

bool PlayLevel03FromTheHouse(LevelPilot& p) {
    return BounceUp(p, 143.5f, 12, 147.5f) && p.ReachFinish(158);
}

bool PlayLevel03House(LevelPilot& p) {
    return // To the dwelling's door and in, where the hero arrives on the doormat.
        p.RunTo(kLevel03HouseDoor.x) && p.Stop() &&
        p.GoThroughDoor("/AllCanvas/HouseButtons/EnterButton", kLevel03RoomDoor) &&
        // The gold on the floor, the chest and what it held, back to the door and out.
        p.RunTo(kLevel03RoomDoor.x + 9.5f) && p.Stop() && p.ShootOpen("/Props/GrottoRoom/Chest") &&
        p.CollectDrops() && p.RunTo(kLevel03RoomDoor.x) && p.Stop() &&
        p.GoThroughDoor("/AllCanvas/HouseButtons/ExitButton", kLevel03HouseDoor);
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
