#!/usr/bin/env python3
"""Draws the enemies', props' and loot's poses into docs/enemies.png with the game itself.

    python3 tools/make_enemy_sheet.py [--out docs/enemies.png] [--binary build/debug/src/ellor]
    python3 tools/make_enemy_sheet.py --out /tmp/toad.png --row 1 --columns 3:6   (a closer look)

It copies assets/ to a temporary folder, adds a scene there (the only scene of that copy's build
list) and takes a headless screenshot; nothing in assets/ changes. Each figure is the drawn part of
a template (its children, without its sounds and without the template's behaviour) on a copy of the
template's controller that starts in one state and is advanced to a chosen time of its clip. The
hero stands at the left of the first row for scale.
"""

import argparse
import copy
import json
import os
import shutil
import subprocess
import sys
import tempfile
from dataclasses import dataclass
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
FRAMES = 30  # the screenshot is taken after half a second of game time


@dataclass
class Kind:
    template: str     # under assets/templates; "" for the hero
    controller: str   # under assets/animations
    lift: float       # its origin above the floor
    width: float      # room it takes in its row
    drawn: tuple = ()  # the children drawn; empty: all but the sounds


HERO = Kind("", "ellor", 0, 1.6)
BEETLE = Kind("enemies/CrystalBeetle", "crystal_beetle", 0.45, 2, ("Model",))
TOAD = Kind("enemies/GloomToad", "gloom_toad", 0.45, 2, ("Model",))
SLEEPER = Kind("enemies/Slumberback", "slumberback", 1.0, 3.8, ("Model",))
CRATE = Kind("props/Crate", "", 0, 1.6)
CHEST = Kind("props/Chest", "chest", 0, 1.7)
TREE = Kind("props/PetrifiedTree", "petrified_tree", 0, 1.8)
FALLEN_TREE = Kind("props/PetrifiedTree", "petrified_tree", 0, 5.2)
BLOB = Kind("enemies/PoisonBlob", "projectile_wobble", 0.9, 1.2)
BOLT = Kind("enemies/MageBolt", "projectile_pulse", 0.9, 1.2)
DEATH = Kind("resources/Explosion1", "explosion1", 0.6, 2.2)
SPLINTERS = Kind("resources/BoxExplosion", "box_explosion", 0.6, 2.2)
COIN = {m: Kind(f"pickups/{m}CoinDrop", "coin_spin", 0.35, 0.9) for m in ("Bronze", "Silver", "Gold")}
POTION = Kind("pickups/PotionDrop", "pickup_float", 0.4, 0.9)
KEY = Kind("pickups/Key", "pickup_float", 0.4, 1.0)
EMERALD = Kind("pickups/Emerald", "pickup_float", 0.4, 1.0)

# Rows, top to bottom: (height, [(kind, state, clip time, extras)]). Extras: "bar" shows the bar.
ROWS = [
    (2.2, [(HERO, "Idle", 0.0), (BEETLE, "Idle", 0.6), (BEETLE, "Walk", 0.1), (BEETLE, "Walk", 0.35),
           (BEETLE, "Attack", 0.18), (BEETLE, "Attack", 0.3), (BEETLE, "Hurt", 0.04), (BEETLE, "Idle", 0.0, "bar")]),
    (2.0, [(TOAD, "Idle", 0.6), (TOAD, "Walk", 0.15), (TOAD, "Walk", 0.45), (TOAD, "Shoot", 0.55),
           (TOAD, "Shoot", 0.72), (TOAD, "Shoot", 0.8), (TOAD, "Hurt", 0.04), (TOAD, "Idle", 0.0, "bar")]),
    (3.0, [(SLEEPER, "Sleep", 0.6), (SLEEPER, "Sleep", 1.9), (SLEEPER, "Twitch", 0.04),
           (SLEEPER, "Twitch", 0.2, "bar")]),
    (4.8, [(CRATE, "", 0), (CHEST, "Closed", 0), (CHEST, "Open", 0.3), (CHEST, "Opened", 0.2),
           (TREE, "Standing", 0), (TREE, "Falling", 0.45), (FALLEN_TREE, "Broken", 0)]),
    (2.0, [(BLOB, "Fly", 0.1), (BOLT, "Pulse", 0.1), (DEATH, "Explosion1", 0.07), (DEATH, "Explosion1", 0.25),
           (SPLINTERS, "BoxExplosion", 0.15), (COIN["Bronze"], "Spin", 0.0), (COIN["Silver"], "Spin", 0.2),
           (COIN["Gold"], "Spin", 0.4), (POTION, "Float", 0.4), (KEY, "Float", 0.4), (EMERALD, "Float", 0.9)]),
]


