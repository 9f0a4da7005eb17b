#!/usr/bin/env python3
"""Writes the hero's fifteen projectile templates, assets/templates/projectiles/<Name>.json.

    python3 tools/make_projectiles.py

One row per attack below: its Bullet values (speed, damage, TimeToLive, ultimate), the rigid body's
gravity scale, whether StopBullet stands it still after a second, its trigger collider, its art and
its looping animation. Every template is a dynamic body (the engine pairs triggers only with a dynamic
body), tagged and layered "PlayerBullet", with `Bullet.rb` set to its own body. The projectile flies
along its spawn rotation's right direction, so the art faces right and the fire point's turn mirrors it.

Art is drawn by children (never the root, which carries the collider, and whose transform Bullet
reads), so animations key only the children. Long shapes (spear, lance) and standing ones (wall,
wave, cyclone) are shifted forward or down so they start at the staff and stand on the ground when
fired from a point about 1 unit above the hero's feet (the hero's FirePoint / FirePointSkill).
"""

import json
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
OUT = ROOT / "assets" / "templates" / "projectiles"
ART = "art/projectiles/"


def art(name: str, svg: str, position=(0, 0), pivot=None, order: int = 0) -> dict:
    sprite = ART + svg if pivot is None else {"art": ART + svg, "pivot": list(pivot)}
    node = {"name": name}
    if position != (0, 0):
        node["position"] = list(position)
    node["components"] = [{"type": "SpriteRenderer", "sprite": sprite, "sortingLayer": "Effects",
                           "orderInLayer": order}]
    return node


def circle(radius: float, offset=(0, 0)) -> dict:
    c = {"type": "CircleCollider", "isTrigger": True, "radius": radius}
    if offset != (0, 0):
        c["offset"] = list(offset)
    return c


def box(size, offset=(0, 0)) -> dict:
    c = {"type": "BoxCollider", "isTrigger": True, "size": list(size)}
    if offset != (0, 0):
        c["offset"] = list(offset)
    return c


# name, weapon (field), speed, damage, TTL, ultimate, gravity, StopBullet, collider, children, controller
ATTACKS = [
    ("VenomBolt", "Weapon.bullet", 8, 1, 0.8, False, 0, False, circle(0.19, (0.19, 0)),
     [art("Art", "venom_bolt.svg")], "projectile_wobble"),
    ("AcidOrb", "Weapon1.bullet1", 6, 2, 1.2, False, 1, False, circle(0.27),
     [art("Art", "acid_orb.svg")], "projectile_spin"),
    ("VenomThorn", "Weapon2.bullet", 8, 1, 0.7, False, 0, False, box((0.75, 0.22)),
     [art("Art", "venom_needle.svg")], None),
    ("IceShard", "IceWeapon.bullet", 9, 1, 0.7, False, 0, False, box((0.7, 0.32)),
     [art("Art", "ice_shard.svg")], None),
    ("FrostSpear", "IceWeapon1.bullet1", 10, 2, 1.0, True, 0, False, box((1.3, 0.3), (0.6, 0)),
     [art("Art", "frost_spear.svg", (0.55, 0))], None),
    ("IceWall", "IceWeapon2.bullet", 4, 1, 3.0, True, 0, True, box((0.7, 1.8), (0.45, -0.1)),
     [art("Art", "ice_wall.svg", (0.45, -1.0), (0.5, 0))], "ice_wall_rise"),
    ("Gust", "WindWeapon.bullet", 10, 1, 0.5, False, 0, False, box((0.62, 0.8), (0.1, 0)),
     [art("Art", "gust.svg")], "projectile_pulse"),
    ("Cyclone", "WindWeapon1.bullet1", 3, 1, 2.0, True, 0, False, box((0.7, 1.1), (0.2, -0.35)),
     [art("Funnel", "cyclone.svg", (0.2, -0.35)), art("Swirl", "cyclone_swirl.svg", (0.2, -0.35), order=1)],
     "cyclone"),
    ("AirBlade", "WindWeapon2.bullet", 14, 2, 0.6, False, 0, False, box((0.35, 0.85)),
     [art("Art", "air_blade.svg")], "projectile_pulse"),
    ("Fireball", "FireWeapon.bullet", 7, 2, 0.7, False, 0, False, circle(0.25, (0.21, 0)),
     [art("Art", "fireball.svg")], "projectile_flicker"),
    ("Meteor", "FireWeapon1.bullet1", 6, 3, 1.5, False, 1.5, False, circle(0.32),
     [art("Flame", "meteor_flame.svg", (-0.19, 0.06)), art("Rock", "meteor.svg", order=1)], "meteor"),
    ("FlameWave", "FireWeapon2.bullet", 6, 2, 1.0, True, 0, False, box((0.65, 1.2), (0.35, -0.3)),
     [art("Art", "flame_wave.svg", (0.35, -0.9), (0.5, 0))], "projectile_flicker"),
    ("VoidBolt", "AbyssWeapon.bullet", 8, 2, 0.8, False, 0, False, circle(0.24, (0.16, 0)),
     [art("Art", "void_bolt.svg")], "projectile_pulse"),
    ("BlackHole", "AbyssWeapon1.bullet1", 3, 1, 3.0, True, 0, True, circle(0.75),
     [art("Swirl", "black_hole.svg"), art("Core", "black_hole_core.svg", order=1)], "black_hole"),
    ("AbyssLance", "AbyssWeapon2.bullet", 16, 4, 0.5, True, 0, False, box((1.7, 0.25), (0.8, 0)),
     [art("Art", "abyss_lance.svg", (0.8, 0))], None),
]


def template(row) -> dict:
    name, _, speed, damage, ttl, ultimate, gravity, stops, collider, children, controller = row
    components = [
        {"type": "RigidBody", "bodyType": "Dynamic", "gravityScale": gravity, "freezeRotation": True,
         "interpolate": True},
        collider,
        {"type": "Bullet", "speed": speed, "damage": damage, "TimeToLive": ttl, "ultimate": ultimate, "rb": "."},
    ]
    if stops:
        components.append({"type": "StopBullet"})
    if controller:
        components.append({"type": "Animator", "controller": controller})
    return {"format": 1, "root": {"name": name, "tag": "PlayerBullet", "layer": "PlayerBullet",
                                  "components": components, "children": children}}


def dump(value, indent: int = 0) -> str:
    pad = " " * indent
    inline = json.dumps(value)
    if len(inline) + indent <= 110 or not isinstance(value, (dict, list)):
        return inline
    if isinstance(value, dict):
        items = [f'{pad}  {json.dumps(k)}: {dump(v, indent + 2)}' for k, v in value.items()]
        return "{\n" + ",\n".join(items) + "\n" + pad + "}"
    items = [pad + "  " + dump(v, indent + 2) for v in value]
    return "[\n" + ",\n".join(items) + "\n" + pad + "]"


def main() -> None:
    OUT.mkdir(parents=True, exist_ok=True)
    for row in ATTACKS:
        (OUT / f"{row[0]}.json").write_text(dump(template(row)) + "\n")


if __name__ == "__main__":
    main()
