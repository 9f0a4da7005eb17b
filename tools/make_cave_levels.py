#!/usr/bin/env python3
"""Draws the Crystal Cave levels 1 and 2 and writes them to assets/maps/level01.tmj and level02.tmj.

The committed maps are what designers edit in Tiled; this script starts a map over from the drawing
below (it overwrites the file), so run it only for a map nobody has edited since:

    python3 tools/make_cave_levels.py level01     # or level02, or both with no argument
    python3 tools/make_cave_levels.py --preview   # print the levels as text instead

The hero is not in the map: it is part of the level's scene (assets/scenes/levelNN.json, which places it
at its start). Heights are in world units (one per tile, y up). The hero runs at 4 units/s; a jump rises about 2.5
units and carries about 3.6 units across; a double jump rises about 4.9 and carries up to about 6;
a mushroom throws the hero about 6.6 up. tools/check_cave_jumps.py checks a map against those numbers.
"""

import argparse
from pathlib import Path

from cavemap import Level

MAP_DIR = Path(__file__).resolve().parent.parent / "assets" / "maps"

BRONZE, SILVER, GOLD = "pickups/BronzeCoin", "pickups/SilverCoin", "pickups/GoldCoin"
POTION, LSCROLL, JSCROLL = "pickups/Potion", "pickups/LScroll", "pickups/JScroll"
MUSHROOM, FINISH = "level/BounceMushroom", "level/Finish"


def ceiling(level: Level, spans):
    """Cave roof: (x0, x1, underside) spans, rock from the underside to the top of the map."""
    for x0, x1, bottom in spans:
        level.rock(x0, bottom, x1, level.height)


def row(x0, x1, y, step=1.0):
    """Coin positions along a line."""
    out, x = [], x0
    while x <= x1 + 1e-6:
        out.append((x, y))
        x += step
    return out


def level01() -> Level:
    """Moonlit cave mouth: one idea at a time, each shown before it is needed."""
    lv = Level("level01", 170, 24, seed=11)
    lv.rock(0, 0, 170, 6).rock(0, 0, 2, 24).rock(168, 0, 170, 24)
    ceiling(lv, [(2, 18, 16), (18, 38, 18), (38, 61, 21), (61, 66, 14), (66, 79, 15), (79, 83, 15), (83, 94, 15),
                 (94, 106, 22), (106, 130, 23), (130, 168, 21)])
    # Run: a flat start with a line of coins to walk through.
    lv.sign("run", 7, 6)
    lv.coins(BRONZE, row(10.5, 14.5, 6.8))
    # Jump: a step of 1, then of 2.
    lv.sign("jump", 16, 6)
    lv.rock(18, 6, 22, 7).rock(22, 6, 28, 9)
    lv.coins(BRONZE, [(19.5, 7.8), (20.5, 7.8), (23.5, 9.8), (25, 9.8), (26.5, 9.8)])
    # A gap three wide over a shallow dip one jump climbs out of.
    lv.rock(28, 6, 31, 7)
    lv.coins(BRONZE, [(28.6, 10.6), (29.5, 11.1), (30.4, 10.6)])
    # Double jump: a wall four high.
    lv.rock(31, 6, 39, 9)
    lv.sign("double", 35, 9)
    lv.rock(39, 6, 45, 13)
    lv.coins(BRONZE, [(38.2, 10.4), (38.2, 11.6), (38.4, 12.8)])
    lv.obj("Pickups", SILVER, 40.5, 13.8)
    # Drop through: the ledge ends at a wall; the way on is the corridor below it.
    lv.ledges(45, 61, 13)
    lv.rock(45, 6, 68, 9)
    lv.coins(BRONZE, row(46.5, 54.5, 13.8, 2))
    lv.sign("down", 58, 13)
    lv.coins(BRONZE, row(47.5, 59.5, 9.8, 2))
    # Ledges are solid only from above: jump up through this one for the coin.
    lv.ledges(63, 66, 11)
    lv.obj("Pickups", SILVER, 64.5, 12.4)
    # Swim: a pool whose only way on is the tunnel under the wall.
    lv.sign("swim", 66, 9)
    lv.pool(68, 4, 94, 9)
    lv.rock(79, 7, 83, 15)
    lv.obj("Pickups", GOLD, 69, 4.7)
    lv.obj("Pickups", SILVER, 81, 5)
    lv.coins(BRONZE, [(75, 6.5), (77, 5.5), (85, 5.5), (87, 6.5)])
    # Bounce: a cliff too high for a double jump, a mushroom at its foot.
    lv.rock(94, 6, 106, 9)
    lv.sign("bounce", 98, 9)
    # Against the cliff, so a hero who simply runs into it rides up the cliff face and over the top.
    lv.obj("Props", MUSHROOM, 105.3, 9)
    lv.coins(BRONZE, [(105.3, 11.5), (105.3, 13), (105.3, 14.5)])
    lv.obj("Pickups", SILVER, 104, 16.2)
    lv.rock(106, 6, 130, 15)
    # A pit one double jump wide; falling in costs a heart and returns the hero to the stone.
    lv.put("cave/checkpoint", 113, 15)
    lv.marker("Checkpoint1", 113.5, 15.1)
    lv.hole(117, 7, 122, 15)
    lv.death_pit(117, 7, 122, 8, "Checkpoint1")
    lv.coins(BRONZE, [(118, 17), (119.5, 18), (121, 17)])
    # The potion gives the heart back.
    lv.obj("Pickups", POTION, 124.5, 15.6)
    # The scroll unlocks the staff's skill L; the hall after it is where to try the staff.
    lv.rock(127, 15, 130, 16)
    lv.obj("Pickups", LSCROLL, 128.5, 16.7, "LScroll")
    lv.sign("shoot", 132, 15)
    lv.rock(130, 6, 168, 15)
    lv.ledges(141, 146, 18)
    lv.coins(BRONZE, row(141.5, 145.5, 18.8))
    lv.coins(BRONZE, row(150.5, 156.5, 15.8, 1.5))
    lv.obj("Props", FINISH, 163, 15, "Finish")
    return lv


