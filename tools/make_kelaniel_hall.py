#!/usr/bin/env python3
"""Builds the cave bat and Kelaniel's fight: art, cutout rigs, animation controllers and templates.

    python3 tools/make_kelaniel_hall.py

writes
    assets/art/enemies/bat/*.svg, assets/art/bosses/kelaniel/*.svg   our own art (and the flash copies)
    assets/animations/cave_bat.json            the bat's controller ("Walk", "Attack", "takeDamage")
    assets/animations/kelaniel.json            Kelaniel's moves, with the events her code expects
    assets/animations/kelaniel_ghost.json      her ghost: walk, "attack", "death" (fades out)
    assets/animations/kelaniel_doorway.json    the arena's exit: "disappear", "appear"
    assets/templates/enemies/CaveBat.json      the flyer (EnemyAI, FlyPfHealth, EnemyAttack)
    assets/templates/bosses/KelanielCrow.json  her summoned crow: a bat with a crow's body
    assets/templates/bosses/KelanielGhost.json the ghost: its own small Kelaniel, stopped after 10 s
    assets/templates/bosses/KelanielArena.json the whole arena, placed once in a map

The bat's art faces LEFT at positive scale (EnemyAI mirrors it when it flies right). Kelaniel's art faces
right; she turns by a half turn of her whole object, so her muzzle, spawn points, sensor and jump target
turn with her. The arena's root stands on the arena floor at its left end (where the hero comes in): the
zone there wakes her and raises the wall behind the hero; the doorway at the right end hides while
she fights, and 2 s after her fall it shows again with the finish in it.
"""

from cutout import Part, Rig, build_clip, channels_of, controller, flash_tracks, transition, write, \
    write_flash_art, ASSETS
from content_parts import health_bar, loot, sound_child, WARNING

BAT_ART = "art/enemies/bat/"
KEL_ART = "art/bosses/kelaniel/"

SVG = '<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n  <!-- {note} -->\n{body}</svg>\n'

