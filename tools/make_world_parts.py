#!/usr/bin/env python3
"""Builds the Crystal Cave's moving world: platforms, traps, doors, the lever and their art and sounds.

    python3 tools/make_world_parts.py

writes
    assets/templates/world/CrystalLift.json       a slab shuttling between two waypoints (MovingPlatform)
    assets/templates/world/CrystalLoop.json       the same slab on a four-point loop (MovingPlatform3pos)
                                                  (both a holder: the slab and its default waypoints)
    assets/templates/world/FallingSlab.json       drops under the hero, comes back (FallingPlatform)
    assets/templates/world/FallingSlabFast.json   the same, sooner and faster (FallingPlatformFast)
    assets/templates/world/CrumblingSlab.json     drops under the hero and is gone (FallingPlatformForewer)
    assets/templates/world/HiddenBridge.json      a zone that shows a crystal bridge ahead (BigPlatform)
    assets/templates/world/HangingCrystal.json    a crystal that drops on the hero below (CrystalTrap)
    assets/templates/world/CrumblingWall.json     a false rock wall that falls at a touch (GhostWall)
    assets/templates/world/KeyDoor.json           a stone door its key opens (Door + DoorTrigger)
    assets/templates/world/EmeraldDoor.json       the same for an emerald (Door + EmeraldDoorTrigger)
    assets/templates/world/Lever.json             a lever that drops its barrier (Lever)
    assets/templates/world/StoneBarrier.json      the barrier a lever holds
    assets/templates/world/Boat.json              a boat and the deck the hero rides (Boat + MovingPlatform)
    assets/templates/world/Crusher.json           a spiked block shuttling up and down (UpDoTrap)
    assets/templates/world/ChainGate.json         a chained gate that rises at the hero's touch (Chain)
    assets/templates/world/QuickSand.json         crystal silt that sinks under the hero (QuickSand)
    assets/templates/world/CaveDrips.json         water dripping from the roof, on and off (Rain)
    assets/animations/cave_door.json, cave_lever.json, chain_gate.json, cave_drips.json
    assets/art/world/*.svg
    assets/sounds/door_grind.json, rockfall.json, lever_pull.json, bridge_chime.json, chain_rattle.json

Origins: platforms and bridges at the middle of their top surface, so a map places them by the height
the hero stands on; doors, walls, the lever and the barrier at their foot; the crystal at its top,
where it hangs from the roof. Platforms and doors are on layer Ground (the hero stands on them, its
shots stop at them); what only the hero may set off is on HeroZone. Only the shuttles are tagged
"Platform" (the hero rides them as their child); the falling slabs are not, since the hero must not
fall or vanish with them.
"""

import json

from content_parts import sound_child
from cutout import ASSETS, controller, transition, write

ART = "art/world/"

# The Crystal Cave's colours.
ROCK, ROCK_DARK, VIOLET, VIOLET_LIGHT = "#2b2250", "#1c1636", "#5b3f9a", "#8a6fd0"
CYAN, CYAN_LIGHT, PINK, PINK_LIGHT = "#5fe1ff", "#d8f8ff", "#ff7ad9", "#ffd0f2"
OUTLINE, GOLD, EMERALD = "#120e24", "#d9b25f", "#3fd47a"


def svg(width_px: int, height_px: int, body: str, note: str) -> str:
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width_px}" height="{height_px}" '
            f'viewBox="0 0 {width_px} {height_px}">\n  <!-- {note} -->\n{body}</svg>\n')


def slab_art(width: int, cracks: int, tint: str, note: str, crumbs: bool = False) -> str:
    """A violet stone slab `width` units wide and 0.5 thick, crystals under its rim; `cracks` dark
    cracks show how soon it gives way."""
    w = width * 32
    body = [f'  <path d="M1 2 L{w - 1} 2 L{w - 3} 15 L3 15 Z" fill="{VIOLET}" stroke="{OUTLINE}" '
            f'stroke-width="2" stroke-linejoin="round"/>',
            f'  <path d="M2 11 L{w - 2} 11 L{w - 3} 15 L3 15 Z" fill="#44307a"/>',
            f'  <path d="M5 5 L{w // 2 - 4} 5 M{w // 2 + 6} 6 L{w - 7} 6" stroke="{VIOLET_LIGHT}" '
            f'stroke-width="1.6" stroke-linecap="round"/>']
    # Crystals hanging under the slab, every unit.
    for i in range(width):
        cx = i * 32 + 16
        body.append(f'  <path d="M{cx - 6} 15 L{cx} 23 L{cx + 6} 15 Z" fill="{tint}" stroke="{OUTLINE}" '
                    f'stroke-width="1.2" stroke-linejoin="round"/>')
        body.append(f'  <path d="M{cx - 2} 16 L{cx} 20" stroke="{CYAN_LIGHT}" stroke-width="1" '
                    f'stroke-linecap="round"/>')
    for i in range(cracks):
        x = (i + 1) * w // (cracks + 1)
        body.append(f'  <path d="M{x} 2 L{x - 3} 7 L{x + 2} 10 L{x - 1} 15" fill="none" stroke="{OUTLINE}" '
                    f'stroke-width="1.6" stroke-linejoin="round"/>')
    if crumbs:
        for i in range(width * 2):
            x = 8 + i * 16
            body.append(f'  <circle cx="{x}" cy="{26 + (i % 2) * 3}" r="1.4" fill="{VIOLET_LIGHT}"/>')
    return svg(w, 32 if crumbs else 24, "\n".join(body) + "\n", note)


