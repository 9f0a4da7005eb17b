#!/usr/bin/env python3
"""Builds the hero Ellor's cutout rig and its animation controller from the poses below.

    python3 tools/make_hero.py

writes
    assets/templates/hero/EllorRig.json   the rig: one child object per body part (art in assets/art/hero)
    assets/animations/ellor.json          the controller: parameters, states, transitions and clips

Run it after changing a pose, a part's place or the graph; both outputs are committed.

The rig is the child "Rig" of the hero's root, and the controller's Animator sits on the root (the root
also carries SFXProverka, whose JumpHandler the Air clip calls). Clips key only the rig's parts, never
the root, which code mirrors by its scale x to face left. Every clip keys every animated property, so
no state inherits a pose left over from the one before.

Angles are degrees, counter-clockwise positive: a hanging limb swings forward (towards the facing
side, +x) for positive values; the staff's angle is its own angle in the rig's frame (0 upright,
negative tips the crystal forward), turned into the hand-relative angle here.

Why the graph looks the way it does: the movement code fires "Idle" on every grounded physics tick and
"Jump" on every airborne one, and a trigger stays latched until a transition takes it. A state clears
a trigger only if some transition leads into it on that trigger and none leads out of it on it. So
each state that can see a stale "Idle" or "Jump" has a transition leading into it on that trigger:
Air -> Run on (Idle, Walk) makes Run drop "Idle"; Ress -> Fall on Jump makes Fall drop "Jump";
Death -> Ress on (Ress, Idle) makes Ress drop an "Idle" fired on the revival's frame, and three
transitions into Death that are never taken make Death drop what the movers fire while the hero lies
dead. Without them a landing could carry a stale "Jump" into Idle and play a second jump (and its
sound), and a revival could start with a jump or a shot nobody made. Shooting has its own
states per stance (Shoot, ShootRun, ShootAir), because going back to Air after a shot in the air would
replay the jump sound; a shot in the air returns to Fall, which has no event.
"""

import json
import math
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
RIG_OUT = ROOT / "assets" / "templates" / "hero" / "EllorRig.json"
ANIM_OUT = ROOT / "assets" / "animations" / "ellor.json"

ART = "art/hero/"

# name, parent, local position, art, pivot, order in the Characters layer. Parents come first.
PARTS = [
    ("Glow", "Rig", (0, 0.85), "glow.svg", (0.5, 0.5), 0),
    ("LegBack", "Rig", (-0.05, 0.62), "leg_upper.svg", (0.5, 0.81), 5),
    ("ShinBack", "LegBack", (0, -0.30), "leg_lower.svg", (0.33, 0.82), 6),
    ("LegFront", "Rig", (0.06, 0.62), "leg_upper.svg", (0.5, 0.81), 7),
    ("ShinFront", "LegFront", (0, -0.30), "leg_lower.svg", (0.33, 0.82), 8),
    ("Torso", "Rig", (0, 0.60), "torso.svg", (0.5, 0.15), 9),
    ("Cloak", "Torso", (-0.07, 0.42), "cloak.svg", (0.69, 0.94), 1),
    ("ArmBack", "Torso", (-0.07, 0.37), "arm_upper.svg", (0.5, 0.79), 2),
    ("ForearmBack", "ArmBack", (0, -0.25), "arm_lower.svg", (0.5, 0.79), 3),
    ("HandBack", "ForearmBack", (0, -0.23), "hand.svg", (0.5, 0.9), 4),
    ("Head", "Torso", (0.03, 0.44), "head.svg", (0.52, 0.05), 10),
    ("ArmFront", "Torso", (0.05, 0.37), "arm_upper.svg", (0.5, 0.79), 12),
    ("ForearmFront", "ArmFront", (0, -0.25), "arm_lower.svg", (0.5, 0.79), 13),
    ("Hand", "ForearmFront", (0, -0.23), "hand.svg", (0.5, 0.9), 14),
    ("Staffs", "Hand", (0, -0.08), None, None, 0),
]
# The five staffs in the hand, in StaffType order; the equipped one is shown by StaffController.
STAFFS = [("PoisonStaff", "staff_poison.svg"), ("IceStaff", "staff_ice.svg"), ("WindStaff", "staff_wind.svg"),
          ("FireStaff", "staff_fire.svg"), ("AbyssStaff", "staff_abyss.svg")]
