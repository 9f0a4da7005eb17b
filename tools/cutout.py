"""Shared pieces of the generators that build cutout characters and props (tools/make_enemies.py,
tools/make_props.py): a rig of sprite parts, clips keyed from poses, an animation controller, white
hit-flash copies of the parts' art, and the JSON layout the committed files use.

A rig is a list of Part rows, parents first. Poses name values by part:

    "Head"       the part's rotation, degrees, counter-clockwise positive
    "Head.x/.y"  its position, as an offset from the rig's rest position (world units)
    "Head.sx/sy" its scale (1 at rest)
    "Head.a"     its colour's alpha (1 at rest)
    "Head.on"    whether it is active (a bool; stepped)
    "Box.col"    whether its colliders are enabled (a bool; stepped)
    "Hurt.play"  whether a sound of the rig is enabled (a bool; stepped): a sound source with
                 playOnEnable starts each time a clip turns it on, so a clip plays a sound by keying
                 it on where the sound starts and every other clip keys it off. Turning it off stops
                 it, so the sound must end before the clips turn it off.

Every clip of a controller keys every value any of its clips moves, so no state inherits a pose left
over from the one before; values a pose leaves out keep their rest value.
"""

import json
import re
from dataclasses import dataclass, field
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
ASSETS = ROOT / "assets"

SUFFIXES = {
    "": ("rotation", "number"),
    "x": ("position.x", "number"),
    "y": ("position.y", "number"),
    "sx": ("scale.x", "number"),
    "sy": ("scale.y", "number"),
    "a": ("color.a", "number"),
    "on": ("active", "bool"),
    "col": ("collider.enabled", "bool"),
    "play": ("enabled", "bool"),
}


@dataclass
class Part:
    name: str
    parent: str  # "" for a part directly under the rig's root
    position: tuple = (0, 0)
    art: str | None = None  # path under assets/, or None for a plain holder
    pivot: tuple = (0.5, 0.5)
    order: int = 0
    rotation: float = 0
    scale: tuple = (1, 1)
    flash: bool = True  # gets a white copy for the hit flash
    active: bool = True
    alpha: float = 1
    colliders_on: bool = True
    components: list = field(default_factory=list)  # more components (colliders, sources)
    layer: str | None = None


class Rig:
    """Parts under one root object (the rig's root is the object the animator sits on, or a child
    such as "Model"; `prefix` is the path from the animator's object to the rig's root)."""

    def __init__(self, parts: list, sorting_layer: str, prefix: str = "", flash_order: int = 100,
                 sounds: dict | None = None):
        self.parts = parts
        self.by_name = {p.name: p for p in parts}
        # Sound sources the clips play: name -> path from the animator's object.
        self.sounds = sounds or {}
        self.sorting_layer = sorting_layer
        self.prefix = prefix
        self.flash_order = flash_order

    def path(self, name: str) -> str:
        if name in self.sounds:
            return self.sounds[name]
        chain = []
        while name:
            chain.append(name)
            name = self.by_name[name].parent
        inner = "/".join(reversed(chain))
        return f"{self.prefix}/{inner}" if self.prefix else inner

    def rest(self, key: str):
        name, _, suffix = key.partition(".")
        if suffix == "play":
            return False
        part = self.by_name[name]
        return {
            "": part.rotation, "x": part.position[0], "y": part.position[1], "sx": part.scale[0],
            "sy": part.scale[1], "a": part.alpha, "on": part.active, "col": part.colliders_on,
        }[suffix]

    def flash_paths(self) -> list:
        return [self.path(p.name) + "/Flash" for p in self.parts if p.art and p.flash]

    def nodes(self) -> list:
        """The rig's parts as child objects of the rig's root, in hierarchy."""
        made = {}
        top = []
        for part in self.parts:
            node = {"name": part.name}
            if part.layer:
                node["layer"] = part.layer
            if not part.active:
                node["active"] = False
            if part.position != (0, 0):
                node["position"] = [r(part.position[0]), r(part.position[1])]
            if part.rotation:
                node["rotation"] = r(part.rotation)
            if part.scale != (1, 1):
                node["scale"] = [r(part.scale[0]), r(part.scale[1]), 1]
            components = []
            if part.art:
                components.append(sprite(part.art, part.pivot, self.sorting_layer, part.order, part.alpha))
            components += part.components
            if components:
                node["components"] = components
            if part.art and part.flash:
                node["children"] = [{"name": "Flash", "active": False, "components": [
                    sprite(flash_art(part.art), part.pivot, self.sorting_layer, self.flash_order)]}]
            made[part.name] = node
            if part.parent:
                made[part.parent].setdefault("children", []).append(node)
            else:
                top.append(node)
        return top


def sprite(art: str, pivot, sorting_layer: str, order: int, alpha: float = 1) -> dict:
    component = {"type": "SpriteRenderer", "sprite": {"art": art, "pivot": [r(pivot[0]), r(pivot[1])]},
                 "sortingLayer": sorting_layer, "orderInLayer": order}
    if alpha != 1:
        component["color"] = "#FFFFFF" + format(round(alpha * 255), "02X")
    return component


def flash_art(art: str) -> str:
    path = Path(art)
    return str(path.parent / "flash" / path.name)