def level02() -> Level:
    """Crystal galleries: a shaft to climb, a gallery with a chasm, a descent through ledges into a flooded
    hall, a cliff, a second chasm and the finish; three hidden nooks with gold off the path."""
    lv = Level("level02", 200, 46, seed=23)
    lv.rock(0, 0, 200, 4).rock(0, 0, 2, 46).rock(198, 0, 200, 46)
    # The start gallery.
    lv.rock(2, 4, 36, 6)
    ceiling(lv, [(2, 18, 16), (18, 22, 16), (22, 40, 40), (40, 124, 38), (124, 128, 38), (128, 198, 26)])
    lv.coins(BRONZE, row(8.5, 15.5, 6.8))
    # The shaft: a mushroom to the first ledge, then double jumps left and right up to the gallery.
    lv.obj("Props", MUSHROOM, 28.5, 6)
    lv.coins(BRONZE, [(28.5, 9), (29.5, 10.5)])
    for x0, x1, top in [(29, 35, 11), (23, 29, 15), (29, 35, 18), (23, 29, 21), (29, 35, 24), (23, 29, 27),
                        (29, 36, 30)]:
        lv.ledges(x0, x1, top)
        lv.coins(BRONZE, [(x0 + 1.5, top + 0.8), (x1 - 1.5, top + 0.8)])
    lv.obj("Pickups", SILVER, 29, 17.5)
    # Nook 1: a notch in the shaft wall, a double jump left from the ledge below it.
    lv.hole(19, 24, 22, 26)
    lv.obj("Pickups", GOLD, 20.5, 24.7)
    # The upper gallery.
    lv.rock(36, 4, 100, 30)
    lv.rock(42, 30, 45, 31)
    lv.obj("Pickups", LSCROLL, 43.5, 31.7, "LScroll")
    lv.put("cave/checkpoint", 49, 30)
    lv.marker("Checkpoint1", 49.5, 30.1)
    lv.hole(52, 20, 57, 30)
    lv.death_pit(52, 20, 57, 21, "Checkpoint1")
    lv.coins(BRONZE, [(53, 32), (54.5, 33), (56, 32)])
    lv.rock(60, 30, 63, 32).rock(67, 30, 70, 34).rock(74, 30, 77, 31)
    lv.coins(SILVER, [(61.5, 32.8), (68.5, 34.8)])
    lv.coins(BRONZE, row(71, 73, 31, 1))
    # Nook 2: a chamber over the gallery's roof, reached by a double jump from the ledge below the gap.
    lv.ledges(79, 84, 35)
    lv.hole(80, 38, 83, 39).hole(80, 39, 90, 42)
    lv.put("cave/vine", 81, 37).put("cave/crystal_hang", 82, 37)
    lv.coins(GOLD, [(85, 39.7), (86.5, 39.7), (88, 39.7)])
    lv.obj("Pickups", POTION, 95, 30.6)
    # The descent: ledges across the whole shaft, so the way down is through them, into the flooded hall.
    lv.rock(100, 0, 124, 4)
    for top in (27, 22, 17):
        lv.ledges(100, 124, top)
        lv.coins(BRONZE, row(104, 120, top + 0.8, 4))
    lv.pool(100, 4, 140, 11)
    # Nook 3: an alcove under the gallery, at the bottom of the water.
    lv.pool(96, 4, 100, 6)
    lv.obj("Pickups", GOLD, 97, 4.7)
    lv.rock(124, 7, 128, 38)
    lv.coins(SILVER, [(126, 5)])
    lv.coins(BRONZE, [(110, 6), (116, 6), (132, 7), (136, 8)])
    # The cliff: a mushroom on the shore, a chasm, the JScroll on its perch and the finish.
    lv.rock(140, 4, 150, 11)
    lv.obj("Props", MUSHROOM, 149.3, 11)
    lv.coins(BRONZE, [(149.3, 14), (149.3, 16)])
    lv.rock(150, 4, 198, 17)
    lv.put("cave/checkpoint", 163, 17)
    lv.marker("Checkpoint2", 163.5, 17.1)
    lv.hole(166, 6, 171, 17)
    lv.death_pit(166, 6, 171, 7, "Checkpoint2")
    lv.coins(BRONZE, [(167, 19), (168.5, 20), (170, 19)])
    lv.ledges(178, 183, 21)
    lv.obj("Pickups", JSCROLL, 180.5, 21.7, "JScroll")
    lv.coins(BRONZE, row(185, 190, 17.8))
    lv.obj("Props", FINISH, 194, 17, "Finish")
    return lv


LEVELS = {"level01": level01, "level02": level02}


def main() -> None:
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("levels", nargs="*", choices=[*LEVELS, []], help="levels to write (default: all)")
    parser.add_argument("--preview", action="store_true", help="print the levels as text instead of writing")
    args = parser.parse_args()
    for name in args.levels or LEVELS:
        level = LEVELS[name]()
        if args.preview:
            print(f"{name}:\n{level.preview()}\n")
        else:
            level.write(MAP_DIR / f"{name}.tmj")


if __name__ == "__main__":
    main()
