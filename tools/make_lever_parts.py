#!/usr/bin/env python3
"""Builds the Crystal Cave's lever-driven parts: the zones that rebuild or drop part of a level, the
frozen block and the lever that frees it, with their art, animations and sounds.

    python3 tools/make_lever_parts.py

writes
    assets/templates/world/CrystalSteps.json      a zone that swaps a lift for two crystal steps (LeverTraps)
    assets/templates/world/CollapsingBridge.json  a bridge that drops once the hero is across (LeverTrapsGravity)
    assets/templates/world/FrozenBlock.json       a block pinned by frost until something frees it
    assets/templates/world/BlockLever.json        a lever whose pull frees a frozen block (Lever + Freeze)
    assets/animations/crystal_step.json, cave_block_lever.json
    assets/art/world/crystal_step.svg, collapsing_bridge.svg, frozen_block.svg
    assets/sounds/crystal_grow.json, ice_crack.json

Origins as for the other world parts (tools/make_world_parts.py): platforms and bridges at the middle
of their top surface, the block at the middle of its top (where the frost holds it to the roof), the
lever at its foot. Nothing here is tagged "Platform": the lift the steps replace is switched off and
the bridge is removed, and a hero riding either as its child would go with it. The block is not a
platform either; it only falls.
"""

import json

from content_parts import sound_child
from cutout import ASSETS, controller, transition, write
from make_world_parts import (CYAN, CYAN_LIGHT, OUTLINE, ROCK, VIOLET, VIOLET_LIGHT, art, clip, effect, slab_box,
                              svg, template, track)

ART = "art/world/"
ICE, ICE_LIGHT, STONE_SHADE = "#9fe7ff", "#e8fbff", "#44307a"

# The steps zone's layout, from the zone at the foot of a climb of LIFT_RISE: the lift runs up and
# down LIFT_X to the right; the steps appear in its shaft, one halfway up and one at the top.
LIFT_X, LIFT_RISE = 2.5, 4.0
STEP_WIDTH = 2.0
# The bridge: BRIDGE_WIDTH wide; its zone stands on the far bank, ZONE_PAST beyond the far end, so the
# bridge drops only behind a hero who has crossed it.
BRIDGE_WIDTH, ZONE_PAST = 4.0, 0.5
# The block: 2 by 2, hanging from its top; its body a little narrower, so it drops into a slot as wide
# as itself instead of resting on the slot's rims.
BLOCK_SIZE, BLOCK_PLAY = 2.0, 0.1


# ---------------------------------------------------------------------------------------------------
# Art

def step_art() -> str:
    """A crystal step two units wide: a cyan slab grown out of the rock, crystal teeth under it."""
    body = [f'  <path d="M1 2 L63 2 L60 14 L4 14 Z" fill="#3a8fb0" stroke="{OUTLINE}" stroke-width="2" '
            f'stroke-linejoin="round"/>',
            f'  <path d="M4 4 L20 11 L34 4 L48 11 L60 4" fill="none" stroke="{CYAN}" stroke-width="2" '
            f'stroke-linejoin="round"/>',
            f'  <path d="M8 5 L26 5" stroke="{CYAN_LIGHT}" stroke-width="1.4" stroke-linecap="round"/>']
    for cx in (14, 34, 52):
        body.append(f'  <path d="M{cx - 5} 14 L{cx} 22 L{cx + 5} 14 Z" fill="{CYAN}" stroke="{OUTLINE}" '
                    f'stroke-width="1.2" stroke-linejoin="round"/>')
    return svg(64, 24, "\n".join(body) + "\n", "A crystal step that grows out of the rock. Pivot [0.5, 0.9167].")


def collapsing_bridge_art() -> str:
    """Four units of old stone planks on crystal pegs, cracked through at the middle."""
    w = int(BRIDGE_WIDTH * 32)
    body = [f'  <path d="M1 2 L{w - 1} 2 L{w - 3} 15 L3 15 Z" fill="{VIOLET}" stroke="{OUTLINE}" stroke-width="2" '
            f'stroke-linejoin="round"/>',
            f'  <path d="M2 11 L{w - 2} 11 L{w - 3} 15 L3 15 Z" fill="{STONE_SHADE}"/>']
    for i in range(1, int(BRIDGE_WIDTH * 2)):
        x = i * 16
        body.append(f'  <path d="M{x} 3 L{x} 14" stroke="{OUTLINE}" stroke-width="1.4"/>')
    body.append(f'  <path d="M6 5 L{w // 2 - 8} 5 M{w // 2 + 10} 5 L{w - 8} 5" stroke="{VIOLET_LIGHT}" '
                f'stroke-width="1.6" stroke-linecap="round"/>')
    # The crack that gives it away, and the pegs under the ends.
    body.append(f'  <path d="M{w // 2} 2 L{w // 2 - 4} 8 L{w // 2 + 3} 11 L{w // 2 - 1} 15" fill="none" '
                f'stroke="{OUTLINE}" stroke-width="2" stroke-linejoin="round"/>')
    for cx in (10, w - 10):
        body.append(f'  <path d="M{cx - 5} 15 L{cx} 24 L{cx + 5} 15 Z" fill="{CYAN}" stroke="{OUTLINE}" '
                    f'stroke-width="1.2" stroke-linejoin="round"/>')
    return svg(w, 24, "\n".join(body) + "\n",
               "An old cracked bridge that falls once crossed. Pivot at the middle of its top: [0.5, 0.9167].")