ART = {
    # The bat, facing left: a round dark body with ears and a pale eye, wings from its shoulders.
    BAT_ART + "body.svg": (18, 16, "The cave bat's body, facing left. Pivot at its centre.", """
  <path d="M4 5 L3 1 L6.5 4 Q9 3 11.5 4 L15 1 L14 5.5 Q16.5 8.5 14.5 12 Q11 15.5 6.5 14.5 Q2 13 2.4 9 Q2.6 6.6 4 5 Z"
        fill="#3b2a52" stroke="#140c1f" stroke-width="1.2" stroke-linejoin="round"/>
  <circle cx="5.6" cy="7.6" r="1.5" fill="#e8f6ff"/><circle cx="5.2" cy="7.6" r="0.7" fill="#140c1f"/>
  <path d="M4.2 11 L5 12.6 L5.8 11" fill="#f4ecd8" stroke="#140c1f" stroke-width="0.5"/>
  <path d="M8 10 Q11 12 13.6 9.6" fill="none" stroke="#5b4780" stroke-width="1" stroke-linecap="round"/>
"""),
    BAT_ART + "wing.svg": (26, 16, "A bat wing, spread back from the shoulder (the pivot, at its left).", """
  <path d="M1 6 Q8 0.5 25 2 Q21.5 5 22.5 8 Q18 7 17 11 Q13 9 11.5 14 Q8 9.5 1 9 Z"
        fill="#4f3a6e" stroke="#140c1f" stroke-width="1.2" stroke-linejoin="round"/>
  <path d="M2 7 L24 2.6 M2 7.4 L17.4 10.4 M2 7.8 L11.8 13" fill="none" stroke="#2a1d3d" stroke-width="0.7"/>
"""),
    # The crow Kelaniel calls: black with a bone beak, facing left like the bat.
    BAT_ART + "crow_body.svg": (22, 16, "Kelaniel's crow, facing left. Pivot at its centre.", """
  <path d="M1 7 L5 5.4 Q7 2.6 10.6 3 Q14 3.4 15.4 6 L21 4.6 L18.6 9 Q17 13.6 11 14 Q6 14 5 10 L1 8.4 Z"
        fill="#1e1a2a" stroke="#07050c" stroke-width="1.1" stroke-linejoin="round"/>
  <path d="M1 7 L5 5.6 L5.2 8.6 L1 8.4 Z" fill="#d9c9a8"/>
  <circle cx="8" cy="6.4" r="1.1" fill="#ff4a3d"/>
"""),
    # Kelaniel: a tall crystal witch in a violet robe, hood and a staff crowned with a shard.
    KEL_ART + "robe.svg": (36, 52, "Kelaniel's robe, facing right. Pivot at its centre.", """
  <path d="M12 3 Q18 0.5 24 3 L27 20 Q33 38 34 50 L2 50 Q3 38 9 20 Z" fill="#4b2f7a" stroke="#1a0f2e" stroke-width="1.6"
        stroke-linejoin="round"/>
  <path d="M18 4 L18 50" stroke="#2d1b4d" stroke-width="1.2"/>
  <path d="M4 44 Q18 47 32 44 L34 50 L2 50 Z" fill="#3a2160"/>
  <path d="M10 22 Q18 26 26 22" fill="none" stroke="#9fe8ff" stroke-width="1.4" stroke-linecap="round"/>
  <path d="M15 28 L18 34 L21 28 Z" fill="#9fe8ff" stroke="#1a0f2e" stroke-width="0.8"/>
"""),
    KEL_ART + "head.svg": (22, 24, "Kelaniel's hooded head, facing right. Pivot at the neck.", """
  <path d="M3 22 Q0.5 9 8 3 Q13 0 18 4 Q22 9 20 22 Z" fill="#3a2160" stroke="#1a0f2e" stroke-width="1.4"
        stroke-linejoin="round"/>
  <path d="M8 10 Q14 8 18 11 Q18.5 18 14 20.5 Q10 21 8.6 17 Z" fill="#d8d2f0" stroke="#1a0f2e" stroke-width="1"/>
  <path d="M12.6 13.4 L16.6 13 M12.4 15.6 L15.4 16.4" stroke="#5b1f8a" stroke-width="1.1" stroke-linecap="round"/>
  <circle cx="15" cy="13.6" r="0.9" fill="#ff4ad6"/>
"""),
    KEL_ART + "staff.svg": (14, 64, "Kelaniel's staff with its shard, held upright. Pivot at her grip.", """
  <path d="M6 20 L8 20 L8.6 63 L5.4 63 Z" fill="#5b3a26" stroke="#23150c" stroke-width="1"/>
  <path d="M7 1 L12.4 10 L7 21 L1.6 10 Z" fill="#9fe8ff" stroke="#1a0f2e" stroke-width="1.2" stroke-linejoin="round"/>
  <path d="M7 3.6 L9.6 10 L7 16" fill="none" stroke="#ffffff" stroke-width="1" stroke-linecap="round"/>
"""),
    KEL_ART + "ghost.svg": (36, 60, "Kelaniel's ghost: her shape in pale mist, facing right. Pivot at its centre.", """
  <path d="M13 4 Q18 0.5 23 4 Q27 9 25.6 16 L28 30 Q33 44 34 58 Q29 54 26 58 Q22 53 18 58 Q14 53 10 58 Q7 54 2 58
           Q3 44 8 30 L10.4 16 Q9 9 13 4 Z" fill="#cfe9ff" fill-opacity="0.75" stroke="#6fa8d8" stroke-width="1.4"/>
  <path d="M14 12 L16.4 12 M20 12 L22.4 12" stroke="#2a3f66" stroke-width="1.6" stroke-linecap="round"/>
"""),
    KEL_ART + "doorway.svg": (72, 112, "The arena's exit: a crystal arch over a glowing passage. Pivot at its foot.", """
  <path d="M4 112 L4 40 Q4 4 36 4 Q68 4 68 40 L68 112 L56 112 L56 42 Q56 18 36 18 Q16 18 16 42 L16 112 Z"
        fill="#2b4a6e" stroke="#0d1a2a" stroke-width="2" stroke-linejoin="round"/>
  <path d="M16 112 L16 42 Q16 18 36 18 Q56 18 56 42 L56 112 Z" fill="#9fe8ff" fill-opacity="0.45"/>
  <path d="M10 30 L16 20 L20 32 Z M62 30 L56 20 L52 32 Z M32 6 L36 -2 L40 6 Z" fill="#9fe8ff" stroke="#0d1a2a"
        stroke-width="1.2"/>
"""),
    KEL_ART + "seal.svg": (32, 160, "The crystal seal that closes the arena behind the hero. Pivot at its centre.", """
  <path d="M3 160 L2 10 L10 1 L18 12 L24 3 L30 14 L30 160 Z" fill="#5a7fb0" stroke="#0d1a2a" stroke-width="2"
        stroke-linejoin="round"/>
  <path d="M8 150 L9 24 M16 155 L17 30 M24 150 L24 26" stroke="#9fe8ff" stroke-width="1.6" stroke-linecap="round"/>
"""),
    KEL_ART + "mist.svg": (96, 40, "The dark mist over the fallen witch, with a shard left standing. Pivot at its foot.", """
  <ellipse cx="48" cy="30" rx="46" ry="10" fill="#140c1f" fill-opacity="0.65"/>
  <path d="M44 34 L48 6 L53 34 Z" fill="#9fe8ff" stroke="#1a0f2e" stroke-width="1.4" stroke-linejoin="round"/>
"""),
}