def lift_art() -> str:
    """The shuttle: a slab held by a cyan crystal heart that glows, 3 units wide."""
    w = 96
    body = f'''  <path d="M1 2 L95 2 L92 15 L4 15 Z" fill="{VIOLET}" stroke="{OUTLINE}" stroke-width="2" stroke-linejoin="round"/>
  <path d="M2 11 L94 11 L92 15 L4 15 Z" fill="#44307a"/>
  <path d="M6 5 L36 5 M60 5 L90 5" stroke="{VIOLET_LIGHT}" stroke-width="1.6" stroke-linecap="round"/>
  <path d="M36 15 L48 30 L60 15 Z" fill="{CYAN}" stroke="{OUTLINE}" stroke-width="1.6" stroke-linejoin="round"/>
  <path d="M42 16 L48 25" stroke="{CYAN_LIGHT}" stroke-width="1.6" stroke-linecap="round"/>
  <circle cx="48" cy="8" r="3" fill="{CYAN}" stroke="{OUTLINE}" stroke-width="1"/>
  <path d="M12 15 L17 21 L22 15 Z M74 15 L79 21 L84 15 Z" fill="{PINK}" stroke="{OUTLINE}" stroke-width="1.2" stroke-linejoin="round"/>
'''
    return svg(w, 32, body, "A crystal lift: a slab carried by its glowing heart. Pivot at the middle of its top: [0.5, 0.9375].")


def bridge_art() -> str:
    """The hidden bridge: four units of cyan crystal, shown when the hero steps near."""
    body = [f'  <path d="M1 2 L127 2 L125 14 L3 14 Z" fill="#3a8fb0" stroke="{OUTLINE}" stroke-width="2" '
            f'stroke-linejoin="round"/>']
    for i in range(4):
        x = i * 32
        body.append(f'  <path d="M{x + 3} 3 L{x + 16} 12 L{x + 29} 3" fill="none" stroke="{CYAN}" '
                    f'stroke-width="2" stroke-linejoin="round"/>')
        body.append(f'  <path d="M{x + 10} 14 L{x + 16} 22 L{x + 22} 14 Z" fill="{CYAN}" stroke="{OUTLINE}" '
                    f'stroke-width="1.2" stroke-linejoin="round"/>')
    body.append(f'  <path d="M6 5 L40 5 M70 5 L118 5" stroke="{CYAN_LIGHT}" stroke-width="1.4" stroke-linecap="round"/>')
    return svg(128, 24, "\n".join(body) + "\n", "The hidden crystal bridge, 4 units wide. Pivot [0.5, 0.9167].")


def crystal_art() -> str:
    """The hanging crystal: a long pink spike with a rock cap, 0.75 wide, 1.25 long."""
    body = f'''  <path d="M2 2 Q12 -1 22 2 L20 8 L4 8 Z" fill="{ROCK}" stroke="{OUTLINE}" stroke-width="2" stroke-linejoin="round"/>
  <path d="M4 8 L20 8 L12 39 Z" fill="{PINK}" stroke="{OUTLINE}" stroke-width="2" stroke-linejoin="round"/>
  <path d="M12 8 L12 39 L20 8 Z" fill="#d95db8"/>
  <path d="M8 11 L11 28" stroke="{PINK_LIGHT}" stroke-width="1.6" stroke-linecap="round"/>
'''
    return svg(24, 40, body, "A crystal hanging from the roof, ready to drop. Pivot at its top: [0.5, 1].")


def wall_art() -> str:
    """The false wall: rock like the cave's, two units wide and three high, with a telling seam."""
    body = f'''  <rect x="0" y="0" width="64" height="96" fill="{ROCK}"/>
  <path d="M0 20 L18 18 L30 24 L46 19 L64 22 M0 50 L14 47 L26 54 L44 49 L64 52 M0 78 L20 75 L36 82 L50 76 L64 79" fill="none" stroke="{ROCK_DARK}" stroke-width="3"/>
  <path d="M18 18 L22 47 M40 50 L36 76 M44 19 L48 0" fill="none" stroke="{ROCK_DARK}" stroke-width="2.5"/>
  <path d="M6 8 L14 8 M28 34 L38 34 M8 62 L18 62 M44 88 L56 88" stroke="#3c3070" stroke-width="2" stroke-linecap="round"/>
  <path d="M31 0 L29 14 L34 30 L30 46 L35 62 L31 80 L33 96" fill="none" stroke="#4a3c86" stroke-width="1.6"/>
'''
    return svg(64, 96, body, "A crumbling false wall of cave rock; a faint seam gives it away. Pivot at its foot: [0.5, 0].")


