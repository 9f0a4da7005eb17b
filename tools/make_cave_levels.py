#!/usr/bin/env python3
"""Draws the Crystal Cave levels 1 to 3 and writes them to assets/maps/level01.tmj, level02.tmj and
level03.tmj.

The committed maps are what designers edit in Tiled; this script starts a map over from the drawing
below (it overwrites the file), so run it only for a map nobody has edited since:

    python3 tools/make_cave_levels.py level01     # or level02, level03, or all with no argument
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
CRATE, COIN_CRATE, CHEST, TREE = "props/Crate", "props/CoinCrate", "props/Chest", "props/PetrifiedTree"
BEETLE, TOAD, SLEEPER = "enemies/CrystalBeetle", "enemies/GloomToad", "enemies/Slumberback"
LIFT, LOOP = "world/CrystalLift", "world/CrystalLoop"
SLAB, FAST_SLAB, CRUMBLING_SLAB = "world/FallingSlab", "world/FallingSlabFast", "world/CrumblingSlab"
CRYSTAL, FALSE_WALL, BRIDGE = "world/HangingCrystal", "world/CrumblingWall", "world/HiddenBridge"
KEY, KEY_DOOR = "pickups/Key", "world/KeyDoor"
HOUSE, HOUSE_ROOM = "world/GrottoHouse", "world/GrottoRoom"
EMERALD, EMERALD_DOOR = "pickups/Emerald", "world/EmeraldDoor"
LEVER, BARRIER, DRIPS, FALLING_BRIDGE = "world/Lever", "world/StoneBarrier", "world/CaveDrips", "world/CollapsingBridge"
BLOCK_LEVER, FROZEN_BLOCK = "world/BlockLever", "world/FrozenBlock"
BAT, MAGE = "enemies/CaveBat", "enemies/SporeCap"
# Where the templates' origins sit above the floor they stand on: the walkers' at the middle of the body
# (their sensors sweep from there), the slumberback's at the middle of its 2-high box; props' at the foot.
WALKER_ABOVE_FLOOR = 0.45
SLEEPER_ABOVE_FLOOR = 1.0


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


def walker(level: Level, type_, name, x, floor, span):
    """A walker whose patrol span runs from x to x + span along the floor at height `floor`."""
    field = "Enemy" if type_ == BEETLE else "EnemyRange"
    level.obj("Actors", type_, x, floor + WALKER_ABOVE_FLOOR, name, **{f"{field}__walkDistance": float(span)})


def lift(level: Level, name, x, top, far):
    """A crystal lift whose slab starts at (x, top), heading for the marker `far` and back."""
    level.place("Props", LIFT, x, top, name, {"Slab:MovingPlatform.pos2": far, "Slab:MovingPlatform.startPos": far})


def level01() -> Level:
    """Moonlit cave mouth: one idea at a time, each shown before it is needed."""
    lv = Level("level01", 186, 24, seed=11)
    lv.rock(0, 0, 186, 6).rock(0, 0, 2, 24).rock(184, 0, 186, 24)
    # The story opens the level with the hero away; the enemies and the pit look the hero up when
    # they start, so the intro switches them on after the hero.
    lv.hide_layers("Actors", "Hazards")
    ceiling(lv, [(2, 34, 16), (34, 54, 18), (54, 77, 21), (77, 82, 14), (82, 95, 15), (95, 99, 15), (99, 110, 15),
                 (110, 122, 22), (122, 146, 23), (146, 184, 21)])
    # Run: a flat start with a line of coins to walk through.
    lv.sign("run", 7, 6)
    lv.coins(BRONZE, row(9.5, 13.5, 6.8))
    # Shoot: a crate in the way that always holds a coin, then one beetle alone on open ground, out
    # on its patrol when the hero arrives, so its back is turned.
    lv.sign("shoot", 15, 6)
    lv.obj("Props", COIN_CRATE, 18.5, 6, "CoinCrate")
    walker(lv, BEETLE, "FirstBeetle", 23.5, 6, 5)
    # Jump: a step of 1, then of 2.
    lv.sign("jump", 32, 6)
    lv.rock(34, 6, 38, 7).rock(38, 6, 44, 9)
    lv.coins(BRONZE, [(35.5, 7.8), (36.5, 7.8), (39.5, 9.8), (41, 9.8), (42.5, 9.8)])
    # A gap three wide over a shallow dip one jump climbs out of.
    lv.rock(44, 6, 47, 7)
    lv.coins(BRONZE, [(44.6, 10.6), (45.5, 11.1), (46.4, 10.6)])
    # Double jump: a wall four high.
    lv.rock(47, 6, 55, 9)
    lv.sign("double", 51, 9)
    lv.rock(55, 6, 61, 13)
    lv.coins(BRONZE, [(54.2, 10.4), (54.2, 11.6), (54.4, 12.8)])
    lv.obj("Pickups", SILVER, 56.5, 13.8)
    # Drop through: the ledge ends at a wall; the way on is the corridor below it.
    lv.ledges(61, 77, 13)
    lv.rock(61, 6, 84, 9)
    lv.coins(BRONZE, row(62.5, 70.5, 13.8, 2))
    lv.sign("down", 74, 13)
    lv.coins(BRONZE, row(63.5, 75.5, 9.8, 2))
    # Ledges are solid only from above: jump up through this one to the chest on it.
    lv.ledges(78, 83, 11)
    lv.obj("Props", CHEST, 82.3, 11, "LedgeChest")
    # Swim: a pool whose only way on is the tunnel under the wall.
    lv.sign("swim", 82, 9)
    lv.pool(84, 4, 110, 9)
    lv.rock(95, 7, 99, 15)
    lv.obj("Pickups", GOLD, 85, 4.7)
    lv.obj("Pickups", SILVER, 97, 5)
    lv.coins(BRONZE, [(91, 6.5), (93, 5.5), (101, 5.5), (103, 6.5)])
    # Bounce: a cliff too high for a double jump, a mushroom at its foot.
    lv.rock(110, 6, 122, 9)
    lv.sign("bounce", 114, 9)
    # Against the cliff, so a hero who simply runs into it rides up the cliff face and over the top.
    lv.obj("Props", MUSHROOM, 121.3, 9)
    lv.coins(BRONZE, [(121.3, 11.5), (121.3, 13), (121.3, 14.5)])
    lv.obj("Pickups", SILVER, 120, 16.2)
    lv.rock(122, 6, 146, 15)
    # A pit too wide to jump, crossed on the crystal lift; falling in costs a heart and returns the
    # hero to the stone. The lift shuttles between the two lips, flush with each, and carries the
    # hero through the coins over the pit.
    lv.put("cave/checkpoint", 128, 15)
    lv.marker("Checkpoint1", 128.5, 15.1)
    lv.hole(131, 7, 141, 15)
    lv.death_pit(131, 7, 141, 8, "Checkpoint1")
    lv.marker("LiftFar", 139.5, 15)
    lift(lv, "PitLift", 132.5, 15, "/Markers/LiftFar")
    lv.coins(BRONZE, [(134.5, 16.2), (136, 16.2), (137.5, 16.2)])
    # The potion gives the heart back.
    lv.obj("Pickups", POTION, 142, 15.6)
    # The scroll unlocks the staff's skill L, just before the hall where it is needed.
    lv.rock(143, 15, 146, 16)
    lv.obj("Pickups", LSCROLL, 144.5, 16.7, "LScroll")
    lv.rock(146, 6, 184, 15)
    # The hall: two crates to shoot open, then two beetles patrolling side by side.
    lv.obj("Props", CRATE, 149.5, 15, "HallCrate1")
    lv.obj("Props", CRATE, 150.5, 15, "HallCrate2")
    walker(lv, BEETLE, "HallBeetle1", 153.5, 15, 4)
    walker(lv, BEETLE, "HallBeetle2", 160.5, 15, 4)
    lv.ledges(157, 162, 18)
    lv.coins(BRONZE, row(157.5, 161.5, 18.8))
    # A toad on the raised ledge before the finish: it sees only what is level with it, so the hero
    # is in its sight from the moment it climbs up.
    lv.rock(168, 15, 184, 17)
    walker(lv, TOAD, "LedgeToad", 173.5, 17, 3)
    lv.coins(BRONZE, row(177.5, 178.5, 17.8))
    lv.obj("Props", FINISH, 180.5, 17, "Finish")
    return lv


def level02() -> Level:
    """Crystal galleries: a gallery with a beetle and a toad, a shaft to climb, a gallery with a tree to fell
    over a chasm and a pack at its end, a descent through ledges into a flooded hall, a cliff, a second
    chasm and the last tunnel, where a sleeping slumberback lies across the way to the finish; three
    hidden nooks with gold off the path, a chest in one and another by the JScroll; a cellar at the
    shaft's foot behind a barrier the lever on the first ledge drops; the emerald on a gallery pillar
    and the vault it opens over the last tunnel, reached over a bridge that falls behind the hero."""
    lv = Level("level02", 200, 46, seed=23)
    lv.rock(0, 0, 200, 4).rock(0, 0, 2, 46).rock(198, 0, 200, 46)
    # The start gallery: a beetle on patrol, crates, a toad guarding the foot of the shaft.
    lv.rock(2, 4, 36, 6)
    ceiling(lv, [(2, 18, 16), (18, 22, 16), (22, 40, 40), (40, 124, 38), (124, 128, 38), (128, 187, 26),
                 (187, 198, 20)])
    lv.coins(BRONZE, row(8.5, 15.5, 6.8))
    walker(lv, BEETLE, "StartBeetle", 13.5, 6, 5)
    lv.obj("Props", CRATE, 20, 6, "StartCrate1")
    lv.obj("Props", CRATE, 21, 6, "StartCrate2")
    walker(lv, TOAD, "StartToad", 23.5, 6, 3)
    # The shaft: a mushroom to the first ledge, then double jumps left and right up to the gallery.
    lv.obj("Props", MUSHROOM, 28.5, 6)
    # The cellar at the shaft's foot: a barrier shuts its mouth until the lever on the first ledge above
    # is pulled; water drips from its low roof onto the gold. At its back a frozen block fills the low
    # way into a second room until the lever beside it frees it: it drops into the recess under it and
    # its top lies level with the floor.
    lv.keep_clear.update((36, y) for y in range(6, 9))
    lv.obj("Props", BARRIER, 36.5, 6, "CellarBarrier")
    lv.place("Props", LEVER, 34.2, 11, "CellarLever", {"Lever._playerStopper": "/Props/CellarBarrier"})
    lv.obj("Props", DRIPS, 43, 9.9, "CellarDrips")
    lv.coins(GOLD, [(42.5, 6.7), (44, 6.7)])
    lv.obj("Props", FROZEN_BLOCK, 47, 8, "CellarBlock")
    # Far enough back that the block is down before a running hero gets there (never on top of it).
    lv.place("Props", BLOCK_LEVER, 41, 6, "CellarBlockLever", {"Freeze.rb": "/Props/CellarBlock"})
    lv.coins(GOLD, [(49.5, 6.7), (51, 6.7)])
    lv.coins(SILVER, [(52.5, 6.7)])
    lv.coins(BRONZE, [(28.5, 9), (29.5, 10.5)])
    for x0, x1, top in [(29, 35, 11), (23, 29, 15), (29, 35, 18), (23, 29, 21), (29, 35, 24), (23, 29, 27),
                        (29, 36, 30)]:
        lv.ledges(x0, x1, top)
        lv.coins(BRONZE, [(x0 + 1.5, top + 0.8), (x1 - 1.5, top + 0.8)])
    lv.obj("Pickups", SILVER, 29, 17.5)
    # A potion halfway up, for what the start gallery cost.
    lv.obj("Pickups", POTION, 32, 18.6)
    # Nook 1: a notch in the shaft wall, a double jump left from the ledge below it.
    lv.hole(19, 24, 22, 26)
    lv.obj("Pickups", GOLD, 20.5, 24.7)
    # The upper gallery.
    lv.rock(36, 4, 100, 30)
    # The cellar under it, at the shaft's foot: its mouth, its room, the block's way and recess, the back room.
    lv.hole(36, 6, 40, 9).hole(40, 6, 46, 10).hole(46, 4, 48, 8).hole(48, 6, 54, 9)
    lv.keep_clear.update((x, y) for x in (46, 47) for y in range(4, 8))
    lv.rock(42, 30, 45, 31)
    lv.obj("Pickups", LSCROLL, 43.5, 31.7, "LScroll")
    # A low stretch of roof with two crystals hanging from it: a hero who runs on gets by them, one who
    # lingers below is hit; fallen, they lie behind the hero.
    lv.rock(45, 34, 50, 38)
    lv.obj("Props", CRYSTAL, 46.5, 34, "GalleryCrystal1")
    lv.obj("Props", CRYSTAL, 48.5, 34, "GalleryCrystal2")
    lv.put("cave/checkpoint", 49, 30)
    lv.marker("Checkpoint1", 49.5, 30.1)
    # A chasm with a petrified tree in a cleft at its lip: walking up to the tree fells it, and its trunk
    # lies across the chasm level with the banks, a walkway to run over.
    lv.hole(51, 29, 52, 30).hole(52, 20, 55, 30)
    lv.death_pit(52, 20, 55, 21, "Checkpoint1")
    lv.obj("Props", TREE, 51.5, 29, "ChasmTree")
    lv.coins(BRONZE, row(52.5, 54.5, 31.8))
    lv.rock(60, 30, 63, 32).rock(67, 30, 70, 34).rock(74, 30, 77, 31)
    lv.coins(SILVER, [(61.5, 32.8), (68.5, 34.8)])
    # The emerald, on the tall pillar the way runs over; it opens the vault by the JScroll's perch.
    lv.obj("Pickups", EMERALD, 69.5, 34.7, "Emerald")
    lv.coins(BRONZE, row(71, 73, 31, 1))
    # The gallery's end: two beetles and a toad behind them.
    walker(lv, BEETLE, "GalleryBeetle1", 82.5, 30, 3.5)
    walker(lv, BEETLE, "GalleryBeetle2", 88.5, 30, 3)
    walker(lv, TOAD, "GalleryToad", 95, 30, 3)
    # A bat hangs in the high roof at the gallery's end; it wakes as the hero walks in on the flat floor
    # past the pillars, well after the last jump, and comes down at it in the open.
    lv.obj("Actors", BAT, 97, 35.5, "GalleryBat")
    # Nook 2: a chamber over the gallery's roof, reached by a double jump from the ledge below the gap.
    lv.ledges(79, 84, 35)
    lv.hole(80, 38, 83, 39).hole(80, 39, 90, 42)
    lv.put("cave/vine", 83, 41).put("cave/crystal_hang", 87, 41)  # from the chamber's roof
    lv.coins(GOLD, [(85, 39.7), (86.5, 39.7)])
    lv.obj("Props", CHEST, 88.6, 39, "NookChest")
    lv.obj("Pickups", POTION, 98.8, 30.6)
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
    # The shore: crates, a mushroom, the cliff.
    lv.rock(140, 4, 150, 11)
    lv.obj("Props", CRATE, 144.5, 11, "ShoreCrate1")
    lv.obj("Props", CRATE, 145.5, 11, "ShoreCrate2")
    lv.obj("Props", MUSHROOM, 149.3, 11)
    lv.coins(BRONZE, [(149.3, 14), (149.3, 16)])
    lv.rock(150, 4, 198, 17)
    walker(lv, BEETLE, "CliffBeetle", 155.5, 17, 4.5)
    # The second chasm, too wide to jump, crossed on two slabs: the first gives way 0.3 s after the hero
    # lands, the cracked second at once, so the crossing is taken in one run of hops.
    lv.put("cave/checkpoint", 162, 17)
    lv.marker("Checkpoint2", 162.5, 17.1)
    lv.hole(165, 6, 176, 17)
    lv.death_pit(165, 6, 176, 7, "Checkpoint2")
    lv.obj("Props", SLAB, 168, 17, "ChasmSlab")
    lv.obj("Props", FAST_SLAB, 172, 17, "ChasmSlabFast")
    lv.coins(BRONZE, [(166.5, 19.2), (170.5, 19.2), (174.5, 19.2)])
    lv.ledges(178, 183, 21)
    lv.obj("Pickups", JSCROLL, 180.5, 21.7, "JScroll")
    # Up here the shots aimed at the slumberback never reach it.
    lv.obj("Props", CHEST, 182.3, 21, "PerchChest")
    lv.coins(BRONZE, row(183.5, 185.5, 17.8))
    # The vault over the last tunnel: from the perch a bridge leads to its emerald door, and falls once
    # the hero is through the door (the way on is the tunnel below it, the fall a short one); gold, a
    # chest and water dripping from the vault's roof inside.
    lv.obj("Props", FALLING_BRIDGE, 185, 21, "VaultBridge")
    lv.hole(187, 21, 196, 25)
    lv.obj("Props", EMERALD_DOOR, 187.5, 21, "VaultDoor")
    lv.keep_clear.update((187, y) for y in range(21, 25))
    lv.coins(GOLD, [(189.5, 21.7), (190.8, 21.7), (192.1, 21.7)])
    lv.obj("Props", CHEST, 194.6, 21, "VaultChest")
    lv.obj("Props", DRIPS, 191, 24.9, "VaultDrips")
    lv.coins(BRONZE, row(193, 194, 17.8))
    # The last tunnel: too low to jump over the slumberback asleep across it; it has to be shot away.
    lv.obj("Actors", SLEEPER, 190.5, 17 + SLEEPER_ABOVE_FLOOR, "Slumberback")
    lv.obj("Props", DRIPS, 194, 19.9, "TunnelDrips")
    lv.obj("Props", FINISH, 196, 17, "Finish")
    return lv


def level03() -> Level:
    """Mushroom grotto: a mushroom up a cliff under hanging crystals, a pit crossed on the crystal loop,
    a toad's terrace, a cavern with a false wall hiding a chamber, crumbling slabs up to a chest, the
    key and the door it opens, a bridge that appears over a pit, and a last mushroom up to the finish."""
    lv = Level("level03", 160, 26, seed=37)
    lv.rock(0, 0, 160, 6).rock(0, 0, 2, 26).rock(158, 0, 160, 26)
    ceiling(lv, [(2, 24, 16), (24, 52, 22), (52, 70, 20), (70, 110, 20), (110, 118, 10), (118, 140, 16),
                 (140, 158, 20)])
    # The start: coins, the LScroll lying in the way, a beetle on patrol.
    lv.coins(BRONZE, row(6.5, 8.5, 6.8))
    lv.obj("Pickups", LSCROLL, 10.5, 6.7, "LScroll")
    walker(lv, BEETLE, "StartBeetle", 15.5, 6, 5)
    # A mushroom up the cliff.
    lv.rock(26, 6, 40, 12)
    lv.sign("bounce", 22, 6)
    lv.obj("Props", MUSHROOM, 25.3, 6)
    lv.coins(BRONZE, [(25.3, 9), (25.3, 10.5)])
    # The cliff top under a low roof with two crystals: run on under them.
    lv.rock(30, 16, 38, 22)
    lv.obj("Props", CRYSTAL, 32.5, 16, "CliffCrystal1")
    lv.obj("Props", CRYSTAL, 35.5, 16, "CliffCrystal2")
    lv.coins(SILVER, [(28, 12.8)])
    # A pit crossed on the crystal loop: along the bottom from lip to lip, up, back over the pit and
    # down again. Falling in costs a heart and returns the hero to the stone.
    lv.put("cave/checkpoint", 38, 12)
    lv.marker("Checkpoint1", 38.5, 12.1)
    lv.death_pit(40, 6, 50, 7, "Checkpoint1")
    lv.marker("LoopB", 48.5, 12).marker("LoopC", 48.5, 17).marker("LoopD", 41.5, 17)
    lv.place("Props", LOOP, 41.5, 12, "PitLoop",
             {"Slab:MovingPlatform3pos.pos2": "/Markers/LoopB", "Slab:MovingPlatform3pos.pos3": "/Markers/LoopC",
              "Slab:MovingPlatform3pos.pos4": "/Markers/LoopD", "Slab:MovingPlatform3pos.startPos": "/Markers/LoopB"})
    lv.coins(BRONZE, [(44, 13.2), (45.5, 13.2), (47, 13.2)])
    lv.coins(GOLD, [(45, 18.7)])
    # The toad's terrace, and a potion after it.
    lv.rock(50, 6, 70, 12)
    walker(lv, TOAD, "TerraceToad", 58, 12, 3)
    lv.obj("Pickups", POTION, 66.5, 12.6)
    # The cavern, a drop below the terrace. Behind the terrace's foot, a false wall hides a chamber
    # with gold: it crumbles when the hero walks or shoots into it.
    lv.hole(62, 6, 70, 9)
    lv.obj("Props", FALSE_WALL, 69, 6, "FalseWall")
    lv.coins(GOLD, [(63.5, 6.7), (65, 6.7), (66.5, 6.7)])
    walker(lv, BEETLE, "CavernBeetle", 76, 6, 5)
    # A mushroom mage on the open cavern floor under the crumbling slabs, in sight from the beetle's
    # ground, so it is dealt with before the hops.
    lv.obj("Actors", MAGE, 88.5, 6 + WALKER_ABOVE_FLOOR, "CavernMage", **{"SmMushroom3lvl__walkDistance": 1.0})
    lv.coins(BRONZE, row(72, 74, 6.8))
    # Crumbling slabs up to a shelf with a chest: each gives way 0.3 s after the hero lands and is
    # gone soon after, so they are climbed in one run of hops; a hero who falls lands on the cavern
    # floor. The first hangs high enough for the hero to walk under it.
    lv.obj("Props", CRUMBLING_SLAB, 84, 8.25, "Crumble1")
    lv.obj("Props", CRUMBLING_SLAB, 87.5, 10, "Crumble2")
    lv.rock(90, 11, 97, 12)
    lv.obj("Props", CHEST, 95, 12, "ShelfChest")
    # The key, and its beetle.
    lv.obj("Pickups", KEY, 101, 6.6, "Key")
    walker(lv, BEETLE, "KeyBeetle", 103, 6, 4)
    # The key door, filling the low passage; nothing grows or hangs where its leaf and zone are.
    lv.obj("Props", KEY_DOOR, 114, 6, "KeyDoor")
    lv.keep_clear.update((x, y) for x in range(112, 117) for y in range(6, 10))
    # A pit the bridge appears over as the hero reaches its lip.
    lv.put("cave/checkpoint", 120, 6)
    lv.marker("Checkpoint2", 120.5, 6.1)
    lv.hole(124, 1, 128, 6)
    lv.death_pit(124, 1, 128, 2, "Checkpoint2")
    lv.obj("Props", BRIDGE, 123.5, 6, "PitBridge")
    lv.coins(BRONZE, row(124.5, 127.5, 6.8))
    # The JScroll, the last beetle, and a mushroom up to the finish.
    lv.obj("Pickups", JSCROLL, 131, 6.7, "JScroll")
    # A grotto dwelling past the JScroll: its door leads into a room with gold and a chest, an area of
    # its own far right of the map, out of every view of the level (the level's scene gives the room
    # its camera, bounded to the room: x 192 to 208, y 6 to 13).
    lv.building("Props", HOUSE, 134.5, 6, "GrottoHouse")
    lv.building("Props", HOUSE_ROOM, 200, 6, "GrottoRoom")
    walker(lv, BEETLE, "LastBeetle", 136, 6, 4)
    # A bat under the roof past the beetle: it wakes as the hero comes off the bridge onto flat floor.
    lv.obj("Actors", BAT, 142, 14.5, "GrottoBat")
    lv.rock(146, 6, 158, 12)
    lv.obj("Props", MUSHROOM, 145.3, 6)
    lv.coins(BRONZE, [(145.3, 9), (145.3, 10.5)])
    lv.obj("Props", FINISH, 153, 12, "Finish")
    return lv


LEVELS = {"level01": level01, "level02": level02, "level03": level03}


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