def write_art() -> None:
    for relative, (w, h, note, body) in ART.items():
        out = ASSETS / relative
        out.parent.mkdir(parents=True, exist_ok=True)
        out.write_text(SVG.format(w=w, h=h, note=note, body=body.lstrip("\n")))


def bat_rig(body_art: str) -> Rig:
    return Rig([
        Part("WingBack", "", (0.12, 0.08), BAT_ART + "wing.svg", (0.04, 0.4), order=1, rotation=20),
        Part("Body", "", (0, 0), body_art, (0.5, 0.5), order=3),
        Part("WingFront", "", (0.1, 0.02), BAT_ART + "wing.svg", (0.04, 0.4), order=4, rotation=-10),
    ], "Characters", prefix="Model")


BAT = bat_rig(BAT_ART + "body.svg")
CROW = bat_rig(BAT_ART + "crow_body.svg")


def flap(t: float) -> dict:
    import math
    s = math.sin(t * 2 * math.pi / 0.3)
    return {"WingBack": 20 + 45 * s, "WingFront": -10 + 50 * s, "Body.y": 0.05 * s}


def sampled(function, length: float, steps: int) -> list:
    return [(length * i / steps, function(length * i / steps)) for i in range(steps + 1)]


FLYER_CLIPS = {
    "Fly": {"length": 0.3, "loop": True, "keys": sampled(flap, 0.3, 6)},
    "Attack": {"length": 0.4, "loop": False,
               "keys": [(0, {}), (0.15, {"Body.x": -0.25, "WingBack": 70, "WingFront": 60}), (0.4, {})]},
    "Hurt": {"length": 0.2, "loop": False, "flash": 0.08, "keys": [(0, {"Body.x": 0.1}), (0.2, {})]},
}
FLYER_STATES = ["Fly", "Attack", "Hurt"]
FLYER_PARAMETERS = [("Walk", "bool"), ("Attack", "trigger"), ("takeDamage", "trigger")]
FLYER_TRANSITIONS = [transition("Fly", "Attack", "Attack"), transition("Attack", "Fly", exit_time=1),
                     transition("Fly", "Hurt", "takeDamage"), transition("Attack", "Hurt", "takeDamage"),
                     transition("Hurt", "Fly", exit_time=1)]


def clips_of(rig: Rig, specs: dict, states: list) -> list:
    channels = channels_of(specs)
    return [build_clip(rig, name, specs[name]["length"], specs[name]["loop"], specs[name]["keys"], channels,
                       specs[name].get("events"), flash_tracks(rig, specs[name].get("flash")))
            for name in states]