def door_art(gem: str, gem_light: str, note: str) -> str:
    """The door's leaf: a stone slab one unit wide and four high, banded, with its lock stone."""
    body = f'''  <rect x="2" y="1" width="28" height="126" rx="3" fill="#4a3a7a" stroke="{OUTLINE}" stroke-width="2"/>
  <path d="M3 30 L29 30 M3 64 L29 64 M3 98 L29 98" stroke="{OUTLINE}" stroke-width="2"/>
  <path d="M6 6 L6 26 M6 36 L6 60 M6 70 L6 94 M6 104 L6 122" stroke="{VIOLET_LIGHT}" stroke-width="1.6" stroke-linecap="round"/>
  <path d="M16 70 L23 79 L16 88 L9 79 Z" fill="{gem}" stroke="{OUTLINE}" stroke-width="1.6" stroke-linejoin="round"/>
  <path d="M16 73 L20 79" stroke="{gem_light}" stroke-width="1.4" stroke-linecap="round"/>
  <path d="M14 40 L18 40 L18 50 L14 50 Z" fill="{OUTLINE}"/>
'''
    return svg(32, 128, body, note)


def frame_art() -> str:
    """The door's frame: a rock lintel the leaf slides up into, two units wide."""
    body = f'''  <path d="M0 0 L64 0 L64 26 L50 26 L46 32 L18 32 L14 26 L0 26 Z" fill="{ROCK}" stroke="{OUTLINE}" stroke-width="2" stroke-linejoin="round"/>
  <path d="M6 8 L22 8 M38 14 L56 14" stroke="#3c3070" stroke-width="2" stroke-linecap="round"/>
  <path d="M28 4 L32 12 L36 4 Z" fill="{CYAN}" stroke="{OUTLINE}" stroke-width="1" stroke-linejoin="round"/>
'''
    return svg(64, 32, body, "The door's rock lintel. Pivot at its foot: [0.5, 0].")


def lever_base_art() -> str:
    body = f'''  <path d="M2 30 L6 18 L26 18 L30 30 Z" fill="{ROCK}" stroke="{OUTLINE}" stroke-width="2" stroke-linejoin="round"/>
  <path d="M9 22 L23 22" stroke="#3c3070" stroke-width="2" stroke-linecap="round"/>
  <circle cx="16" cy="18" r="3" fill="{GOLD}" stroke="{OUTLINE}" stroke-width="1.2"/>
'''
    return svg(32, 32, body, "The lever's stone socket. Pivot at its foot: [0.5, 0].")


def lever_handle_art() -> str:
    body = f'''  <path d="M7 30 L9 8" stroke="{OUTLINE}" stroke-width="4" stroke-linecap="round"/>
  <path d="M7 30 L9 8" stroke="#8a5a3c" stroke-width="2" stroke-linecap="round"/>
  <path d="M9 1 L14 7 L9 13 L4 7 Z" fill="{CYAN}" stroke="{OUTLINE}" stroke-width="1.4" stroke-linejoin="round"/>
'''
    return svg(16, 32, body, "The lever's handle with its crystal knob; it turns about its foot. Pivot [0.45, 0.0625].")


def barrier_art() -> str:
    body = f'''  <rect x="3" y="1" width="26" height="94" rx="4" fill="#3a2f66" stroke="{OUTLINE}" stroke-width="2"/>
  <path d="M8 10 L24 26 M24 10 L8 26 M8 40 L24 56 M24 40 L8 56 M8 70 L24 86 M24 70 L8 86" stroke="{GOLD}" stroke-width="2" stroke-linecap="round"/>
  <path d="M6 4 L6 92" stroke="{VIOLET_LIGHT}" stroke-width="1.4"/>
'''
    return svg(32, 96, body, "A barred stone gate a lever lowers. Pivot at its foot: [0.5, 0].")


def crusher_art() -> str:
    body = f'''  <rect x="2" y="2" width="60" height="40" rx="4" fill="#3a2f66" stroke="{OUTLINE}" stroke-width="2"/>
  <path d="M6 10 L58 10 M6 30 L58 30" stroke="{ROCK_DARK}" stroke-width="2"/>
  <circle cx="12" cy="20" r="3" fill="{GOLD}" stroke="{OUTLINE}" stroke-width="1"/>
  <circle cx="52" cy="20" r="3" fill="{GOLD}" stroke="{OUTLINE}" stroke-width="1"/>
  <path d="M2 42 L8 62 L14 42 L20 62 L26 42 L32 62 L38 42 L44 62 L50 42 L56 62 L62 42 Z" fill="{PINK}" stroke="{OUTLINE}" stroke-width="1.6" stroke-linejoin="round"/>
  <path d="M25 18 L39 18" stroke="#ff4a3d" stroke-width="3" stroke-linecap="round"/>
'''
    return svg(64, 64, body, "A crusher: a banded block with crystal teeth, the warning mark on its face. Pivot [0.5, 0.5].")