STAFF_PIVOT = (0.5, 0.47)
STAFF_ORDER = 11

PARENT = {name: parent for name, parent, *_ in PARTS}
PARENT["Rig"] = None


def path_of(name: str) -> str:
    chain = []
    while name:
        chain.append(name)
        name = PARENT[name]
    return "/".join(reversed(chain))


# Animated values: pose key -> (target part, property). "staff" is turned into the Staffs angle.
ROTATED = ["Rig", "Torso", "Head", "Cloak", "ArmBack", "ForearmBack", "HandBack", "ArmFront", "ForearmFront",
           "Hand", "LegBack", "ShinBack", "LegFront", "ShinFront"]
CHANNELS = {name: (name, "rotation") for name in ROTATED}
CHANNELS.update({
    "staff": ("Staffs", "rotation"),
    "Rig.x": ("Rig", "position.x"),
    "Rig.y": ("Rig", "position.y"),
    "Torso.sx": ("Torso", "scale.x"),
    "Torso.sy": ("Torso", "scale.y"),
    "Glow.s": ("Glow", "scale.x"),
    "Glow.sy": ("Glow", "scale.y"),
    "Glow.a": ("Glow", "color.a"),
})

REST = {
    "Rig": 0, "Rig.x": 0, "Rig.y": 0, "Torso": -2, "Torso.sx": 1, "Torso.sy": 1, "Head": 2, "Cloak": -4,
    "ArmBack": -8, "ForearmBack": 18, "HandBack": 0, "ArmFront": 22, "ForearmFront": 58, "Hand": -10, "staff": -6,
    "LegBack": -5, "ShinBack": 3, "LegFront": 5, "ShinFront": -3, "Glow.a": 0, "Glow.s": 1,
}

FALL = {
    "Torso": -2, "Head": 4, "Cloak": -70, "ArmBack": -110, "ForearmBack": 20, "ArmFront": 70, "ForearmFront": 20,
    "Hand": -10, "staff": -30, "LegFront": 25, "ShinFront": -35, "LegBack": -12, "ShinBack": -25,
}

UPPER = ["ArmFront", "ForearmFront", "Hand", "staff"]


def pose(*layers: dict) -> dict:
    out = dict(REST)
    for layer in layers:
        out.update(layer)
    return out


def run_pose(t: float) -> dict:
    """The run cycle (0.5 s) at time t: legs in opposition, the far arm with the near leg."""
    p = 2 * math.pi * t / 0.5

    def shin(phase: float) -> float:
        # The knee folds most while the leg swings through under the body.
        return -8 - 62 * max(0.0, math.cos(phase)) ** 1.5

    return pose({
        "LegFront": 4 + 34 * math.sin(p), "ShinFront": shin(p),
        "LegBack": 4 - 34 * math.sin(p), "ShinBack": shin(p + math.pi),
        "Rig.y": 0.02 + 0.02 * math.cos(2 * p), "Torso": -8 + 1.5 * math.cos(2 * p), "Head": 6,
        "ArmBack": -5 + 35 * math.sin(p), "ForearmBack": 40 + 20 * math.sin(p),
        "ArmFront": 30 - 12 * math.sin(p), "ForearmFront": 45, "Hand": -10, "staff": -32 + 4 * math.sin(p),
        "Cloak": -34 - 6 * math.sin(2 * p + 0.5),
    })


def shoot_keys(base: dict) -> list:
    """The staff thrust forward and back, from and to the stance's own arm pose, over 0.25 s."""
    start = {k: base[k] for k in UPPER}
    thrust = {"ArmFront": 80, "ForearmFront": 8, "Hand": 0, "staff": -78}
    hold = {"ArmFront": 84, "ForearmFront": 6, "Hand": 0, "staff": -80}
    return [(0.0, start), (0.05, thrust), (0.14, hold), (0.25, start)]


# A clip: length, loop, and how each value moves: "keys" (time, pose) pairs eased smoothly between,
# and/or "sample": a function of time drawn at SAMPLE_STEP with linear keys (for cycles), and which
# values it owns. Values named in neither keep their rest value.
SAMPLE_STEP = 1 / 40

RUN_OWNED = ["LegFront", "ShinFront", "LegBack", "ShinBack", "Rig.y", "Torso", "Head", "ArmBack", "ForearmBack",
             "Cloak"]