def flyer_template(name: str, rig: Rig, health: float, loot_row, grid_reach: float = 20,
                   wakes_in_view: bool = True) -> dict:
    """A flyer. A roosting one (wakes_in_view) sleeps until it is on screen, so no chase starts out of
    the player's sight; a summoned one (Kelaniel's crow) hunts from the moment it appears."""
    chance, rows = loot_row
    return {"format": 1, "root": {
        "name": name, "tag": "Enemy", "layer": "Enemy",
        "components": [
            {"type": "RigidBody", "bodyType": "Dynamic", "mass": 1, "gravityScale": 0, "linearDrag": 1,
             "freezeRotation": True, "interpolate": True},
            {"type": "CircleCollider", "radius": 0.32, "friction": 0},
            {"type": "PathAgent", "straighten": True},
            {"type": "Animator", "controller": "cave_bat"},
            {"type": "EnemyAI", "animator": ".", "model": "Model", "activateDistance": grid_reach,
             "attackDistance": 3, "nextWaypointDistance": 1, "speed": 200, "wakesInView": wakes_in_view},
            {"type": "FlyPfHealth", "ENEMY": ".", "totalHealth": health, "healthSlider": "HealthBar",
             "_hiddenSlider": "HealthBar"},
            loot(chance, rows),
            {"type": "EnemyAttack"},
        ],
        "children": [
            {"name": "Model", "children": rig.nodes()},
            health_bar(0.6, 70),
            {"name": "Sounds", "children": [sound_child("Hurt", "enemy_hurt", 0.8, "clip", pitch=1.5)]},
        ],
    }}


# Kelaniel's rig, facing right, her root 1 above her feet (the middle of her 2-high box).
KEL = Rig([
    Part("Robe", "", (0, -0.2), KEL_ART + "robe.svg", (0.5, 0.5), order=2),
    Part("Head", "Robe", (0.04, 0.78), KEL_ART + "head.svg", (0.5, 0.05), order=3),
    Part("Staff", "Robe", (0.45, 0.1), KEL_ART + "staff.svg", (0.5, 0.62), order=4),
], "Characters", prefix="Model")

# Seconds of her clips; the code's own timings (shot 1 s after the call, dash 0.7 s) are the code's.
KEL_CLIPS = {
    "Walk": {"length": 1.6, "loop": True,
             "keys": [(0, {}), (0.4, {"Robe.y": 0.04, "Staff": -6}), (0.8, {}), (1.2, {"Robe.y": 0.04, "Staff": 6}),
                      (1.6, {})],
             "events": [{"t": 1.5, "name": "RandomStatePicker"}]},
    "Idle": {"length": 1.2, "loop": False, "keys": [(0, {}), (0.6, {"Head": 8}), (1.2, {})],
             "events": [{"t": 1.2, "name": "RandomStatePicker"}]},
    "Attack": {"length": 0.7, "loop": False,
               "keys": [(0, {}), (0.25, {"Staff": 40, "Staff.x": -0.1}), (0.4, {"Staff": -70, "Staff.x": 0.35}),
                        (0.7, {})],
               "events": [{"t": 0.7, "name": "RandomStatePicker"}]},
    "Teleport": {"length": 0.9, "loop": False,
                 "keys": [(0, {}), (0.4, {"Robe.a": 0, "Head.a": 0, "Staff.a": 0}),
                          (0.5, {"Robe.a": 0, "Head.a": 0, "Staff.a": 0}), (0.9, {})],
                 "events": [{"t": 0.45, "name": "TeleportAttack"}]},
    "Ghost": {"length": 1.0, "loop": False, "keys": [(0, {}), (0.4, {"Staff": -30, "Staff.y": 0.2}), (1.0, {})],
              "events": [{"t": 0.4, "name": "SpawnGhost"}]},
    "Crow": {"length": 1.0, "loop": False, "keys": [(0, {}), (0.4, {"Staff": 30, "Staff.y": 0.25}), (1.0, {})],
             "events": [{"t": 0.4, "name": "SpawnCrow"}]},
    "Shoot": {"length": 1.4, "loop": False,
              "keys": [(0, {}), (0.3, {"Staff": -80, "Staff.x": 0.2}), (1.1, {"Staff": -80, "Staff.x": 0.2}),
                       (1.4, {})],
              "events": [{"t": 0.3, "name": "AttackShoot"}, {"t": 1.4, "name": "RandomStatePicker"}]},
    "Jump": {"length": 0.8, "loop": False, "keys": [(0, {"Robe.y": -0.1}), (0.3, {"Robe.y": 0.1}), (0.8, {})],
             "events": [{"t": 0.05, "name": "Jump"}]},
    "Hurt": {"length": 0.2, "loop": False, "flash": 0.08, "keys": [(0, {"Head": -10}), (0.2, {})]},
    "Death": {"length": 1.2, "loop": False,
              "keys": [(0, {}), (0.6, {"Robe": -80, "Robe.y": -0.5}), (1.2, {"Robe": -90, "Robe.y": -0.55,
                                                                          "Robe.a": 0.35, "Head.a": 0.35,
                                                                          "Staff.a": 0.35})]},
}
KEL_STATES = ["Walk", "Idle", "Attack", "Teleport", "Ghost", "Crow", "Shoot", "Jump", "Hurt", "Death"]
KEL_PARAMETERS = [(n, "trigger") for n in
                  ["attack", "teleport", "idle", "ghost", "crow", "shoot", "jump", "takeDamage", "death"]]