def chain_gate_art() -> str:
    body = f'''  <rect x="3" y="1" width="26" height="94" rx="3" fill="#4a3a7a" stroke="{OUTLINE}" stroke-width="2"/>
  <path d="M9 6 L9 90 M16 6 L16 90 M23 6 L23 90" stroke="{OUTLINE}" stroke-width="2.4"/>
  <path d="M4 24 L28 24 M4 72 L28 72" stroke="{GOLD}" stroke-width="3"/>
'''
    return svg(32, 96, body, "A barred gate hung on chains. Pivot at its foot: [0.5, 0].")


def chain_art() -> str:
    links = "\n".join(f'  <ellipse cx="8" cy="{4 + i * 8}" rx="3.5" ry="4.5" fill="none" stroke="#8f8aa8" stroke-width="2"/>'
                      for i in range(8))
    return svg(16, 64, links + "\n", "A hanging chain. Pivot at its foot: [0.5, 0].")


def quicksand_art() -> str:
    body = f'''  <rect x="0" y="2" width="96" height="30" fill="#6b5a9a"/>
  <path d="M0 4 Q12 0 24 4 T48 4 T72 4 T96 4 L96 10 L0 10 Z" fill="#8a78c0"/>
  <path d="M0 2 Q12 -2 24 2 T48 2 T72 2 T96 2" fill="none" stroke="{OUTLINE}" stroke-width="2"/>
  <circle cx="14" cy="16" r="1.5" fill="{CYAN_LIGHT}"/><circle cx="40" cy="22" r="1.5" fill="{PINK_LIGHT}"/>
  <circle cx="63" cy="14" r="1.5" fill="{CYAN_LIGHT}"/><circle cx="84" cy="24" r="1.5" fill="{PINK_LIGHT}"/>
  <path d="M20 9 Q26 12 32 9 M56 8 Q62 11 68 8" fill="none" stroke="#5b4a8a" stroke-width="1.5"/>
'''
    return svg(96, 32, body, "Crystal silt, glittering, soft on top. Pivot at the middle of its top: [0.5, 0.9375].")


def drip_art() -> str:
    body = f'''  <path d="M4 0 Q7 6 4 10 Q1 6 4 0 Z" fill="{CYAN}" stroke="{OUTLINE}" stroke-width="0.8"/>
'''
    return svg(8, 12, body, "A drop of water. Pivot [0.5, 0.5].")


def boat_art() -> str:
    body = f'''  <path d="M2 10 L126 10 L112 38 L16 38 Z" fill="#8a5a3c" stroke="{OUTLINE}" stroke-width="2" stroke-linejoin="round"/>
  <path d="M6 18 L122 18 M10 27 L118 27" stroke="#5a3b24" stroke-width="2"/>
  <path d="M2 10 L126 10" stroke="{GOLD}" stroke-width="3"/>
  <path d="M100 10 L118 2 L126 10" fill="#8a5a3c" stroke="{OUTLINE}" stroke-width="2" stroke-linejoin="round"/>
  <circle cx="110" cy="22" r="3" fill="{CYAN}" stroke="{OUTLINE}" stroke-width="1"/>
'''
    return svg(128, 40, body, "A small boat, its prow to the right. Pivot at the middle of its deck: [0.5, 0.75].")


def write_art() -> None:
    out = ASSETS / ART
    out.mkdir(parents=True, exist_ok=True)
    files = {
        "crystal_lift.svg": lift_art(),
        "falling_slab.svg": slab_art(2, 1, CYAN, "A slab that gives way under the hero, then comes back. Pivot [0.5, 0.9167]."),
        "falling_slab_fast.svg": slab_art(2, 3, PINK, "A badly cracked slab: it gives way at once. Pivot [0.5, 0.9167]."),
        "crumbling_slab.svg": slab_art(2, 2, VIOLET_LIGHT, "A slab that crumbles for good. Pivot [0.5, 0.9375].", crumbs=True),
        "crystal_bridge.svg": bridge_art(),
        "hanging_crystal.svg": crystal_art(),
        "false_wall.svg": wall_art(),
        "key_door.svg": door_art(GOLD, "#fff0b8", "A stone door with a gold lock stone; its key opens it. Pivot at its foot: [0.5, 0]."),
        "emerald_door.svg": door_art(EMERALD, "#c8ffd8", "A stone door with an emerald lock stone. Pivot at its foot: [0.5, 0]."),
        "door_frame.svg": frame_art(),
        "lever_base.svg": lever_base_art(),
        "lever_handle.svg": lever_handle_art(),
        "stone_barrier.svg": barrier_art(),
        "boat.svg": boat_art(),
        "crusher.svg": crusher_art(),
        "chain_gate.svg": chain_gate_art(),
        "chain.svg": chain_art(),
        "quicksand.svg": quicksand_art(),
        "drip.svg": drip_art(),
    }
    for name, text in files.items():
        (out / name).write_text(text)


# ---------------------------------------------------------------------------------------------------
# Templates

