#!/usr/bin/env python3
"""Writes the two break effects the enemies load by name, with their art and animations:

    python3 tools/make_death_effects.py

- "Explosion1" (assets/templates/resources/Explosion1.json): an enemy's (or the sleeping
  creature's) death: a pale violet puff with crystal shards thrown out, and the enemy-death sound.
  It is made at the creature's position, its feet, so the puff is drawn 0.6 above that.
- "BoxExplosion" (assets/templates/resources/BoxExplosion.json): a crate's splinters flying apart
  in a puff of dust. The crate makes it 0.5 above itself, at its middle, so it is drawn centred.

Both remove themselves when their clip has played (AutoDestroy, with a time limit as a fallback).
Art sits on children only; the clips key the children.
"""

import json
import math
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
TEMPLATES = ROOT / "assets" / "templates" / "resources"
ANIMATIONS = ROOT / "assets" / "animations"
ART = ROOT / "assets" / "art" / "effects"

PUFF_SVG = """<svg xmlns="http://www.w3.org/2000/svg" width="48" height="48" viewBox="0 0 48 48">
  <!-- An enemy's death puff (Explosion1): a pale violet cloud with a light core. -->
  <path d="M24 5 C30 5 33 9 34 12 C40 11 44 16 43 21 C47 25 45 32 40 34 C40 40 34 44 28 42
           C25 46 18 46 16 42 C10 43 5 39 6 33 C1 30 2 22 7 20 C6 13 12 9 17 11 C18 7 21 5 24 5 Z"
        fill="#8f74d6" stroke="#2b2250" stroke-width="2" stroke-linejoin="round"/>
  <path d="M24 12 C28 12 30 15 30 17 C34 17 37 20 36 24 C38 27 36 31 32 31 C31 35 27 37 24 35
           C21 37 16 35 16 31 C12 31 10 27 12 24 C11 20 14 17 18 17 C18 14 21 12 24 12 Z" fill="#c9b8f2"/>
  <circle cx="24" cy="24" r="5" fill="#f4ecff"/>
</svg>
"""

SHARD_SVG = """<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10" viewBox="0 0 10 10">
  <!-- A crystal shard thrown off an enemy's death. -->
  <path d="M5 0.6 L6.6 5 L5 9.4 L3.4 5 Z" fill="{fill}" stroke="#2b2250" stroke-width="0.9"
        stroke-linejoin="round"/>
</svg>
"""

SPLINTER_SVG = """<svg xmlns="http://www.w3.org/2000/svg" width="16" height="6" viewBox="0 0 16 6">
  <!-- A crate splinter (BoxExplosion): a broken plank end with its grain line. -->
  <path d="M0.8 1 L12.6 0.8 L15.2 2.4 L13.4 3.2 L15 4.6 L0.8 5 Z" fill="#b07a45" stroke="#3a2414"
        stroke-width="0.8" stroke-linejoin="round"/>
  <path d="M2 3 L11.5 2.8" stroke="#7a4f2a" stroke-width="0.6" stroke-linecap="round"/>
</svg>
"""

DUST_SVG = """<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40" viewBox="0 0 40 40">
  <!-- The dust of a breaking crate. -->
  <path d="M20 6 C25 6 27 9 28 11 C33 11 36 15 35 19 C38 22 36 28 31 29 C30 34 25 36 21 34
           C17 37 11 35 11 31 C6 31 3 27 5 23 C2 19 5 14 10 14 C11 9 15 6 20 6 Z"
        fill="#c9b48a" stroke="#5a3b24" stroke-width="1.6" stroke-linejoin="round"/>
  <circle cx="20" cy="21" r="6" fill="#e6d8b8"/>
</svg>
"""


def sprite(name, svg, position, rotation=0, order=5):
    node = {"name": name, "position": [round(position[0], 3), round(position[1], 3)]}
    if rotation:
        node["rotation"] = rotation
    node["components"] = [{"type": "SpriteRenderer", "sprite": "art/effects/" + svg,
                           "sortingLayer": "Effects", "orderInLayer": order}]
    return node


def track(target, prop, keys, ease="smooth"):
    return {"target": target, "property": prop, "ease": ease,
            "keys": [{"t": t, "v": round(v, 3)} for t, v in keys]}