KEL_TRANSITIONS = (
    [transition("Walk", dst, trigger) for dst, trigger in
     [("Attack", "attack"), ("Teleport", "teleport"), ("Idle", "idle"), ("Ghost", "ghost"), ("Crow", "crow"),
      ("Shoot", "shoot"), ("Jump", "jump"), ("Hurt", "takeDamage")]]
    + [transition("Idle", "Shoot", "shoot"), transition("Idle", "Jump", "jump"), transition("Idle", "Hurt", "takeDamage")]
    + [transition(src, "Walk", exit_time=1) for src in ["Idle", "Attack", "Teleport", "Ghost", "Crow", "Shoot",
                                                        "Jump", "Hurt"]]
)

GHOST = Rig([Part("Mist", "", (0, -0.1), KEL_ART + "ghost.svg", (0.5, 0.5), order=2, flash=False)],
            "Characters", prefix="Model")
GHOST_CLIPS = {
    "Walk": {"length": 1.0, "loop": True, "keys": [(0, {}), (0.5, {"Mist.y": 0.08}), (1.0, {})]},
    "Attack": {"length": 0.5, "loop": False, "keys": [(0, {}), (0.2, {"Mist.x": 0.2}), (0.5, {})]},
    "Death": {"length": 1.5, "loop": False, "keys": [(0, {}), (1.5, {"Mist.a": 0, "Mist.y": 0.5})]},
}
GHOST_TRANSITIONS = [transition("Walk", "Attack", "attack"), transition("Attack", "Walk", exit_time=1)]
GHOST_ANY = [{"to": "Death", "conditions": [{"param": "death", "op": "if"}]}]


def doorway_controller() -> dict:
    def fade(name, a0, a1, length, on_end):
        return {"name": name, "length": length, "loop": False, "tracks": [
            {"target": "Arch", "property": "color.a", "ease": "smooth",
             "keys": [{"t": 0, "v": a0}, {"t": length, "v": a1}]},
            {"target": "Arch", "property": "active", "ease": "step", "keys": [{"t": 0, "v": True},
                                                                             {"t": length, "v": on_end}]}]}
    return {"format": 1,
            "clips": [fade("Shown", 1, 1, 0.1, True), fade("Disappear", 1, 0, 0.8, False),
                      fade("Hidden", 0, 0, 0.1, False), fade("Appear", 0, 1, 0.8, True)],
            "parameters": [{"name": "disappear", "type": "trigger"}, {"name": "appear", "type": "trigger"}],
            "states": [{"name": s, "clip": s} for s in ["Shown", "Disappear", "Hidden", "Appear"]],
            "defaultState": "Shown",
            "transitions": [transition("Shown", "Disappear", "disappear"), transition("Disappear", "Hidden", exit_time=1),
                            transition("Hidden", "Appear", "appear"), transition("Disappear", "Appear", "appear"),
                            transition("Appear", "Shown", exit_time=1)]}


def fighter_parts(ground_check_y: float, jump_x: float) -> list:
    return [{"name": "GroundCheck", "position": [0, ground_check_y]},
            {"name": "FirePoint", "position": [0.7, 0.35]},
            {"name": "JumpPoint", "position": [jump_x, 0.6]}]