def art(name: str, svg_file: str, pivot, order: int = 2, position=None, layer: str = "Props") -> dict:
    node = {"name": name}
    if position:
        node["position"] = list(position)
    node["components"] = [{"type": "SpriteRenderer", "sprite": {"art": ART + svg_file, "pivot": list(pivot)},
                           "sortingLayer": layer, "orderInLayer": order}]
    return node


def template(root: dict) -> dict:
    return {"format": 1, "root": root}


def slab_box(width: float) -> dict:
    """A slab's collider: `width` wide, 0.5 thick, its top at the origin."""
    return {"type": "BoxCollider", "size": [width, 0.5], "offset": [0, -0.25]}


def shuttle(name: str, kind: str, route: list) -> dict:
    """A holder with the shuttling slab "Slab" (tagged "Platform") and its default waypoints as
    siblings, at `route` from the holder; a map points the slab at its own markers instead
    (`Slab:MovingPlatform.pos2` = "/Markers/..." and so on), since a waypoint must not move with the
    slab it guides."""
    names = ["A", "B", "C", "D"][:len(route)]
    fields = {f"pos{i + 1}": f"../{n}" for i, n in enumerate(names)}
    return template({
        "name": name,
        "children": [{
            "name": "Slab", "tag": "Platform", "layer": "Ground",
            "components": [slab_box(3), {"type": kind, **fields, "speed": 2, "startPos": "../B"}],
            "children": [art("Art", "crystal_lift.svg", (0.5, 0.9375))],
        }] + [{"name": n, **({"position": list(p)} if p != (0, 0) else {})} for n, p in zip(names, route)],
    })


def falling(name: str, kind: str, svg_file: str, pivot_y: float) -> dict:
    return template({
        "name": name, "layer": "Ground",
        "components": [{"type": "RigidBody", "bodyType": "Kinematic", "freezeRotation": True}, slab_box(2),
                       {"type": kind}],
        "children": [art("Art", svg_file, (0.5, pivot_y))],
    })


def hidden_bridge() -> dict:
    """The zone where the hero stands at a gap's edge (1 wide, 3 high, on HeroZone) and, hidden,
    the bridge over the 4 units ahead of it; it chimes as it appears."""
    return template({
        "name": "HiddenBridge", "layer": "HeroZone",
        "components": [{"type": "BoxCollider", "isTrigger": True, "size": [1, 3], "offset": [0, 1.5]},
                       {"type": "BigPlatform", "_bigPlatform": "Bridge"}],
        "children": [{
            "name": "Bridge", "active": False, "layer": "Ground", "position": [2.5, 0],
            "components": [slab_box(4)],
            "children": [art("Art", "crystal_bridge.svg", (0.5, 0.9167)),
                         sound_child("Chime", "bridge_chime", when="spawn")],
        }],
    })


def hanging_crystal() -> dict:
    """Hangs from its top; its zone runs 4 units down under it (a map sets the height to the floor
    with `Zone:BoxCollider.size` and `.offset`)."""
    return template({
        "name": "HangingCrystal", "layer": "Ground",
        "components": [{"type": "RigidBody", "bodyType": "Kinematic", "freezeRotation": True},
                       {"type": "BoxCollider", "size": [0.5, 1.1], "offset": [0, -0.65]},
                       {"type": "CrystalTrap", "damage": 1}],
        "children": [
            art("Art", "hanging_crystal.svg", (0.5, 1), order=3),
            {"name": "Zone", "layer": "HeroZone",
             "components": [{"type": "BoxCollider", "isTrigger": True, "size": [1.6, 4], "offset": [0, -3.2]}]},
        ],
    })


def crumbling_wall() -> dict:
    """A trigger the hero walks or shoots into: it falls with the rockfall, played from the level's
    sound object so it outlives the wall."""
    return template({
        "name": "CrumblingWall", "layer": "Ground",
        "components": [{"type": "BoxCollider", "isTrigger": True, "size": [2, 3], "offset": [0, 1.5]},
                       {"type": "GhostWall", "_kamnepad": "Rockfall"}],
        "children": [art("Art", "false_wall.svg", (0.5, 0), order=4, layer="Level"),
                     sound_child("Rockfall", "rockfall")],
    })


def door(name: str, trigger: str, svg_file: str) -> dict:
    """One unit wide, four high, solid on Ground; its zone (on HeroZone) reaches 1.5 to either side,
    so the hero touches it before the leaf. The opening slides the leaf up into the rock over 0.6 s,
    when the door stops blocking."""
    return template({
        "name": name, "layer": "Ground",
        "components": [{"type": "BoxCollider", "size": [1, 4], "offset": [0, 2]},
                       {"type": "Animator", "controller": "cave_door"},
                       {"type": "Door", "_time": 0.6}],
        "children": [
            art("Leaf", svg_file, (0.5, 0), order=1, layer="Level"),
            art("Frame", "door_frame.svg", (0.5, 0), order=5, position=(0, 4), layer="Level"),
            {"name": "Trigger", "layer": "HeroZone",
             "components": [{"type": "BoxCollider", "isTrigger": True, "size": [4, 4], "offset": [0, 2]},
                            {"type": trigger, "door": ".."}]},
            sound_child("Sound", "door_grind", when="clip"),
        ],
    })