CLIPS = {
    "Idle": {"length": 1.2, "loop": True, "keys": [
        (0.0, pose()),
        (0.6, pose({"Torso.sy": 1.025, "Torso.sx": 1.01, "Head": 0.5, "Cloak": -6, "ArmFront": 24,
                    "ForearmFront": 56, "ArmBack": -6, "staff": -5})),
        (1.2, pose()),
    ]},
    "Run": {"length": 0.5, "loop": True, "sample": (run_pose, list(REST))},
    "Air": {"length": 0.4, "loop": False, "events": [{"t": 0, "name": "JumpHandler"}], "keys": [
        (0.0, pose({"LegFront": 10, "ShinFront": -10, "LegBack": -15, "ShinBack": -20, "ArmBack": -40,
                    "ForearmBack": 30, "ArmFront": 45, "ForearmFront": 40, "staff": -20, "Torso": -4, "Cloak": -8})),
        (0.14, pose({"LegFront": 55, "ShinFront": -80, "LegBack": 25, "ShinBack": -70, "ArmBack": -80,
                     "ForearmBack": 40, "ArmFront": 60, "ForearmFront": 30, "staff": -25, "Torso": -6,
                     "Cloak": -20})),
        (0.4, pose(FALL)),
    ]},
    "Fall": {"length": 0.6, "loop": True, "keys": [
        (0.0, pose(FALL)),
        (0.3, pose(FALL, {"Cloak": -82, "LegFront": 30, "ShinFront": -42, "LegBack": -16, "ArmBack": -116})),
        (0.6, pose(FALL)),
    ]},
    "Shoot": {"length": 0.25, "loop": False,
              "keys": [(t, pose({"Torso": -2 - 4 * math.sin(math.pi * t / 0.25), "ArmBack": -8 - 17 *
                                 math.sin(math.pi * t / 0.25)}, upper))
                       for t, upper in shoot_keys(REST)]},
    "ShootRun": {"length": 0.25, "loop": False, "sample": (run_pose, RUN_OWNED),
                 "keys": [(t, pose(upper)) for t, upper in shoot_keys(run_pose(0))]},
    "ShootAir": {"length": 0.25, "loop": False,
                 "keys": [(t, pose(FALL, upper)) for t, upper in shoot_keys(pose(FALL))]},
    "Death": {"length": 0.7, "loop": False, "keys": [
        (0.0, pose()),
        (0.12, pose({"Torso": 12, "Head": 18, "ArmBack": -50, "ForearmBack": 20, "ArmFront": -10,
                     "ForearmFront": 40, "staff": 20, "LegFront": 15, "ShinFront": -20, "Cloak": 5})),
        (0.4, pose({"Rig": 50, "Rig.x": 0.25, "Rig.y": 0.08, "Torso": 8, "Head": 12, "ArmBack": -70,
                    "ArmFront": -40, "ForearmFront": 10, "staff": 40, "LegFront": 25, "ShinFront": -40,
                    "LegBack": 5, "ShinBack": -30, "Cloak": 8})),
        (0.7, pose({"Rig": 90, "Rig.x": 0.6, "Rig.y": 0.22, "Torso": 0, "Head": 14, "ArmBack": -20,
                    "ForearmBack": 10, "ArmFront": 15, "ForearmFront": 5, "Hand": 0, "staff": -10, "LegFront": 8,
                    "ShinFront": -6, "LegBack": -4, "ShinBack": -2, "Cloak": 10})),
    ]},
}
_LYING = CLIPS["Death"]["keys"][-1][1]
CLIPS["Ress"] = {"length": 1.2, "loop": False, "keys": [
    (0.0, pose(_LYING, {"Glow.a": 0, "Glow.s": 0.5})),
    (0.25, pose(_LYING, {"Glow.a": 0.95, "Glow.s": 1.0, "Rig": 85, "Rig.y": 0.3})),
    (0.7, pose({"Rig": 10, "Rig.x": 0.1, "Rig.y": 0.25, "Head": 10, "ArmBack": -140, "ForearmBack": 10,
                "ArmFront": 150, "ForearmFront": 10, "Hand": 0, "staff": 0, "LegFront": 0, "ShinFront": 0,
                "LegBack": 0, "ShinBack": 0, "Cloak": -20, "Glow.a": 0.9, "Glow.s": 1.15})),
    (0.95, pose({"ArmBack": -70, "ArmFront": 80, "ForearmFront": 30, "staff": -4, "Glow.a": 0.5, "Glow.s": 1.25})),
    (1.2, pose({"Glow.a": 0, "Glow.s": 1.3})),
]}