def ghost_template() -> dict:
    return {"format": 1, "root": {
        "name": "KelanielGhost", "tag": "Enemy", "layer": "GhostOnly",
        "components": [
            {"type": "RigidBody", "bodyType": "Dynamic", "mass": 1, "gravityScale": 1, "freezeRotation": True,
             "interpolate": True},
            {"type": "BoxCollider", "size": [0.8, 1.9], "friction": 0},
            {"type": "Animator", "controller": "kelaniel_ghost"},
            {"type": "Kelaniel", "totalHealth": 3, "speed": 2.5, "damage": 1, "timeToDamage": 2,
             "groundCheck": "GroundCheck", "chekRadius": 0.2, "whatIsGround": ["Ground", "PassPlatform"],
             "jumpPoint": "JumpPoint", "firePoint": "FirePoint", "_boxCol": "."},
            {"type": "KelanielGhost", "animator": ".", "_boxCol": ".", "kelaniel": "."},
        ],
        "children": [{"name": "Model", "children": GHOST.nodes()}] + fighter_parts(-0.95, 1.5),
    }}


def boss_bar() -> dict:
    bar = health_bar(0, 600)
    bar["name"] = "Slider"
    bar["active"] = True
    bar["components"][0:2] = [{"type": "RectTransform", "anchorMin": [0.5, 1], "anchorMax": [0.5, 1],
                               "pivot": [0.5, 1], "anchoredPosition": [0, -40], "sizeDelta": [600, 28]}]
    del bar["position"]
    return {"name": "BossBar", "active": False,
            "components": [{"type": "Canvas", "referenceResolution": [1920, 1080], "sortOrder": 5}],
            "children": [bar]}


def arena_template(width: float) -> dict:
    """The arena over [0, width] from its root on the floor; Kelaniel starts 3/4 of the way in."""
    boss_x = round(width * 0.72, 2)
    boss = {
        "name": "Kelaniel", "tag": "Enemy", "layer": "Enemy", "active": False, "position": [boss_x, 1],
        "components": [
            {"type": "RigidBody", "bodyType": "Dynamic", "mass": 3, "gravityScale": 3, "freezeRotation": True,
             "interpolate": True},
            {"type": "BoxCollider", "size": [0.9, 2], "friction": 0},
            {"type": "CircleCollider", "radius": 0.45, "offset": [0, -0.5], "friction": 0},
            {"type": "Animator", "controller": "kelaniel"},
            {"type": "Kelaniel", "totalHealth": 30, "healthSlider": "../BossBar/Slider", "slider": "../BossBar",
             "firePoint": "FirePoint", "spawnCrow": "SpawnCrow", "spawnGhost": "SpawnGhost", "damage": 1,
             "timeToDamage": 2, "bullet": "bosses/KelanielOrb", "crow": "bosses/KelanielCrow",
             "ghost": "bosses/KelanielGhost", "timeRate": 1, "MainMusic": "/LevelAudio/LevelMusic",
             "BossMusic": "/LevelAudio/BossMusic", "Win": "/LevelAudio/WinMusic", "doorAnimator": "../Doorway",
             "door": "../Finish", "jumpForce": 12, "groundCheck": "GroundCheck", "chekRadius": 0.2,
             "whatIsGround": ["Ground", "PassPlatform"], "jumpPoint": "JumpPoint", "_col": ".", "_boxCol": ".",
             "blackGradon": "Mist", "speed": 2.5, "minDistancetoPlayer": 1.5},
            loot(100, [("pickups/GoldCoinDrop", 80), ("pickups/PotionDrop", 20)]),
            # Rock close ahead of her sets off the dash over it.
            {"type": "KelanielVision", "circleRadius": 0.3, "maxDistance": 1.2, "layerMask": ["Ground"]},
        ],
        "children": [
            {"name": "Model", "children": KEL.nodes()},
            # The dark mist over her where she falls, with the shard it leaves.
            {"name": "Mist", "active": False, "position": [0, -1],
             "components": [{"type": "SpriteRenderer", "sprite": {"art": KEL_ART + "mist.svg", "pivot": [0.5, 0]},
                             "sortingLayer": "Props", "orderInLayer": 5}]},
            {"name": "SpawnCrow", "position": [0, 2.5]},
            {"name": "SpawnGhost", "position": [-1.6, 0]},
            {"name": "ShootZone", "layer": "HeroZone", "position": [4, 0.5],
             "components": [{"type": "BoxCollider", "size": [3, 3], "isTrigger": True}, {"type": "KelanielTrigger"}]},
            {"name": "Sounds", "children": [sound_child("Hurt", "enemy_hurt", 1, "clip", pitch=0.8)]},
        ] + fighter_parts(-1.0, 4),
    }
    return {"format": 1, "root": {
        "name": "KelanielArena",
        "children": [
            {"name": "Waking", "layer": "HeroZone", "position": [2.5, 2],
             "components": [{"type": "BoxCollider", "size": [1, 4], "isTrigger": True},
                            {"type": "BossTrigger", "_boss": "../Kelaniel", "_bossBackWall": "../Seal"}]},
            {"name": "Seal", "tag": "Wall", "layer": "Ground", "active": False, "position": [0.5, 2.5],
             "components": [{"type": "BoxCollider", "size": [1, 5]},
                            {"type": "SpriteRenderer", "sprite": {"art": KEL_ART + "seal.svg", "pivot": [0.5, 0.5]},
                             "sortingLayer": "Props", "orderInLayer": 2}]},
            {"name": "Doorway", "position": [width - 2, 0],
             "components": [{"type": "Animator", "controller": "kelaniel_doorway"}],
             "children": [{"name": "Arch", "components": [
                 {"type": "SpriteRenderer", "sprite": {"art": KEL_ART + "doorway.svg", "pivot": [0.5, 0]},
                  "sortingLayer": "Props", "orderInLayer": 0}]}]},
            {"template": "level/Finish", "name": "Finish", "active": False, "position": [width - 2, 0]},
            boss_bar(),
            boss,
        ],
    }}