def lever() -> dict:
    """The hero walks into it; `_playerStopper` (a `world/StoneBarrier`) is set per map object."""
    return template({
        "name": "Lever", "layer": "HeroZone",
        "components": [{"type": "BoxCollider", "isTrigger": True, "size": [1, 1.5], "offset": [0, 0.75]},
                       {"type": "Animator", "controller": "cave_lever"},
                       {"type": "Lever"}],
        "children": [
            art("Base", "lever_base.svg", (0.5, 0), order=2),
            art("Handle", "lever_handle.svg", (0.45, 0.0625), order=1, position=(0, 0.55)),
            sound_child("Sound", "lever_pull", when="clip"),
        ],
    })


def stone_barrier() -> dict:
    return template({
        "name": "StoneBarrier", "layer": "Ground",
        "components": [{"type": "BoxCollider", "size": [1, 3], "offset": [0, 1.5]}],
        "children": [art("Art", "stone_barrier.svg", (0.5, 0), order=1, layer="Level")],
    })


def boat() -> dict:
    """A holder with the boat "Hull" (Boat: it turns about at each end by its scale, untagged) and
    the invisible deck "Deck" (a MovingPlatform tagged "Platform", 3.6 wide) on the same waypoints
    "A" and "B" (6 apart), speed and start, so they move in lockstep and a riding hero is never
    mirrored. A map points both at its own markers (`Hull:Boat.pos2`, `Deck:MovingPlatform.pos2`...)."""
    route = {"pos1": "../A", "pos2": "../B", "speed": 2, "startPos": "../B"}
    return template({
        "name": "Boat",
        "children": [
            {"name": "Hull", "components": [{"type": "Boat", **route}],
             "children": [art("Art", "boat.svg", (0.5, 0.75), order=2)]},
            {"name": "Deck", "tag": "Platform", "layer": "Ground",
             "components": [slab_box(3.6), {"type": "MovingPlatform", **route}]},
            {"name": "A"}, {"name": "B", "position": [6, 0]},
        ],
    })


def crusher() -> dict:
    """A holder with the block "Block" shuttling between "A" (where the holder stands) and "B" 3 below;
    a map points the block at its own markers, as for the lift. Solid on Ground, untagged: the hero is
    never carried by it, only hurt while it touches it."""
    return template({
        "name": "Crusher",
        "children": [{
            "name": "Block", "layer": "Ground",
            "components": [{"type": "BoxCollider", "size": [2, 1.9], "offset": [0, 0]},
                           {"type": "UpDoTrap", "pos1": "../A", "pos2": "../B", "speed": 3, "startPos": "../B",
                            "damage": 1, "timeToDamage": 1}],
            "children": [art("Art", "crusher.svg", (0.5, 0.5), order=3)],
        }, {"name": "A"}, {"name": "B", "position": [0, -3]}],
    })


def chain_gate() -> dict:
    """The zone before the gate (3 wide, on HeroZone) opens it once: the clip lifts the gate into the
    roof and switches its collider off, with the chains' rattle."""
    return template({
        "name": "ChainGate", "layer": "HeroZone",
        "components": [{"type": "BoxCollider", "isTrigger": True, "size": [3, 3], "offset": [-1, 1.5]},
                       {"type": "Animator", "controller": "chain_gate"},
                       {"type": "Chain", "_gateSound": "Sound"}],
        "children": [
            {"name": "Gate", "layer": "Ground",
             "components": [{"type": "BoxCollider", "size": [1, 3], "offset": [0, 1.5]}],
             "children": [art("Art", "chain_gate.svg", (0.5, 0), order=2, layer="Level"),
                          art("ChainLeft", "chain.svg", (0.5, 0), order=1, position=(-0.3, 3), layer="Level"),
                          art("ChainRight", "chain.svg", (0.5, 0), order=1, position=(0.3, 3), layer="Level")]},
            sound_child("Sound", "chain_rattle"),
        ],
    })


def quicksand() -> dict:
    """3 wide and 1 deep, its top at the origin; it sinks slowly under the hero and rises back when
    the hero is off it. Tagged "QuickSand" (the hero's mover slows the hero on it)."""
    return template({
        "name": "QuickSand", "tag": "QuickSand", "layer": "Ground",
        "components": [{"type": "RigidBody", "bodyType": "Kinematic", "freezeRotation": True, "gravityScale": 0.1},
                       {"type": "BoxCollider", "size": [3, 1], "offset": [0, -0.5]},
                       {"type": "QuickSand"}],
        "children": [art("Art", "quicksand.svg", (0.5, 0.9375))],
    })