def explosion1():
    centre = (0.0, 0.6)
    length = 0.5
    children = [sprite("Puff", "death_puff.svg", centre)]
    tracks = [
        track("Puff", "scale.x", [(0, 0.4), (0.15, 1.15), (length, 1.4)]),
        track("Puff", "scale.y", [(0, 0.4), (0.15, 1.15), (length, 1.4)]),
        track("Puff", "color.a", [(0, 1), (0.2, 1), (length, 0)]),
    ]
    for i in range(6):
        heading = 90 + i * 60 + 15
        dx, dy = math.cos(math.radians(heading)), math.sin(math.radians(heading))
        name = f"Shard{i + 1}"
        svg = "death_shard_cyan.svg" if i % 2 == 0 else "death_shard_pink.svg"
        children.append(sprite(name, svg, (centre[0] + 0.2 * dx, centre[1] + 0.2 * dy), heading - 90, 6))
        tracks += [
            track(name, "position.x", [(0, centre[0] + 0.2 * dx), (length, centre[0] + 1.4 * dx)]),
            track(name, "position.y", [(0, centre[1] + 0.2 * dy), (length, centre[1] + 1.4 * dy)]),
            track(name, "color.a", [(0, 1), (0.3, 1), (length, 0)]),
        ]
    sound = {"name": "Sound", "components": [{"type": "AudioSource", "clip": "enemy_death",
                                              "outputGroup": "Sound", "playOnEnable": True}]}
    template = {"format": 1, "root": {
        "name": "Explosion1",
        "components": [{"type": "Animator", "controller": "explosion1"},
                       {"type": "AutoDestroy", "whenClipEnds": True, "seconds": 1}],
        "children": children + [sound]}}
    controller = {"format": 1, "clips": [{"name": "Puff", "length": length, "tracks": tracks}],
                  "states": [{"name": "Puff", "clip": "Puff"}]}
    return template, controller


def box_explosion():
    length = 0.6
    children = [sprite("Dust", "crate_dust.svg", (0, 0), order=4)]
    tracks = [
        track("Dust", "scale.x", [(0, 0.5), (0.2, 1.1), (length, 1.3)]),
        track("Dust", "scale.y", [(0, 0.5), (0.2, 1.0), (length, 1.2)]),
        track("Dust", "color.a", [(0, 0.9), (0.25, 0.8), (length, 0)]),
    ]
    # Each splinter: where it flies (x at the end), how high it gets, its spin.
    splinters = [(-0.9, 0.7, 200), (-0.45, 1.0, -260), (0.0, 1.15, 320),
                 (0.5, 0.95, -220), (0.95, 0.65, 280), (0.25, 0.5, -340)]
    for i, (x, height, spin) in enumerate(splinters):
        name = f"Splinter{i + 1}"
        start = i * 60
        children.append(sprite(name, "crate_splinter.svg", (x * 0.15, 0.0), start, 6))
        tracks += [
            track(name, "position.x", [(0, x * 0.15), (length, x)], "linear"),
            track(name, "position.y", [(0, 0), (0.25, height), (length, height - 0.9)]),
            track(name, "rotation", [(0, start), (length, start + spin)], "linear"),
            track(name, "color.a", [(0, 1), (0.4, 1), (length, 0)]),
        ]
    template = {"format": 1, "root": {
        "name": "BoxExplosion",
        "components": [{"type": "Animator", "controller": "box_explosion"},
                       {"type": "AutoDestroy", "whenClipEnds": True, "seconds": 1}],
        "children": children}}
    controller = {"format": 1, "clips": [{"name": "Splinters", "length": length, "tracks": tracks}],
                  "states": [{"name": "Splinters", "clip": "Splinters"}]}
    return template, controller


def write_json(path: Path, data) -> None:
    path.write_text(json.dumps(data, indent=1) + "\n")


def main() -> None:
    (ART / "death_puff.svg").write_text(PUFF_SVG)
    (ART / "death_shard_cyan.svg").write_text(SHARD_SVG.replace("{fill}", "#5fe1ff"))
    (ART / "death_shard_pink.svg").write_text(SHARD_SVG.replace("{fill}", "#ff7ad9"))
    (ART / "crate_splinter.svg").write_text(SPLINTER_SVG)
    (ART / "crate_dust.svg").write_text(DUST_SVG)
    for name, controller_name, make in (("Explosion1", "explosion1", explosion1),
                                        ("BoxExplosion", "box_explosion", box_explosion)):
        template, controller = make()
        write_json(TEMPLATES / f"{name}.json", template)
        write_json(ANIMATIONS / f"{controller_name}.json", controller)


if __name__ == "__main__":
    main()