def figure(index: int, entry: tuple, x: float, floor: float, assets: Path) -> dict:
    kind, state, time = entry[:3]
    extras = entry[3:]
    speed = time / (FRAMES / 60.0)
    components = []
    if kind.controller:
        components.append({"type": "Animator", "controller": f"_sheet_{kind.controller}_{state}", "speed": speed})
    if not kind.template:
        return {"name": f"Figure{index}", "position": [x, floor], "components": components,
                "children": [{"template": "hero/EllorRig"}]}
    tree = json.loads((assets / "templates" / f"{kind.template}.json").read_text())["root"]
    def drawn(child: dict) -> bool:
        if kind.drawn:
            return child["name"] in kind.drawn
        return not child["name"].startswith("Sound") and child["name"] != "HealthBar"

    children = [copy.deepcopy(c) for c in tree.get("children", []) if drawn(c)]
    if "bar" in extras:
        bar = next(copy.deepcopy(c) for c in tree["children"] if c["name"] == "HealthBar")
        bar["active"] = True
        bar["components"] = [c for c in bar["components"] if c["type"] != "Slider"]
        bar["children"][0]["children"][0]["components"][0]["anchorMax"] = [0.6, 1]
        children.append(bar)
    return {"name": f"Figure{index}", "position": [x, floor + kind.lift], "components": components,
            "children": children}


def single_state_controllers(assets: Path, rows: list) -> None:
    wanted = {}
    for _, row in rows:
        for kind, state, *_ in row:
            if kind.controller:
                wanted.setdefault(kind.controller, set()).add(state)
    for control, states in wanted.items():
        source = json.loads((assets / "animations" / f"{control}.json").read_text())
        for state in states:
            single = copy.deepcopy(source)
            single["defaultState"] = state
            single["transitions"] = []
            single["anyStateTransitions"] = []
            for clip in single["clips"]:
                clip.pop("events", None)
                # The sounds are left out of the sheet, and so are the tracks that play them.
                clip["tracks"] = [t for t in clip["tracks"] if t["property"] != "enabled"]
            (assets / "animations" / f"_sheet_{control}_{state}.json").write_text(json.dumps(single))


def build(assets: Path, rows: list) -> None:
    single_state_controllers(assets, rows)
    width = max(sum(entry[0].width for entry in row) for _, row in rows) + 0.4
    height = sum(h for h, _ in rows)
    # Half the view's height: all rows, or the widest row on a 16:9 screen.
    size = max(height / 2, width / 2 * 9 / 16)
    objects = [{"name": "Main Camera", "tag": "MainCamera", "position": [width / 2, height / 2 - 0.1, -10],
                "components": [{"type": "Camera", "size": size, "backgroundColor": "#2B2250FF"}]}]
    index = 0
    floor = height
    for r, (row_height, row) in enumerate(rows):
        floor -= row_height
        line = floor + 0.3
        half_view = size * 16 / 9
        for c in range(int(width / 2 - half_view) - 1, int(width / 2 + half_view) + 2):
            objects.append({"name": f"Floor{r}_{c}", "position": [c + 0.5, line - 0.5],
                            "components": [{"type": "SpriteRenderer", "sprite": "art/tiles/ground_top.svg",
                                            "sortingLayer": "Level"}]})
        x = 0.2
        for entry in row:
            kind = entry[0]
            # Props stand at the left of their room (a fallen tree lies to the right), the rest centred.
            offset = 0.6 if kind in (TREE, FALLEN_TREE) else kind.width / 2
            objects.append(figure(index, entry, x + offset, line, assets))
            x += kind.width
            index += 1
    scene = {"format": 1, "name": "enemy_sheet", "objects": objects}
    (assets / "scenes" / "_enemy_sheet.json").write_text(json.dumps(scene))
    (assets / "build.json").write_text(json.dumps(
        {"format": 1, "scenes": [{"index": 0, "name": "enemy_sheet", "file": "scenes/_enemy_sheet.json"}]}))


def main() -> None:
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--out", type=Path, default=ROOT / "docs" / "enemies.png")
    parser.add_argument("--binary", type=Path, default=ROOT / "build" / "debug" / "src" / "ellor")
    parser.add_argument("--row", type=int, help="draw only this row (0 is the top), to look closer")
    parser.add_argument("--columns", default=":", help="with --row: a slice of its figures, e.g. 2:5")
    args = parser.parse_args()
    if not args.binary.exists():
        sys.exit(f"{args.binary}: build the game first (cmake --build --preset debug)")
    rows = ROWS
    if args.row is not None:
        first, _, last = args.columns.partition(":")
        height, row = ROWS[args.row]
        rows = [(height, row[int(first) if first else None:int(last) if last else None])]
    with tempfile.TemporaryDirectory() as tmp:
        assets = Path(tmp) / "assets"
        shutil.copytree(ROOT / "assets", assets)
        build(assets, rows)
        env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
        subprocess.run([str(args.binary), "--assets", str(assets), "--headless", "--prefs", tmp, "--frames",
                        str(FRAMES), "--screenshot", str(args.out.resolve())], check=True, env=env)


if __name__ == "__main__":
    main()