def cave_drips() -> dict:
    """Drops falling from the roof, 4 units wide, on or off every 8 s at random."""
    drops = [art(f"Drop{i}", "drip.svg", (0.5, 0.5), order=1, position=(x, 0), layer="Effects")
             for i, x in enumerate((-1.5, -0.4, 0.6, 1.6))]
    return template({
        "name": "CaveDrips",
        "components": [{"type": "Animator", "controller": "cave_drips"}, {"type": "Rain", "_rainTime": 8}],
        "children": drops,
    })


def write_templates() -> None:
    parts = {
        "CrystalLift": shuttle("CrystalLift", "MovingPlatform", [(0, 0), (6, 0)]),
        "CrystalLoop": shuttle("CrystalLoop", "MovingPlatform3pos", [(0, 0), (5, 0), (5, 4), (0, 4)]),
        "FallingSlab": falling("FallingSlab", "FallingPlatform", "falling_slab.svg", 0.9167),
        "FallingSlabFast": falling("FallingSlabFast", "FallingPlatformFast", "falling_slab_fast.svg", 0.9167),
        "CrumblingSlab": falling("CrumblingSlab", "FallingPlatformForewer", "crumbling_slab.svg", 0.9375),
        "HiddenBridge": hidden_bridge(),
        "HangingCrystal": hanging_crystal(),
        "CrumblingWall": crumbling_wall(),
        "KeyDoor": door("KeyDoor", "DoorTrigger", "key_door.svg"),
        "EmeraldDoor": door("EmeraldDoor", "EmeraldDoorTrigger", "emerald_door.svg"),
        "Lever": lever(),
        "StoneBarrier": stone_barrier(),
        "Boat": boat(),
        "Crusher": crusher(),
        "ChainGate": chain_gate(),
        "QuickSand": quicksand(),
        "CaveDrips": cave_drips(),
    }
    for name, value in parts.items():
        write(f"templates/world/{name}.json", value)


# ---------------------------------------------------------------------------------------------------
# Animations

def track(target: str, prop: str, keys: list, ease: str = "smooth", component: str | None = None) -> dict:
    out = {"target": target, "property": prop}
    if component:
        out["component"] = component
    out["ease"] = ease
    out["keys"] = [{"t": t, "v": v} for t, v in keys]
    return out


def clip(name: str, length: float, loop: bool, tracks: list) -> dict:
    return {"name": name, "length": length, "loop": loop, "tracks": tracks}


def door_controller() -> dict:
    """Closed and Open follow the bool "open"; the leaf slides 3.8 up into the lintel (hidden behind
    it) with a shudder, the grinding sound on while it moves."""
    sound = "AudioSource"
    clips = [
        clip("Closed", 0.6, False, [track("Leaf", "position.y", [(0, 0)]),
                                    track("Leaf", "color.a", [(0, 1)]),
                                    track("Sound", "enabled", [(0, False)], "step", sound)]),
        clip("Open", 0.8, False, [track("Leaf", "position.y", [(0, 0), (0.08, -0.06), (0.6, 3.6), (0.8, 3.8)]),
                                  track("Leaf", "color.a", [(0, 1), (0.5, 1), (0.8, 0)]),
                                  track("Sound", "enabled", [(0, True)], "step", sound)]),
    ]
    return controller(clips, [("open", "bool")], ["Closed", "Open"], "Closed",
                      [transition("Closed", "Open", "open"), transition("Open", "Closed", "!open")])


def lever_controller() -> dict:
    sound = "AudioSource"
    clips = [
        clip("Up", 1, True, [track("Handle", "rotation", [(0, 30)]),
                             track("Sound", "enabled", [(0, False)], "step", sound)]),
        clip("Pull", 0.6, False, [track("Handle", "rotation", [(0, 30), (0.25, -38), (0.35, -30), (0.6, -30)]),
                                  track("Sound", "enabled", [(0, True)], "step", sound)]),
        clip("Down", 1, True, [track("Handle", "rotation", [(0, -30)]),
                               track("Sound", "enabled", [(0, False)], "step", sound)]),
    ]
    return controller(clips, [("Lever", "trigger")], ["Up", "Pull", "Down"], "Up",
                      [transition("Up", "Pull", "Lever"), transition("Pull", "Down", exit_time=1),
                       transition("Down", "Pull", "Lever")])


def chain_gate_controller() -> dict:
    """Shut until "Chain"; then the gate rises 3 into the roof over 1 s and stops blocking at once."""
    clips = [
        clip("Shut", 1, True, [track("Gate", "position.y", [(0, 0)]),
                              track("Gate", "collider.enabled", [(0, True)], "step")]),
        clip("Rise", 1, False, [track("Gate", "position.y", [(0, 0), (0.15, -0.1), (1, 3)]),
                                track("Gate", "collider.enabled", [(0, False)], "step")]),
        clip("Open", 1, True, [track("Gate", "position.y", [(0, 3)]),
                              track("Gate", "collider.enabled", [(0, False)], "step")]),
    ]
    return controller(clips, [("Chain", "trigger")], ["Shut", "Rise", "Open"], "Shut",
                      [transition("Shut", "Rise", "Chain"), transition("Rise", "Open", exit_time=1)])