def frozen_block_art() -> str:
    """A violet stone block, two units square, held to the roof by a cap of frost and icicles."""
    body = f'''  <rect x="3" y="8" width="58" height="54" rx="4" fill="{VIOLET}" stroke="{OUTLINE}" stroke-width="2"/>
  <path d="M5 50 L59 50 L59 58 Q59 60 57 60 L7 60 Q5 60 5 58 Z" fill="{STONE_SHADE}"/>
  <path d="M10 18 L24 18 M34 30 L52 30 M12 40 L22 40" stroke="{VIOLET_LIGHT}" stroke-width="2" stroke-linecap="round"/>
  <path d="M40 12 L36 24 L42 34 L38 46" fill="none" stroke="{OUTLINE}" stroke-width="1.6" stroke-linejoin="round"/>
  <path d="M1 1 L63 1 L62 10 L52 12 L48 20 L44 12 L30 13 L26 22 L22 13 L10 12 L6 18 L2 10 Z" fill="{ICE}" stroke="{OUTLINE}" stroke-width="1.6" stroke-linejoin="round"/>
  <path d="M6 4 L28 4 M36 5 L56 5" stroke="{ICE_LIGHT}" stroke-width="1.6" stroke-linecap="round"/>
'''
    return svg(64, 64, body, "A stone block frozen to the roof. Pivot at the middle of its top: [0.5, 1].")


def write_art() -> None:
    out = ASSETS / ART
    out.mkdir(parents=True, exist_ok=True)
    for name, text in {"crystal_step.svg": step_art(), "collapsing_bridge.svg": collapsing_bridge_art(),
                       "frozen_block.svg": frozen_block_art()}.items():
        (out / name).write_text(text)


# ---------------------------------------------------------------------------------------------------
# Templates

def crystal_step(name: str, x: float, y: float) -> dict:
    """A step that starts hidden and grows in with a chime when the zone shows it."""
    return {"name": name, "active": False, "layer": "Ground", "position": [x, y],
            "components": [slab_box(STEP_WIDTH), {"type": "Animator", "controller": "crystal_step"}],
            "children": [art("Art", "crystal_step.svg", (0.5, 0.9167)), sound_child("Chime", "crystal_grow", when="spawn")]}


def crystal_steps() -> dict:
    """The zone (1 wide, 3 high, on HeroZone) at the foot of a climb: the lift running up and down
    beside it goes, and two crystal steps grow in its shaft, so the climb is made on foot. The lift's
    waypoints are siblings of the lift, so they stay put while it moves."""
    return template({
        "name": "CrystalSteps", "layer": "HeroZone",
        "components": [{"type": "BoxCollider", "isTrigger": True, "size": [1, 3], "offset": [0, 1.5]},
                       {"type": "LeverTraps", "_leverNewPlatform": "Step1", "_leverNewPlatform2": "Step2",
                        "_upDownPlatformRB": "Lift"}],
        "children": [
            {"name": "Lift", "layer": "Ground", "position": [LIFT_X, 0],
             "components": [slab_box(3), {"type": "MovingPlatform", "pos1": "../LiftLow", "pos2": "../LiftHigh",
                                          "speed": 1.5, "startPos": "../LiftHigh"}],
             "children": [art("Art", "crystal_lift.svg", (0.5, 0.9375))]},
            {"name": "LiftLow", "position": [LIFT_X, 0]},
            {"name": "LiftHigh", "position": [LIFT_X, LIFT_RISE]},
            crystal_step("Step1", LIFT_X - 0.5, LIFT_RISE / 2),
            crystal_step("Step2", LIFT_X + 1.5, LIFT_RISE),
        ],
    })


def collapsing_bridge() -> dict:
    """Kinematic until the hero reaches the zone on its far (right) bank, then it falls and is gone
    3 s later: the way back over it is lost, never the way on."""
    zone_x = BRIDGE_WIDTH / 2 + ZONE_PAST
    return template({
        "name": "CollapsingBridge", "layer": "Ground",
        "components": [{"type": "RigidBody", "bodyType": "Kinematic", "freezeRotation": True},
                       slab_box(BRIDGE_WIDTH),
                       {"type": "BoxCollider", "isTrigger": True, "size": [0.5, 2], "offset": [zone_x, 1]},
                       {"type": "LeverTrapsGravity"}],
        "children": [art("Art", "collapsing_bridge.svg", (0.5, 0.9167))],
    })