PARAMETERS = [("Walk", "bool"), ("Jump", "trigger"), ("Idle", "trigger"), ("Shoot", "trigger"),
              ("Death", "trigger"), ("Ress", "trigger")]

STATES = ["Idle", "Run", "Air", "Fall", "Shoot", "ShootRun", "ShootAir", "Death", "Ress"]


def cond(*names: str) -> list:
    out = []
    for name in names:
        if name.startswith("!"):
            out.append({"param": name[1:], "op": "ifnot"})
        else:
            out.append({"param": name, "op": "if"})
    return out


def t(src: str, dst: str, *conditions: str, exit_time: float | None = None) -> dict:
    out = {"from": src, "to": dst}
    if conditions:
        out["conditions"] = cond(*conditions)
    if exit_time is not None:
        out["hasExitTime"] = True
        out["exitTime"] = exit_time
    return out


def landing(src: str) -> list:
    """Leaving the air: a shot fired as the hero lands, then running or standing."""
    return [t(src, "ShootRun", "Shoot", "Idle", "Walk"), t(src, "Shoot", "Shoot", "Idle"),
            t(src, "Run", "Idle", "Walk"), t(src, "Idle", "Idle")]


TRANSITIONS = [
    # From the ground. A shot on the very frame of a take-off is shot in the air.
    t("Idle", "ShootAir", "Shoot", "Jump"), t("Idle", "Shoot", "Shoot"), t("Idle", "Air", "Jump"),
    t("Idle", "Run", "Walk"),
    t("Run", "ShootAir", "Shoot", "Jump"), t("Run", "ShootRun", "Shoot"), t("Run", "Air", "Jump"),
    t("Run", "Idle", "!Walk"),
    # In the air.
    *landing("Air"), t("Air", "ShootAir", "Shoot"), t("Air", "Fall", exit_time=1),
    *landing("Fall"), t("Fall", "ShootAir", "Shoot"),
    # Shots return to the stance they were fired in; a jump cuts a ground shot short.
    t("Shoot", "Air", "Jump"), t("Shoot", "Run", "Walk", exit_time=1), t("Shoot", "Idle", exit_time=1),
    t("ShootRun", "Air", "Jump"), t("ShootRun", "Run", "Walk", exit_time=1), t("ShootRun", "Idle", exit_time=1),
    t("ShootAir", "Run", "Idle", "Walk"), t("ShootAir", "Idle", "Idle"), t("ShootAir", "Fall", exit_time=1),
    # Death holds its last frame until a revival; the revival stands up (or falls, if in the air).
    t("Death", "Ress", "Ress", "Idle"), t("Death", "Ress", "Ress"),
    # Never taken (the any-state transition to Death comes first): they only make Death clear the
    # "Jump", "Shoot" and "Idle" the movers and weapons keep firing while the hero lies dead, so a
    # revival starts clean. Each comes from a state that already leaves on that trigger.
    t("Idle", "Death", "Death", "Jump"), t("Idle", "Death", "Death", "Shoot"), t("Air", "Death", "Death", "Idle"),
    t("Ress", "Fall", "Jump", exit_time=1), t("Ress", "Run", "Walk", exit_time=1), t("Ress", "Idle", exit_time=1),
]
ANY_STATE = [{"to": "Death", "conditions": cond("Death")}]


def world_angle_above_staffs(values: dict) -> float:
    """Sum of the rotations from the Torso down to the hand, in the rig's frame."""
    return values["Torso"] + values["ArmFront"] + values["ForearmFront"] + values["Hand"]


def channel_value(values: dict, key: str) -> float:
    if key == "staff":
        return values["staff"] - world_angle_above_staffs(values)
    if key == "Glow.sy":
        return values["Glow.s"]
    return values[key]


def r(x: float) -> float:
    value = round(x, 3)
    return 0.0 if value == 0 else value


