#!/usr/bin/env python3
"""Draws the Crystal Cave's level 4, "Kelaniel's hall", and writes it to assets/maps/level04.tmj.

    python3 tools/make_level04.py             # overwrites the map: only for a map nobody edited since
    python3 tools/make_level04.py --preview   # print it as text instead

The approach: the skill scrolls at the start, a beetle on the first floor, a step up to a gallery where
two bats come at the hero through the air, a gap with its checkpoint, crates, a potion and a mushroom mage
guarding the way down. Then the hall:
one flat floor 22 wide under a high roof, two pass-through ledges a single jump up, and at its far end
the doorway that is the way out. Kelaniel's whole arena (the zone that wakes her and raises the seal
behind the hero, the doorway, the finish, her bar and herself) is the template bosses/KelanielArena,
placed on the hall's floor at its left end (tools/make_kelaniel_hall.py builds it). No pit and no ledge
out of the hero's reach is in the hall, so wherever she stands, the hero can shoot her.
"""

import argparse
from pathlib import Path

from cavemap import Level
from make_cave_levels import BEETLE, BRONZE, CRATE, JSCROLL, LSCROLL, POTION, SILVER, WALKER_ABOVE_FLOOR, ceiling, \
    row, walker

MAP = Path(__file__).resolve().parent.parent / "assets" / "maps" / "level04.tmj"
BAT, MAGE, ARENA = "enemies/CaveBat", "enemies/SporeCap", "bosses/KelanielArena"
HALL_X, HALL_WIDTH, FLOOR = 70, 22, 6


def level04() -> Level:
    lv = Level("level04", 96, 26, seed=41)
    lv.rock(0, 0, 96, FLOOR).rock(0, 0, 2, 26).rock(HALL_X + HALL_WIDTH, 0, 96, 26)
    ceiling(lv, [(2, 30, 15), (30, 66, 18), (66, HALL_X, 13), (HALL_X, HALL_X + HALL_WIDTH, 19)])
    # The start: both skill scrolls and a potion.
    lv.obj("Pickups", LSCROLL, 7, 6.7, "LScroll")
    lv.obj("Pickups", JSCROLL, 9, 6.7, "JScroll")
    lv.coins(BRONZE, row(11.5, 15.5, 6.8))
    walker(lv, BEETLE, "HallGuard", 20.5, FLOOR, 5)
    # A step up to the gallery.
    lv.rock(30, FLOOR, 66, 8)
    lv.coins(BRONZE, [(31, 8.8), (32, 8.8)])
    # Two bats hang under the gallery's roof and come down at the hero. They wake only once on screen,
    # so they hang low enough (5 over the floor) to come into view as the hero walks beneath.
    lv.obj("Actors", BAT, 44, 13, "GalleryBat1")
    lv.obj("Actors", BAT, 52, 13.5, "GalleryBat2")
    lv.ledges(46, 51, 11)
    lv.coins(SILVER, [(48.5, 11.8)])
    # A gap a jump wide in the gallery floor; falling in costs a heart and returns the hero to the stone.
    lv.put("cave/checkpoint", 51, 8)
    lv.marker("Checkpoint1", 51.5, 8.1)
    lv.hole(54, 3, 57, 8)
    lv.death_pit(54, 3, 57, 4, "Checkpoint1")
    lv.coins(BRONZE, [(55.5, 10)])
    lv.obj("Props", CRATE, 60.5, 8, "GalleryCrate1")
    lv.obj("Props", CRATE, 61.5, 8, "GalleryCrate2")
    lv.obj("Pickups", POTION, 64, 8.6)
    # A mushroom mage guards the way down into the hall, looking out over it.
    lv.obj("Actors", MAGE, 64.5, 8 + WALKER_ABOVE_FLOOR, "GalleryMage",
           **{"SmMushroom3lvl__walkDistance": 1.0})
    # Down into the hall.
    lv.ledges(HALL_X + 4, HALL_X + 8, FLOOR + 3)
    lv.ledges(HALL_X + 13, HALL_X + 17, FLOOR + 3)
    lv.obj("Props", ARENA, HALL_X, FLOOR, "KelanielArena")
    return lv


def main() -> None:
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--preview", action="store_true", help="print the level as text instead of writing")
    args = parser.parse_args()
    level = level04()
    if args.preview:
        print(level.preview())
    else:
        level.write(MAP)


if __name__ == "__main__":
    main()
