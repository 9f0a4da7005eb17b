#!/usr/bin/env python3
"""Draws the hero's poses into docs/hero.png with the game itself.

    python3 tools/make_hero_sheet.py [--out docs/hero.png] [--binary build/debug/src/ellor]

It copies assets/ to a temporary folder, adds a scene of hero rigs there (each rig on its own copy of
the hero's controller, started in one state and advanced to a chosen time) as the only scene of that
copy's build list, and takes a headless screenshot. Nothing in assets/ changes.
"""

import argparse
import copy
import json
import os
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
FRAMES = 30  # the screenshot is taken after half a second of game time

# (state, clip time in seconds, staff shown, extras): a row of the sheet each.
ROWS = [
    [("Idle", 0.0, 0, []), ("Idle", 0.6, 0, []), ("Run", 0.1, 0, []), ("Run", 0.35, 0, []), ("Air", 0.14, 0, []),
     ("Fall", 0.15, 0, []), ("Shoot", 0.1, 0, []), ("ShootAir", 0.1, 0, [])],
    [("Death", 0.2, 0, []), ("Death", 0.7, 0, []), ("Ress", 0.3, 0, []), ("Ress", 0.7, 0, []),
     ("ShootRun", 0.1, 1, []), ("Idle", 0.3, 2, []), ("Idle", 0.3, 3, []), ("Idle", 0.3, 4, [])],
    [("Idle", 0.3, 0, ["mirror"]), ("Run", 0.2, 3, ["mirror"]), ("Idle", 0.3, 1, ["ress"]),
     ("Idle", 0.3, 0, ["poison"])],
]
STAFFS = ["PoisonStaff", "IceStaff", "WindStaff", "FireStaff", "AbyssStaff"]
SPACING = 2.0
ROW_HEIGHT = 3.0


def hero(index: int, state: str, time: float, staff: int, extras: list, x: float, y: float) -> dict:
    overrides = {f"Torso/ArmFront/ForearmFront/Hand/Staffs/{name}": {"active": i == staff}
                 for i, name in enumerate(STAFFS)}
    rig = {"template": "hero/EllorRig", "overrides": overrides}
    children = [rig]
    if "ress" in extras:
        children += [{"template": "hero/RessShieldBack", "active": True},
                     {"template": "hero/RessShieldFront", "active": True}]
    if "poison" in extras:
        children.append({"template": "hero/PoisonShieldMarker", "active": True})
    return {
        "name": f"Hero{index}",
        "position": [x, y],
        "scale": [-1, 1, 1] if "mirror" in extras else [1, 1, 1],
        "components": [{"type": "Animator", "controller": f"_sheet_{state}",
                        "speed": time / (FRAMES / 60.0)}],
        "children": children,
    }


def build(assets: Path) -> None:
    controller = json.loads((assets / "animations" / "ellor.json").read_text())
    for state in {s for row in ROWS for s, *_ in row}:
        single = copy.deepcopy(controller)
        single["defaultState"] = state
        single["transitions"] = []
        single["anyStateTransitions"] = []
        for clip in single["clips"]:
            clip.pop("events", None)
        (assets / "animations" / f"_sheet_{state}.json").write_text(json.dumps(single))

    width = max(len(row) for row in ROWS) * SPACING
    objects = [{"name": "Main Camera", "tag": "MainCamera",
                "position": [width / 2, len(ROWS) * ROW_HEIGHT / 2 - 0.2, -10],
                "components": [{"type": "Camera", "size": len(ROWS) * ROW_HEIGHT / 2,
                                "backgroundColor": "#2B2250FF"}]}]
    index = 0
    for r, row in enumerate(ROWS):
        floor = (len(ROWS) - 1 - r) * ROW_HEIGHT + 0.3
        for c in range(int(width)):
            objects.append({"name": f"Floor{r}_{c}", "position": [c + 0.5, floor - 0.5],
                            "components": [{"type": "SpriteRenderer", "sprite": "art/tiles/ground_top.svg",
                                            "sortingLayer": "Level"}]})
        for c, (state, time, staff, extras) in enumerate(row):
            objects.append(hero(index, state, time, staff, extras, (c + 0.5) * SPACING, floor))
            index += 1
    scene = {"format": 1, "name": "hero_sheet", "objects": objects}
    (assets / "scenes" / "_hero_sheet.json").write_text(json.dumps(scene))
    (assets / "build.json").write_text(json.dumps(
        {"format": 1, "scenes": [{"index": 0, "name": "hero_sheet", "file": "scenes/_hero_sheet.json"}]}))


def main() -> None:
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--out", type=Path, default=ROOT / "docs" / "hero.png")
    parser.add_argument("--binary", type=Path, default=ROOT / "build" / "debug" / "src" / "ellor")
    args = parser.parse_args()
    if not args.binary.exists():
        sys.exit(f"{args.binary}: build the game first (cmake --build --preset debug)")
    with tempfile.TemporaryDirectory() as tmp:
        assets = Path(tmp) / "assets"
        shutil.copytree(ROOT / "assets", assets)
        build(assets)
        env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
        subprocess.run([str(args.binary), "--assets", str(assets), "--headless", "--prefs", tmp, "--frames",
                        str(FRAMES), "--screenshot", str(args.out.resolve())], check=True, env=env)


if __name__ == "__main__":
    main()
