#!/usr/bin/env python3
"""Writes the two break effects the enemies load by name, with their animations:

    python3 tools/make_death_effects.py

- "Explosion1" (assets/templates/resources/Explosion1.json): an enemy's (or the sleeping
  creature's) death: a flash, a violet puff in three billows, crystal shards and sparks thrown out
  and falling, and the enemy-death sound. It is made where the creature stands, and a creature's
  origin is the middle of its body (the walkers' sensors need that), so it is drawn centred.
- "BoxExplosion" (assets/templates/resources/BoxExplosion.json): a crate's planks and chips flying
  apart in a puff of dust, with the clatter of the pieces landing (the crate plays its own crack).
  The crate makes it 0.5 above its base, at its middle, so it is drawn centred.

Both remove themselves when their clip has played (AutoDestroy, with a time limit as a fallback).
Art (assets/art/effects) sits on children only; the clips key the children.
"""

import json
import math
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
TEMPLATES = ROOT / "assets" / "templates" / "resources"
ANIMATIONS = ROOT / "assets" / "animations"


def sprite(name, svg, position, rotation=0, order=5, scale=1.0):
    node = {"name": name, "position": [round(position[0], 3), round(position[1], 3)]}
    if rotation:
        node["rotation"] = rotation
    if scale != 1:
        node["scale"] = [scale, scale, 1]
    node["components"] = [{"type": "SpriteRenderer", "sprite": "art/effects/" + svg,
                           "sortingLayer": "Effects", "orderInLayer": order}]
    return node


def track(target, prop, keys, ease="smooth"):
    return {"target": target, "property": prop, "ease": ease,
            "keys": [{"t": t, "v": round(v, 3)} for t, v in keys]}


def grow(target, keys):
    """Uniform scale keys."""
    return [track(target, "scale.x", keys), track(target, "scale.y", keys)]


def thrown(name, start, heading, reach, rise, length, spin, fade_from):
    """A piece flying out along `heading` (degrees) by `reach`, lifted `rise` at a third of its flight
    and falling after, spinning `spin` degrees, fading out from `fade_from`."""
    dx, dy = math.cos(math.radians(heading)), math.sin(math.radians(heading))
    x0, y0 = start
    x1, y1 = x0 + reach * dx, y0 + reach * dy
    return [
        track(name, "position.x", [(0, x0), (length, x1)], "linear"),
        track(name, "position.y", [(0, y0), (length / 3, y0 + (y1 - y0) * 0.6 + rise), (length, y1 - 0.4)]),
        track(name, "rotation", [(0, heading - 90), (length, heading - 90 + spin)], "linear"),
        track(name, "color.a", [(0, 1), (fade_from, 1), (length, 0)]),
    ]


def sound(clip, volume=1.0):
    source = {"type": "AudioSource", "clip": clip, "outputGroup": "Sound", "playOnEnable": True}
    if volume != 1:
        source["volume"] = volume
    return {"name": "Sound", "components": [source]}


def effect(name, controller, length, children, tracks):
    template = {"format": 1, "root": {
        "name": name,
        "components": [{"type": "Animator", "controller": controller},
                       {"type": "AutoDestroy", "whenClipEnds": True, "seconds": 1}],
        "children": children}}
    clip_name = controller.title().replace("_", "")
    animation = {"format": 1, "clips": [{"name": clip_name, "length": length, "tracks": tracks}],
                 "states": [{"name": clip_name, "clip": clip_name}]}
    return template, animation


def explosion1():
    length = 0.55
    children = [sprite("Flash", "death_flash.svg", (0, 0), order=8)]
    tracks = grow("Flash", [(0, 0.3), (0.07, 1.2), (0.2, 1.45)])
    tracks.append(track("Flash", "color.a", [(0, 1), (0.08, 1), (0.2, 0)]))
    # Three billows: the big one in the middle, two smaller ones a moment later at its sides.
    for name, at, size, delay in (("Puff", (0, 0), 1.0, 0), ("PuffLeft", (-0.32, -0.12), 0.6, 0.05),
                                  ("PuffRight", (0.3, 0.1), 0.55, 0.08)):
        children.append(sprite(name, "death_puff.svg", at, order=5 if name == "Puff" else 6, scale=0.3 * size))
        tracks += grow(name, [(0, 0.3 * size), (delay, 0.3 * size), (delay + 0.14, 1.1 * size), (length, 1.35 * size)])
        tracks += [track(name, "position.y", [(0, at[1]), (length, at[1] + 0.18)]),
                   track(name, "color.a", [(0, 1), (delay + 0.2, 1), (length, 0)])]
    # Crystal shards: the cave creatures' crystals breaking off, in both colours.
    for i in range(6):
        heading = 75 + i * 60
        name = f"Shard{i + 1}"
        art = "death_shard_cyan.svg" if i % 2 == 0 else "death_shard_pink.svg"
        start = (0.15 * math.cos(math.radians(heading)), 0.15 * math.sin(math.radians(heading)))
        children.append(sprite(name, art, start, heading - 90, 7))
        tracks += thrown(name, start, heading, 1.2 + 0.15 * (i % 3), 0.25, length, 260 if i % 2 else -300, 0.3)
    # Sparks: short, fast, straight.
    for i in range(5):
        heading = 40 + i * 72
        name = f"Spark{i + 1}"
        children.append(sprite(name, "death_spark.svg", (0, 0), order=9))
        dx, dy = math.cos(math.radians(heading)), math.sin(math.radians(heading))
        tracks += [track(name, "position.x", [(0, 0), (0.3, 0.95 * dx)]),
                   track(name, "position.y", [(0, 0), (0.3, 0.95 * dy)]),
                   track(name, "color.a", [(0, 1), (0.15, 1), (0.3, 0)])]
    children.append(sound("enemy_death"))
    return effect("Explosion1", "explosion1", length, children, tracks)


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
    # Chips and nails: small and quick.
    for i, heading in enumerate((30, 100, 150, 210, 330)):
        name = f"Chip{i + 1}"
        children.append(sprite(name, "chip.svg", (0, 0), order=7))
        tracks += thrown(name, (0, 0), heading, 0.8 + 0.1 * (i % 2), 0.3, 0.45, 400 if i % 2 else -400, 0.25)
    children.append(sound("crate_debris", 0.8))
    return effect("BoxExplosion", "box_explosion", length, children, tracks)


def write_json(path: Path, data) -> None:
    path.write_text(json.dumps(data, indent=1) + "\n")


def main() -> None:
    for name, controller_name, make in (("Explosion1", "explosion1", explosion1),
                                        ("BoxExplosion", "box_explosion", box_explosion)):
        template, controller = make()
        write_json(TEMPLATES / f"{name}.json", template)
        write_json(ANIMATIONS / f"{controller_name}.json", controller)


if __name__ == "__main__":
    main()
