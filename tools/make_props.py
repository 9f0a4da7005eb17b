#!/usr/bin/env python3
"""Builds the breakables and the loot pickups of the Crystal Cave.

    python3 tools/make_props.py

writes
    assets/templates/props/Crate.json            a crate (BoxHealth): stands on, shoots open
    assets/templates/props/CoinCrate.json        the crate that always holds a bronze coin
    assets/templates/props/Chest.json            a chest (Chest) that opens when shot
    assets/templates/props/PetrifiedTree.json    a breakable tree (BreakTree) that falls into a bridge
    assets/animations/chest.json, petrified_tree.json
    assets/templates/pickups/<Kind>Drop.json     the coins and the potion as loot (CoinEnemy)
    assets/templates/pickups/Key.json, Emerald.json

The crate, chest and tree have their origin at their foot, in the middle. Loot a crate or chest
rolls appears there and pops up (CoinEnemy), then lands on the floor.
"""

from content_parts import loot, sound_child
from cutout import Part, Rig, build_clip, channels_of, controller, transition, write

PROPS = "art/props/"
PICKUPS = "art/pickups/"

CRATE_LOOT = (40, [("pickups/BronzeCoinDrop", 75), ("pickups/PotionDrop", 25)])
COIN_CRATE_LOOT = (100, [("pickups/BronzeCoinDrop", 100)])
CHEST_LOOT = (100, [("pickups/GoldCoinDrop", 60), ("pickups/PotionDrop", 25), ("pickups/SilverCoinDrop", 15)])


def art(name: str, svg: str, position=(0, 0), pivot=(0.5, 0.5), order: int = 0, layer: str = "Props") -> dict:
    node = {"name": name}
    if position != (0, 0):
        node["position"] = list(position)
    node["components"] = [{"type": "SpriteRenderer", "sprite": {"art": svg, "pivot": list(pivot)},
                           "sortingLayer": layer, "orderInLayer": order}]
    return node


def clips(rig: Rig, specs: dict, states: list) -> list:
    channels = channels_of(specs)
    return [build_clip(rig, name, specs[name]["length"], specs[name]["loop"], specs[name]["keys"], channels)
            for name in states]


# ---------------------------------------------------------------------------------------------------
# Crate: solid on layer Ground, so the hero stands on it and the hero's shots (which meet Ground)
# break it; it plays one of its three break sounds itself.

def crate() -> dict:
    chance, rows = CRATE_LOOT
    sounds = [sound_child(f"Break{i}", f"crate_break_{i}") for i in (1, 2, 3)]
    return {"format": 1, "root": {
        "name": "Crate", "layer": "Ground",
        "components": [
            {"type": "BoxCollider", "size": [1, 1], "offset": [0, 0.5]},
            {"type": "BoxHealth", "_health": 1, "_boxBreak1": "Break1", "_boxBreak2": "Break2",
             "_boxBreak3": "Break3"},
            loot(chance, rows),
        ],
        "children": [art("Art", PROPS + "crate.svg", pivot=(0.5, 0), order=2)] + sounds,
    }}


def coin_crate() -> dict:
    """The crate with its loot made certain: a level's first target, so the first shot always pays."""
    chance, rows = COIN_CRATE_LOOT
    table = loot(chance, rows)
    return {"format": 1, "root": {
        "template": "props/Crate", "name": "CoinCrate",
        "overrides": {"EnemyLoot.dropChance": table["dropChance"], "EnemyLoot.LootTable": table["LootTable"]},
    }}


# ---------------------------------------------------------------------------------------------------
# Chest: a trigger box on layer Breakable (met by the hero's shots and the hero), opened by "open".

CHEST = Rig([
    Part("Glow", "", (0, 0.5), PROPS + "chest_glow.svg", (0.5, 0), 1, alpha=0, flash=False),
    Part("Base", "", (0, 0), PROPS + "chest_base.svg", (0.5, 0), 2, flash=False),
    Part("Lid", "", (-0.56, 0.55), PROPS + "chest_lid.svg", (0.03, 0.05), 3, flash=False),
], "Props", sounds={"OpenSound": "Sound"})

LID_OPEN = 108
CHEST_HIT_HEIGHT = 1.2