def orb_template() -> dict:
    return {"format": 1, "root": {
        "template": "enemies/MageBolt", "name": "KelanielOrb",
        "overrides": {"SkeletRMageBullet.speed": 6}}}


def main() -> None:
    write_art()
    write_flash_art(BAT)
    write_flash_art(CROW)
    write_flash_art(KEL)
    write("animations/cave_bat.json", controller(clips_of(BAT, FLYER_CLIPS, FLYER_STATES), FLYER_PARAMETERS,
                                                  FLYER_STATES, "Fly", FLYER_TRANSITIONS))
    write("animations/kelaniel_crow.json", controller(clips_of(CROW, FLYER_CLIPS, FLYER_STATES), FLYER_PARAMETERS,
                                                       FLYER_STATES, "Fly", FLYER_TRANSITIONS))
    write("animations/kelaniel.json", controller(clips_of(KEL, KEL_CLIPS, KEL_STATES), KEL_PARAMETERS, KEL_STATES,
                                                  "Walk", KEL_TRANSITIONS,
                                                  [{"to": "Death", "conditions": [{"param": "death", "op": "if"}]}]))
    write("animations/kelaniel_ghost.json",
          controller(clips_of(GHOST, GHOST_CLIPS, ["Walk", "Attack", "Death"]),
                     [("attack", "trigger"), ("death", "trigger"), ("takeDamage", "trigger")],
                     ["Walk", "Attack", "Death"], "Walk", GHOST_TRANSITIONS, GHOST_ANY))
    write("animations/kelaniel_doorway.json", doorway_controller())
    write("templates/enemies/CaveBat.json", flyer_template("CaveBat", BAT, 2, (60, [("pickups/BronzeCoinDrop", 70),
                                                                                 ("pickups/SilverCoinDrop", 20),
                                                                                 ("pickups/GoldCoinDrop", 10)])))
    crow = flyer_template("KelanielCrow", CROW, 1, (0, [("pickups/BronzeCoinDrop", 1)]), grid_reach=30,
                          wakes_in_view=False)
    crow["root"]["components"][3]["controller"] = "kelaniel_crow"
    write("templates/bosses/KelanielCrow.json", crow)
    write("templates/bosses/KelanielGhost.json", ghost_template())
    write("templates/bosses/KelanielOrb.json", orb_template())
    write("templates/bosses/KelanielArena.json", arena_template(22))


if __name__ == "__main__":
    main()