def write_flash_art(rig: Rig) -> None:
    """A white copy of every flashing part's SVG: same shapes, every fill and stroke white."""
    for part in rig.parts:
        if not (part.art and part.flash):
            continue
        source = (ASSETS / part.art).read_text()
        white = re.sub(r'(fill|stroke)="#[0-9a-fA-F]{3,8}"', r'\1="#ffffff"', source)
        white = re.sub(r'(fill|stroke)-opacity="[\d.]+"', "", white)
        white = re.sub(r"<!--.*?-->", "<!-- Generated by tools/cutout.py: the hit-flash copy. -->", white,
                       count=1, flags=re.S)
        out = ASSETS / flash_art(part.art)
        out.parent.mkdir(parents=True, exist_ok=True)
        out.write_text(white)


def r(x: float) -> float:
    value = round(x, 3)
    return 0.0 if value == 0 else value


def smooth_between(keys: list, time: float) -> dict:
    """The pose between keyed poses at `time`, as the engine's smooth ease samples it."""
    if time <= keys[0][0]:
        return keys[0][1]
    for (t0, a), (t1, b) in zip(keys, keys[1:]):
        if time <= t1:
            u = (time - t0) / (t1 - t0)
            u = u * u * (3 - 2 * u)
            return {k: a[k] + (b[k] - a[k]) * u for k in a}
    return keys[-1][1]


def build_clip(rig: Rig, name: str, length: float, loop: bool, keys: list, channels: list,
               events: list | None = None, extra_tracks: list | None = None) -> dict:
    """A clip from (time, pose) keys: numbers ease smoothly between the keys, bools step. `channels`
    are every value the controller animates; a pose names only what differs from rest."""
    tracks = []
    for key in channels:
        name_part, _, suffix = key.partition(".")
        prop, kind = SUFFIXES[suffix]
        rest = rig.rest(key)
        values = []
        for time, values_at in keys:
            value = values_at.get(key, None)
            if kind == "number":
                offset = suffix in ("x", "y")
                value = rest + (value or 0) if offset else (rest if value is None else value)
                values.append({"t": r(time), "v": r(value)})
            else:
                values.append({"t": r(time), "v": rest if value is None else bool(value)})
        if kind == "bool":
            # Steps: keep only the changes.
            kept = [values[0]]
            for v in values[1:]:
                if v["v"] != kept[-1]["v"]:
                    kept.append(v)
            values = kept
        elif all(v["v"] == values[0]["v"] for v in values):
            values = [{"t": 0, "v": values[0]["v"]}]
        track = {"target": rig.path(name_part), "property": prop}
        if suffix == "play":
            track["component"] = "AudioSource"
        track.update({"ease": "smooth" if kind == "number" else "step", "keys": values})
        tracks.append(track)
    tracks += extra_tracks or []
    clip = {"name": name, "length": length, "loop": loop, "tracks": tracks}
    if events:
        clip["events"] = events
    return clip


def channels_of(clips: dict) -> list:
    """Every value any clip's poses name, in a stable order."""
    seen = []
    for clip in clips.values():
        for _, pose in clip["keys"]:
            for key in pose:
                if key not in seen:
                    seen.append(key)
    return seen


def flash_tracks(rig: Rig, flash_until: float | None) -> list:
    """The white flash: every part's white copy shown from 0 to `flash_until` (None: never)."""
    tracks = []
    for path in rig.flash_paths():
        keys = [{"t": 0, "v": False}] if flash_until is None else [{"t": 0, "v": True},
                                                                   {"t": flash_until, "v": False}]
        tracks.append({"target": path, "property": "active", "ease": "step", "keys": keys})
    return tracks


def cond(*names: str) -> list:
    out = []
    for name in names:
        if name.startswith("!"):
            out.append({"param": name[1:], "op": "ifnot"})
        else:
            out.append({"param": name, "op": "if"})
    return out


def transition(src: str, dst: str, *conditions: str, exit_time: float | None = None) -> dict:
    out = {"from": src, "to": dst}
    if conditions:
        out["conditions"] = cond(*conditions)
    if exit_time is not None:
        out["hasExitTime"] = True
        out["exitTime"] = exit_time
    return out


def controller(clips: list, parameters: list, states: list, default: str, transitions: list,
               any_state: list | None = None) -> dict:
    out = {"format": 1, "clips": clips, "parameters": [{"name": n, "type": k} for n, k in parameters],
           "states": [{"name": s, "clip": s} for s in states], "defaultState": default}
    if any_state:
        out["anyStateTransitions"] = any_state
    out["transitions"] = transitions
    return out


def dump(value, indent: int = 0) -> str:
    """JSON with one line per track, key list, transition and component."""
    pad = " " * indent
    if isinstance(value, dict):
        inline = json.dumps(value, ensure_ascii=False)
        if len(inline) + indent <= 110 or "keys" in value:
            return inline
        items = [f'{pad}  {json.dumps(k)}: {dump(v, indent + 2).lstrip()}' for k, v in value.items()]
        return "{\n" + ",\n".join(items) + "\n" + pad + "}"
    if isinstance(value, list):
        inline = json.dumps(value, ensure_ascii=False)
        if len(inline) + indent <= 110:
            return inline
        items = [pad + "  " + dump(v, indent + 2).lstrip() for v in value]
        return "[\n" + ",\n".join(items) + "\n" + pad + "]"
    return json.dumps(value, ensure_ascii=False)


def write(relative: str, value) -> None:
    out = ASSETS / relative
    out.parent.mkdir(parents=True, exist_ok=True)
    out.write_text(dump(value) + "\n")