def frozen_block() -> dict:
    """A dynamic block with every axis frozen: it hangs where it is placed until a `Freeze` frees it
    (then only its rotation stays frozen and it falls straight down, as fast as the hero falls)."""
    half = BLOCK_SIZE / 2
    return template({
        "name": "FrozenBlock", "layer": "Ground",
        "components": [{"type": "RigidBody", "bodyType": "Dynamic", "mass": 4, "gravityScale": 2.5,
                        "constraints": "FreezeAll"},
                       {"type": "BoxCollider", "size": [BLOCK_SIZE - BLOCK_PLAY, BLOCK_SIZE], "offset": [0, -half]}],
        "children": [art("Art", "frozen_block.svg", (0.5, 1), order=3)],
    })


def block_lever() -> dict:
    """The cave's lever (world/Lever) whose pull also frees a frozen block: `Freeze.rb` names the
    block's body per map object, and the pull clip calls `UnFreeze` as the handle comes down, with the
    frost cracking. `_playerStopper` may still name a barrier."""
    return template({
        "name": "BlockLever", "layer": "HeroZone",
        "components": [{"type": "BoxCollider", "isTrigger": True, "size": [1, 1.5], "offset": [0, 0.75]},
                       {"type": "Animator", "controller": "cave_block_lever"},
                       {"type": "Lever"},
                       {"type": "Freeze"}],
        "children": [
            art("Base", "lever_base.svg", (0.5, 0), order=2),
            art("Handle", "lever_handle.svg", (0.45, 0.0625), order=1, position=(0, 0.55)),
            sound_child("Sound", "lever_pull", when="clip"),
            sound_child("Crack", "ice_crack", when="clip"),
        ],
    })


def write_templates() -> None:
    for name, value in {"CrystalSteps": crystal_steps(), "CollapsingBridge": collapsing_bridge(),
                        "FrozenBlock": frozen_block(), "BlockLever": block_lever()}.items():
        write(f"templates/world/{name}.json", value)


# ---------------------------------------------------------------------------------------------------
# Animations

def step_controller() -> dict:
    """Grows in from a sliver as the step is shown (a shown object's animator starts at its default
    state), then stays."""
    clips = [clip("Grow", 0.4, False, [track("Art", "scale.y", [(0, 0.2), (0.3, 1.1), (0.4, 1)]),
                                        track("Art", "color.a", [(0, 0.3), (0.25, 1)])]),
             clip("Grown", 1, True, [track("Art", "scale.y", [(0, 1)]), track("Art", "color.a", [(0, 1)])])]
    return controller(clips, [], ["Grow", "Grown"], "Grow", [transition("Grow", "Grown", exit_time=1)])


def block_lever_controller() -> dict:
    """The cave lever's clips, the pull freeing the block as the handle reaches the bottom."""
    sound = "AudioSource"
    pull = clip("Pull", 0.6, False, [track("Handle", "rotation", [(0, 30), (0.25, -38), (0.35, -30), (0.6, -30)]),
                                     track("Sound", "enabled", [(0, True)], "step", sound),
                                     track("Crack", "enabled", [(0, False), (0.25, True)], "step", sound)])
    pull["events"] = [{"t": 0.25, "name": "UnFreeze"}]
    still = [track("Sound", "enabled", [(0, False)], "step", sound), track("Crack", "enabled", [(0, False)], "step", sound)]
    clips = [clip("Up", 1, True, [track("Handle", "rotation", [(0, 30)])] + still), pull,
             clip("Down", 1, True, [track("Handle", "rotation", [(0, -30)])] + still)]
    return controller(clips, [("Lever", "trigger")], ["Up", "Pull", "Down"], "Up",
                      [transition("Up", "Pull", "Lever"), transition("Pull", "Down", exit_time=1),
                       transition("Down", "Pull", "Lever")])


# ---------------------------------------------------------------------------------------------------
# Sounds

SOUNDS = {
    # Crystal growing out of the rock: a quick rising shimmer.
    "crystal_grow": effect(wave="triangle", frequency=[660, 1320], duration=0.45, volume=0.45,
                           envelope={"attack": 0.01, "decay": 0.2, "sustain": 0.4, "release": 0.15, "curve": 2},
                           layers=[{"wave": "sine", "frequency": 1980, "volume": 0.2, "delay": 0.1,
                                    "tremolo": {"rate": 18, "depth": 0.6}}],
                           echo={"time": 0.07, "feedback": 0.25, "repeats": 2}),
    # Frost giving way: a sharp snap and tinkling shards.
    "ice_crack": effect(wave="noise", frequency=9000, duration=0.35, volume=0.6, seed=81,
                        envelope={"attack": 0.001, "decay": 0.12, "sustain": 0.2, "release": 0.15, "curve": 2},
                        filter={"type": "highpass", "cutoff": 2500},
                        layers=[{"wave": "sine", "frequency": [2600, 1900], "delay": 0.04, "duration": 0.25,
                                 "volume": 0.25, "tremolo": {"rate": 30, "depth": 0.7}}]),
}


def main() -> None:
    write_art()
    write_templates()
    write("animations/crystal_step.json", step_controller())
    write("animations/cave_block_lever.json", block_lever_controller())
    for name, value in SOUNDS.items():
        (ASSETS / "sounds" / f"{name}.json").write_text(json.dumps(value, indent=2) + "\n")


if __name__ == "__main__":
    main()