CHEST_CLIPS = {
    "Closed": {"length": 1, "loop": False, "keys": [(0, {})]},
    # A rattle, the lid thrown back, the light spilling out as the loot is about to appear (1.1 s
    # after the hit).
    "Open": {"length": 1.0, "loop": False, "keys": [
        (0.0, {"OpenSound.play": True}),
        (0.08, {"OpenSound.play": True, "Lid": 5, "Base.sx": 1.04, "Base.sy": 0.96}),
        (0.16, {"OpenSound.play": True, "Lid": -2, "Base.sx": 0.98, "Base.sy": 1.02}),
        (0.24, {"OpenSound.play": True, "Lid": 7}),
        (0.34, {"OpenSound.play": True, "Lid": 2}),
        (0.62, {"OpenSound.play": True, "Lid": LID_OPEN + 6, "Glow.a": 0.6, "Glow.sx": 0.6, "Glow.sy": 0.5}),
        (0.72, {"OpenSound.play": True, "Lid": LID_OPEN, "Glow.a": 1, "Glow.sx": 1.05, "Glow.sy": 1.1}),
        (1.0, {"OpenSound.play": True, "Lid": LID_OPEN, "Glow.a": 0.7, "Glow.sx": 1, "Glow.sy": 1}),
    ]},
    # Stays open; the light breathes. The sound stays on (it has played once).
    "Opened": {"length": 1.6, "loop": True, "keys": [
        (0.0, {"OpenSound.play": True, "Lid": LID_OPEN, "Glow.a": 0.7, "Glow.sx": 1, "Glow.sy": 1}),
        (0.8, {"OpenSound.play": True, "Lid": LID_OPEN, "Glow.a": 0.45, "Glow.sx": 0.96, "Glow.sy": 0.92}),
        (1.6, {"OpenSound.play": True, "Lid": LID_OPEN, "Glow.a": 0.7, "Glow.sx": 1, "Glow.sy": 1}),
    ]},
}
CHEST_STATES = ["Closed", "Open", "Opened"]
# "open" comes with every hit: it opens a closed chest once; while Open plays it leads into Open and
# is dropped, and once Opened nothing reads it.
CHEST_TRANSITIONS = [transition("Closed", "Open", "open"), transition("Open", "Opened", exit_time=1)]


def chest() -> dict:
    chance, rows = CHEST_LOOT
    return {"format": 1, "root": {
        "name": "Chest", "layer": "Breakable",
        "components": [
            # Taller than the chest's art, up through the line the hero's shots fly along (0.95 above
            # the feet, 0.19 thick), so a shot from the floor the chest stands on meets it squarely.
            {"type": "BoxCollider", "isTrigger": True, "size": [1.1, CHEST_HIT_HEIGHT],
             "offset": [0, CHEST_HIT_HEIGHT / 2]},
            {"type": "Animator", "controller": "chest"},
            {"type": "Chest", "col": ".", "_health": 1},
            # _vectorY moves the chest itself, so it stays 0: the loot pops from the chest's foot.
            loot(chance, rows),
        ],
        "children": CHEST.nodes() + [sound_child("Sound", "chest_open", 0.9, "clip")],
    }}


# ---------------------------------------------------------------------------------------------------
# The petrified tree: the hero walking into its trigger (layer HeroZone) fires "Break"; it cracks and
# falls to the right, and when it lands the child "Bridge" (a solid box on layer Ground, off until
# then) becomes a walkway along the fallen trunk. Mirror the placed tree (scale x -1) to fell it left.
# The trigger reaches 4 units back from the stump, the side the hero comes from: a hero running at
# 4 units/s from its edge to the stump takes a second, so the trunk (down at 0.7 s) is a bridge before
# the hero is over the gap. A tree standing in the middle of a cleft one tile wide and deep at a
# chasm's lip falls into a walkway level with both banks, which the hero runs across.

STUMP_TOP = 0.45
TRUNK_LENGTH = 4.0
TRUNK_WIDTH = 30 / 32
# The walkway along the fallen trunk: from under the stump's back to the crown, its top one tile above
# the foot (the trunk's top edge is 0.92 up), so it is level with the banks of a cleft one tile deep.
BRIDGE = (4.4, 0.8)
BRIDGE_START, BRIDGE_TOP = -0.45, 1.0

TREE = Rig([
    Part("Trunk", "", (0, STUMP_TOP), PROPS + "tree_trunk.svg", (0.5, 0), 2, flash=False),
    Part("Stump", "", (0, 0), PROPS + "tree_stump.svg", (0.5, 0), 3, flash=False),
    Part("DustNear", "", (1.2, STUMP_TOP - 0.3), "art/effects/death_puff.svg", (0.5, 0.5), 4, flash=False, alpha=0),
    Part("DustFar", "", (3.2, STUMP_TOP - 0.3), "art/effects/death_puff.svg", (0.5, 0.5), 4, flash=False, alpha=0),
    Part("Bridge", "", (BRIDGE_START + BRIDGE[0] / 2, BRIDGE_TOP - BRIDGE[1] / 2), layer="Ground", flash=False, colliders_on=False,
         components=[{"type": "BoxCollider", "size": list(BRIDGE), "enabled": False}]),
], "Props", sounds={"BreakSound": "Sound"})

LANDED = 0.7
TREE_TRIGGER = (4.6, 2.4)  # from 4 units behind the stump to 0.6 past it, 2.4 high
FALLEN = {"Trunk": -90, "Bridge.col": True, "BreakSound.play": True}