def drips_controller() -> dict:
    """"rain" on: each drop falls 3 units and fades, staggered; off: the drops hidden."""
    def fall(i):
        start = i * 0.2
        return [track(f"Drop{i}", "position.y", [(0, 0), (start, 0), (start + 0.8, -3), (1.6, -3)], "linear"),
                track(f"Drop{i}", "color.a", [(0, 0), (start, 1), (start + 0.7, 1), (start + 0.8, 0), (1.6, 0)], "linear")]
    dry = [t for i in range(4) for t in (track(f"Drop{i}", "position.y", [(0, 0)]), track(f"Drop{i}", "color.a", [(0, 0)]))]
    wet = [t for i in range(4) for t in fall(i)]
    clips = [clip("Dry", 1, True, dry), clip("Dripping", 1.6, True, wet)]
    return controller(clips, [("rain", "bool")], ["Dry", "Dripping"], "Dry",
                      [transition("Dry", "Dripping", "rain"), transition("Dripping", "Dry", "!rain")])


# ---------------------------------------------------------------------------------------------------
# Sounds

def effect(**fields) -> dict:
    return {"format": 1, "kind": "effect", **fields, "peak": -3}


SOUNDS = {
    # Stone dragging on stone: dark noise swelling and fading with a low hum under it.
    "door_grind": effect(wave="noise", frequency=2400, duration=0.75, volume=0.7, seed=71,
                         envelope={"attack": 0.08, "decay": 0.3, "sustain": 0.6, "release": 0.2},
                         tremolo={"rate": 23, "depth": 0.5},
                         filter={"type": "lowpass", "cutoff": [1400, 500]},
                         layers=[{"wave": "saw", "frequency": [70, 55], "volume": 0.35, "tremolo": {"rate": 9, "depth": 0.4},
                                  "filter": {"type": "lowpass", "cutoff": 300}}]),
    # Rocks giving way: a thump and tumbling crackle.
    "rockfall": effect(wave="noise", frequency=3000, duration=0.9, volume=0.8, seed=72,
                       envelope={"attack": 0.005, "decay": 0.4, "sustain": 0.3, "release": 0.3, "curve": 2},
                       filter={"type": "lowpass", "cutoff": [1800, 350]},
                       layers=[{"wave": "crackle", "frequency": 40, "volume": 0.5, "delay": 0.05, "duration": 0.8,
                                "filter": {"type": "bandpass", "cutoff": 900, "resonance": 0.3}},
                               {"wave": "sine", "frequency": [90, 40], "duration": 0.35, "volume": 0.7,
                                "filter": {"type": "none"}}]),
    # A lever's clunk and ratchet.
    "lever_pull": effect(wave="square", frequency=[300, 180], duration=0.12, volume=0.4, duty=0.3,
                         envelope={"attack": 0.002, "decay": 0.08, "sustain": 0.2, "release": 0.03},
                         filter={"type": "lowpass", "cutoff": 1600},
                         layers=[{"wave": "noise", "frequency": 8000, "delay": 0.18, "duration": 0.09, "volume": 0.5,
                                  "filter": {"type": "bandpass", "cutoff": 1200, "resonance": 0.5}},
                                 {"wave": "sine", "frequency": [120, 70], "delay": 0.2, "duration": 0.2, "volume": 0.6,
                                  "filter": {"type": "none"}}]),
    # Crystal forming: a rising glassy arpeggio.
    "bridge_chime": effect(wave="sine", frequency=880, duration=0.7, volume=0.5,
                           arpeggio={"notes": [0, 7, 12, 19], "step": 0.08},
                           envelope={"attack": 0.005, "decay": 0.3, "sustain": 0.3, "release": 0.2, "curve": 2},
                           layers=[{"wave": "triangle", "frequency": 1760, "volume": 0.2, "tremolo": {"rate": 14, "depth": 0.5}}],
                           echo={"time": 0.09, "feedback": 0.3, "repeats": 3}),
    # Chains running through their rings, with a heavy clank at the top.
    "chain_rattle": effect(wave="crackle", frequency=60, duration=1.0, volume=0.6, seed=74,
                           envelope={"attack": 0.01, "decay": 0.5, "sustain": 0.6, "release": 0.2},
                           filter={"type": "bandpass", "cutoff": 2400, "resonance": 0.4},
                           layers=[{"wave": "square", "duty": 0.3, "frequency": [160, 90], "delay": 0.85,
                                    "duration": 0.15, "volume": 0.5, "filter": {"type": "lowpass", "cutoff": 900}}]),
}


def main() -> None:
    write_art()
    write_templates()
    write("animations/cave_door.json", door_controller())
    write("animations/cave_lever.json", lever_controller())
    write("animations/chain_gate.json", chain_gate_controller())
    write("animations/cave_drips.json", drips_controller())
    for name, value in SOUNDS.items():
        (ASSETS / "sounds" / f"{name}.json").write_text(json.dumps(value, indent=2) + "\n")


if __name__ == "__main__":
    main()