def build_clip(name: str, plan: dict) -> dict:
    length = plan["length"]
    sampler, owned = plan.get("sample", (None, []))
    owned = set(owned)
    keyed = plan.get("keys", [])
    tracks = []
    for key, (target, prop) in CHANNELS.items():
        # Values the staff angle depends on decide whether it is sampled.
        depends = {key} if key not in ("staff", "Glow.sy") else (
            {"staff", "Torso", "ArmFront", "ForearmFront", "Hand"} if key == "staff" else {"Glow.s"})
        if sampler and depends & owned:
            steps = max(1, round(length / SAMPLE_STEP))
            times = [length * i / steps for i in range(steps + 1)]

            def at(time: float) -> dict:
                values = sampler(time)
                if keyed:
                    shaped = sample_keys(keyed, time)
                    values = {k: (values[k] if k in owned else shaped[k]) for k in values}
                return values

            keys = [{"t": r(time), "v": r(channel_value(at(time), key))} for time in times]
            ease = "linear"
        elif keyed:
            keys = [{"t": r(time), "v": r(channel_value(values, key))} for time, values in keyed]
            ease = "smooth"
        else:
            keys = [{"t": 0, "v": r(channel_value(REST, key))}]
            ease = "smooth"
        if all(k["v"] == keys[0]["v"] for k in keys):
            keys = [{"t": 0, "v": keys[0]["v"]}]
        tracks.append({"target": path_of(target), "property": prop, "ease": ease, "keys": keys})
    clip = {"name": name, "length": length, "loop": plan["loop"], "tracks": tracks}
    if "events" in plan:
        clip["events"] = plan["events"]
    return clip


def sample_keys(keyed: list, time: float) -> dict:
    """The smoothly eased pose between keyed poses, as the engine's smooth ease samples it."""
    if time <= keyed[0][0]:
        return keyed[0][1]
    for (t0, a), (t1, b) in zip(keyed, keyed[1:]):
        if time <= t1:
            u = (time - t0) / (t1 - t0)
            u = u * u * (3 - 2 * u)
            return {k: a[k] + (b[k] - a[k]) * u for k in a}
    return keyed[-1][1]


def build_controller() -> dict:
    return {
        "format": 1,
        "clips": [build_clip(name, CLIPS[name]) for name in STATES],
        "parameters": [{"name": n, "type": k} for n, k in PARAMETERS],
        "states": [{"name": s, "clip": s} for s in STATES],
        "defaultState": "Idle",
        "anyStateTransitions": ANY_STATE,
        "transitions": TRANSITIONS,
    }


def sprite_renderer(art: str, pivot, order: int, active_alpha: float = 1) -> dict:
    component = {"type": "SpriteRenderer", "sprite": {"art": ART + art, "pivot": list(pivot)},
                 "sortingLayer": "Characters", "orderInLayer": order}
    if active_alpha != 1:
        component["color"] = "#FFFFFF00"
    return component


def build_rig() -> dict:
    rest_rotation = {CHANNELS[key][0]: r(channel_value(REST, key)) for key in CHANNELS
                     if CHANNELS[key][1] == "rotation"}
    nodes = {"Rig": {"name": "Rig", "children": []}}
    for name, parent, position, art, pivot, order in PARTS:
        node = {"name": name, "position": list(position)}
        # The rest pose, so the rig looks right before its first animation update.
        if rest_rotation.get(name):
            node["rotation"] = rest_rotation[name]
        if art:
            node["components"] = [sprite_renderer(art, pivot, order, 0 if name == "Glow" else 1)]
        node["children"] = []
        nodes[parent]["children"].append(node)
        nodes[name] = node
    for index, (name, art) in enumerate(STAFFS):
        staff = {"name": name, "components": [sprite_renderer(art, STAFF_PIVOT, STAFF_ORDER)]}
        if index != 0:
            staff["active"] = False
        nodes["Staffs"]["children"].append(staff)
    for node in nodes.values():
        if not node["children"]:
            del node["children"]
    return {"format": 1, "root": nodes["Rig"]}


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


def main() -> None:
    RIG_OUT.parent.mkdir(parents=True, exist_ok=True)
    RIG_OUT.write_text(dump(build_rig()) + "\n")
    ANIM_OUT.write_text(dump(build_controller()) + "\n")


if __name__ == "__main__":
    main()