TREE_CLIPS = {
    "Standing": {"length": 1, "loop": False, "keys": [(0, {})]},
    # Crack and lean back, then a fall that gathers speed, a bounce on landing and dust.
    "Falling": {"length": 1.1, "loop": False, "keys": [
        (0.0, {"BreakSound.play": True}),
        (0.12, {"BreakSound.play": True, "Trunk": 3}),
        (0.3, {"BreakSound.play": True, "Trunk": -6}),
        (0.45, {"BreakSound.play": True, "Trunk": -24}),
        (0.58, {"BreakSound.play": True, "Trunk": -52}),
        (LANDED, {**FALLEN, "DustNear.a": 0, "DustFar.a": 0, "DustNear.sx": 0.4, "DustNear.sy": 0.4,
                  "DustFar.sx": 0.4, "DustFar.sy": 0.4}),
        (0.78, {**FALLEN, "Trunk": -86, "DustNear.a": 0.9, "DustFar.a": 0.9, "DustNear.sx": 0.9,
                "DustNear.sy": 0.7, "DustFar.sx": 1.0, "DustFar.sy": 0.8}),
        (0.86, {**FALLEN, "DustNear.a": 0.7, "DustFar.a": 0.7, "DustNear.sx": 1.2, "DustNear.sy": 0.9,
                "DustFar.sx": 1.3, "DustFar.sy": 1.0}),
        (1.1, {**FALLEN, "DustNear.a": 0, "DustFar.a": 0, "DustNear.sx": 1.5, "DustNear.sy": 1.1,
               "DustFar.sx": 1.6, "DustFar.sy": 1.2}),
    ]},
    # Fallen for good: "Break" no longer does anything.
    "Broken": {"length": 1, "loop": False, "keys": [(0, FALLEN)]},
}
TREE_STATES = ["Standing", "Falling", "Broken"]
TREE_TRANSITIONS = [transition("Standing", "Falling", "Break"), transition("Falling", "Broken", exit_time=1)]


def tree() -> dict:
    return {"format": 1, "root": {
        "name": "PetrifiedTree", "layer": "HeroZone",
        "components": [
            {"type": "RigidBody", "bodyType": "Kinematic"},
            {"type": "BoxCollider", "isTrigger": True, "size": list(TREE_TRIGGER), "offset": [round(0.6 - TREE_TRIGGER[0] / 2, 3),
                                                                                  TREE_TRIGGER[1] / 2]},
            {"type": "Animator", "controller": "petrified_tree"},
            {"type": "BreakTree"},
        ],
        "children": TREE.nodes() + [sound_child("Sound", "tree_break", 1, "clip")],
    }}


# ---------------------------------------------------------------------------------------------------
# Pickups. Dropped loot: the tag the hero's pickup code reads, a dynamic body with gravity scale 2
# that CoinEnemy kicks up for 0.1 s, a trigger on the root (layer Pickup, met by the hero only) and a
# child "Body", a small solid circle on layer LootBody (which meets only the floor), so it lands.

DROPS = [
    ("BronzeCoinDrop", "BronzeCoin", "coin_bronze.svg", "coin_spin", 0.3),
    ("SilverCoinDrop", "SilverCoin", "coin_silver.svg", "coin_spin", 0.3),
    ("GoldCoinDrop", "GoldCoin", "coin_gold.svg", "coin_spin", 0.3),
    ("PotionDrop", "Potion", "potion.svg", "pickup_float", 0.3),
]


def drop(name: str, tag: str, svg: str, animation: str | None, radius: float) -> dict:
    components = [
        {"type": "RigidBody", "bodyType": "Dynamic", "gravityScale": 2, "freezeRotation": True, "interpolate": True},
        {"type": "CircleCollider", "isTrigger": True, "radius": radius},
        {"type": "CoinEnemy"},
    ]
    if animation:
        components.append({"type": "Animator", "controller": animation})
    return {"format": 1, "root": {
        "name": name, "tag": tag, "layer": "Pickup", "components": components,
        "children": [
            art("Art", PICKUPS + svg, order=5),
            {"name": "Body", "layer": "LootBody",
             "components": [{"type": "CircleCollider", "radius": 0.2, "offset": [0, -0.08], "friction": 0.8}]},
        ],
    }}


def placed_pickup(name: str, tag: str, svg: str, size) -> dict:
    return {"format": 1, "root": {
        "name": name, "tag": tag, "layer": "Pickup",
        "components": [{"type": "BoxCollider", "isTrigger": True, "size": list(size)},
                       {"type": "Animator", "controller": "pickup_float"}],
        "children": [art("Art", PICKUPS + svg, order=5)],
    }}


def main() -> None:
    write("templates/props/Crate.json", crate())
    write("templates/props/CoinCrate.json", coin_crate())
    write("animations/chest.json", controller(clips(CHEST, CHEST_CLIPS, CHEST_STATES), [("open", "trigger")],
                                              CHEST_STATES, "Closed", CHEST_TRANSITIONS))
    write("templates/props/Chest.json", chest())
    write("animations/petrified_tree.json", controller(clips(TREE, TREE_CLIPS, TREE_STATES), [("Break", "trigger")],
                                                       TREE_STATES, "Standing", TREE_TRANSITIONS))
    write("templates/props/PetrifiedTree.json", tree())
    for row in DROPS:
        write(f"templates/pickups/{row[0]}.json", drop(*row))
    write("templates/pickups/Key.json", placed_pickup("Key", "key", "key.svg", (0.7, 0.4)))
    write("templates/pickups/Emerald.json", placed_pickup("Emerald", "emerald", "emerald.svg", (0.5, 0.56)))


if __name__ == "__main__":
    main()
