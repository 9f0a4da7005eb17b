#!/usr/bin/env python3
"""Builds the Crystal Cave's mushroom mage: its art, cutout rig, animation controller, its spore and
their templates.

    python3 tools/make_mushroom_mage.py

writes
    assets/art/enemies/mage/*.svg                  our own art (cap, stem, spore)
    assets/animations/spore_cap.json               the controller: "Idle" (bool) stands, else it walks
    assets/templates/enemies/SporeCap.json         the mage (SmMushroom3lvl, SmMushroomVision,
                                                   SmMushroom3lvlHealth, EnemyLoot)
    assets/templates/enemies/Spore.json            its spore (SmMushBullet, tag "PoisonBullet", so the
                                                   hero it meets is also slowed)

The mage's art faces right and it turns by negating Model's scale x; its muzzle sits under Model at its
mouth, and the code gives each spore the way it faces. Its root is its body's centre, 0.45 above its feet,
like the walkers', so its sensor's circle clears the floor.
"""

import math

from cutout import Part, Rig, build_clip, channels_of, controller, transition, write, ASSETS
from content_parts import health_bar, loot

ART = "art/enemies/mage/"
SVG = '<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n  <!-- {note} -->\n{body}</svg>\n'

PIECES = {
    ART + "cap.svg": (34, 20, "The mage's cap: a violet toadstool with glowing spots, facing right. Pivot at its foot.", """
  <path d="M1.5 17 Q2 4 17 1.5 Q32 4 32.5 17 Q17 20.5 1.5 17 Z" fill="#7a2f8f" stroke="#2a0d33" stroke-width="1.5"
        stroke-linejoin="round"/>
  <circle cx="10" cy="9" r="2.4" fill="#9fffc8"/><circle cx="20" cy="6" r="1.8" fill="#9fffc8"/>
  <circle cx="26" cy="12" r="2" fill="#9fffc8"/><circle cx="15" cy="14" r="1.4" fill="#9fffc8"/>
"""),
    ART + "stem.svg": (20, 22, "The mage's stem with its face, facing right. Pivot at its centre.", """
  <path d="M4 1 L16 1 Q19 12 17 21 L3 21 Q1 12 4 1 Z" fill="#efe2c4" stroke="#3b2a1a" stroke-width="1.4"
        stroke-linejoin="round"/>
  <circle cx="12.5" cy="7" r="1.5" fill="#2a0d33"/><circle cx="16" cy="7.2" r="1.3" fill="#2a0d33"/>
  <path d="M12.5 11.6 Q15 13.4 17.2 11.4" fill="none" stroke="#2a0d33" stroke-width="1.1" stroke-linecap="round"/>
"""),
    ART + "spore.svg": (14, 14, "A spore: a green puff with a glowing core. Pivot at its centre.", """
  <circle cx="7" cy="7" r="5.6" fill="#6fd36a" fill-opacity="0.8" stroke="#1f4d1c" stroke-width="1"/>
  <circle cx="7" cy="7" r="2.4" fill="#d9ffb0"/>
"""),
}

MAGE = Rig([
    Part("Stem", "", (0, -0.1), ART + "stem.svg", (0.5, 0.5), order=1, flash=False),
    Part("Cap", "Stem", (0, 0.3), ART + "cap.svg", (0.5, 0.1), order=2, flash=False),
], "Characters", prefix="Model")


def sway(t: float) -> dict:
    s = math.sin(t * 2 * math.pi / 0.5)
    return {"Stem": 6 * s, "Stem.y": 0.04 * abs(s), "Cap": -4 * s}


CLIPS = {
    "Idle": {"length": 2.0, "loop": True, "keys": [(0, {}), (1.0, {"Cap.y": -0.04, "Cap.sy": 1.06}), (2.0, {})]},
    "Walk": {"length": 0.5, "loop": True, "keys": [(0.5 * i / 4, sway(0.5 * i / 4)) for i in range(5)]},
}


def main() -> None:
    for relative, (w, h, note, body) in PIECES.items():
        out = ASSETS / relative
        out.parent.mkdir(parents=True, exist_ok=True)
        out.write_text(SVG.format(w=w, h=h, note=note, body=body.lstrip("\n")))
    channels = channels_of(CLIPS)
    clips = [build_clip(MAGE, name, c["length"], c["loop"], c["keys"], channels) for name, c in CLIPS.items()]
    write("animations/spore_cap.json",
          controller(clips, [("Idle", "bool")], ["Idle", "Walk"], "Idle",
                     [transition("Idle", "Walk", "!Idle"), transition("Walk", "Idle", "Idle")]))
    write("templates/enemies/Spore.json", {"format": 1, "root": {
        "name": "Spore", "tag": "PoisonBullet", "layer": "EnemyBullet",
        "components": [
            {"type": "RigidBody", "bodyType": "Dynamic", "gravityScale": 0, "freezeRotation": True,
             "interpolate": True},
            {"type": "CircleCollider", "isTrigger": True, "radius": 0.18},
            {"type": "SmMushBullet", "speed": 3, "poisonDamage": 1, "TimeToLive": 2, "rb": "."},
        ],
        "children": [{"name": "Art", "components": [
            {"type": "SpriteRenderer", "sprite": ART + "spore.svg", "sortingLayer": "Effects", "orderInLayer": 2}]}],
    }})
    chance, rows = 60, [("pickups/BronzeCoinDrop", 70), ("pickups/SilverCoinDrop", 20), ("pickups/GoldCoinDrop", 10)]
    write("templates/enemies/SporeCap.json", {"format": 1, "root": {
        "name": "SporeCap", "tag": "Enemy", "layer": "Enemy",
        "components": [
            {"type": "RigidBody", "bodyType": "Dynamic", "mass": 2, "gravityScale": 1, "freezeRotation": True,
             "interpolate": True},
            {"type": "BoxCollider", "size": [0.8, 0.9], "friction": 0},
            {"type": "Animator", "controller": "spore_cap"},
            {"type": "SmMushroom3lvl", "animator": ".", "Model": "Model", "firePoint": "Model/firePoint",
             "bullet": "enemies/Spore", "walkDistance": 3, "patrolSpeed": 1, "timeToWait": 3, "timeRate": 1},
            {"type": "SmMushroomVision", "circleRadius": 0.4, "maxDistance": 7, "layerMask": ["Player", "Ground"]},
            {"type": "SmMushroom3lvlHealth", "ENEMY": ".", "totalHealth": 3, "healthSlider": "HealthBar",
             "_hiddenSlider": "HealthBar"},
            loot(chance, rows),
        ],
        "children": [
            {"name": "Model", "children": MAGE.nodes() + [{"name": "firePoint", "position": [0.45, 0.05]}]},
            health_bar(0.95),
        ],
    }})


if __name__ == "__main__":
    main()
