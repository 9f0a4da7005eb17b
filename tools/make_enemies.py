#!/usr/bin/env python3
"""Builds the Crystal Cave's ordinary enemies: their cutout rigs, animation controllers and templates.

    python3 tools/make_enemies.py

writes
    assets/templates/enemies/CrystalBeetle.json   the melee walker (Enemy, EnemyHealth, EnemyAttack)
    assets/templates/enemies/GloomToad.json       the poison shooter (EnemyRange, RangeHealth)
    assets/templates/enemies/Slumberback.json     the sleeping creature (BlueSleepHealth)
    assets/templates/enemies/PoisonBlob.json      the enemy shots (EnemyPoisonBullet, SkeletRMageBullet)
    assets/templates/enemies/MageBolt.json
    assets/animations/crystal_beetle.json         the controllers
    assets/animations/gloom_toad.json
    assets/animations/slumberback.json
    assets/art/enemies/<kind>/flash/*.svg         white copies of the parts for the hit flash

Both enemies' art faces right. The root is the body's centre, 0.45 above the feet, so the vision
sensor's circle (radius 0.4, on the root) clears the floor it walks on; the root carries the body,
the animator and the enemy's components, the child "Model" the drawn rig (the clips key only Model
and what is under it), and the child "HealthBar" the world-space bar, beside Model so turning never
mirrors it. The beetle turns by negating Model's scale x, the toad by turning Model 180 degrees about
y; the toad's "firePoint" sits under Model at its mouth so shots leave the way it faces. A hit
shows every part white for 0.08 s (each part's white copy, "Flash", switched on by the Hurt clip).
Their sounds are children of the root under "Sounds", switched on by the clips that play them.

Angles are degrees, counter-clockwise positive. Positions in poses are offsets from the rest place.

The beetle's reach: its contact damage (EnemyAttack, on the root) hears the contacts of every
collider of its body, and its chase halts with the hero 1.2 units away (centre to centre), short of
touching. So its Attack clip thrusts the child "Model/HitBox", a solid box on layer Enemy, forward
from inside the body to 1.25 units ahead of the centre, which reaches a hero standing there.
"""

import math

from cutout import Part, Rig, build_clip, channels_of, controller, flash_tracks, transition, write, \
    write_flash_art
from content_parts import health_bar, loot, sound_child

BEETLE_ART = "art/enemies/beetle/"
TOAD_ART = "art/enemies/toad/"
SLEEPER_ART = "art/enemies/sleeper/"
SHOT_ART = "art/enemies/shots/"

HALF_HEIGHT = 0.45  # root above the feet

# Loot rows (template, weight), most common first: the first row wins one extra draw value.
MELEE_LOOT = (60, [("pickups/BronzeCoinDrop", 70), ("pickups/SilverCoinDrop", 20), ("pickups/GoldCoinDrop", 10)])
RANGED_LOOT = (80, [("pickups/SilverCoinDrop", 60), ("pickups/BronzeCoinDrop", 25), ("pickups/GoldCoinDrop", 15)])

HIT_FLASH = 0.08  # seconds the parts show white after a hit


# ---------------------------------------------------------------------------------------------------
# The crystal beetle (melee walker)

HITBOX_REST_X = 0.4
HITBOX_REACH = 0.6  # added to the rest place at the thrust: front edge 0.4 + 0.6 + 0.25 = 1.25
HITBOX_SIZE = (0.5, 0.45)

BEETLE = Rig([
    Part("Body", "", (0, -0.08), BEETLE_ART + "body.svg", (0.5, 0.5), 4),
    Part("LegFar1", "Body", (0.28, -0.03), BEETLE_ART + "leg_far.svg", (0.2, 0.9), 1, rotation=-8),
    Part("LegFar2", "Body", (0.02, -0.03), BEETLE_ART + "leg_far.svg", (0.2, 0.9), 2),
    Part("LegFar3", "Body", (-0.26, -0.03), BEETLE_ART + "leg_far.svg", (0.2, 0.9), 3, rotation=8),
    Part("LegNear1", "Body", (0.34, -0.05), BEETLE_ART + "leg.svg", (0.2, 0.9), 5, rotation=-8),
    Part("LegNear2", "Body", (0.06, -0.05), BEETLE_ART + "leg.svg", (0.2, 0.9), 6),
    Part("LegNear3", "Body", (-0.22, -0.05), BEETLE_ART + "leg.svg", (0.2, 0.9), 7, rotation=8),
    Part("Shell", "Body", (-0.05, 0.05), BEETLE_ART + "shell.svg", (0.5, 0.1), 8),
    Part("Head", "Body", (0.42, 0.0), BEETLE_ART + "head.svg", (0.12, 0.4), 9),
    Part("MandibleLower", "Head", (0.3, -0.09), BEETLE_ART + "mandible.svg", (0.1, 0.5), 3, rotation=8,
         scale=(0.9, -0.9)),
    Part("MandibleUpper", "Head", (0.3, -0.05), BEETLE_ART + "mandible.svg", (0.1, 0.5), 10, rotation=-8,
         scale=(0.9, 0.9)),
    Part("HitBox", "", (HITBOX_REST_X, -0.05), flash=False, layer="Enemy",
         components=[{"type": "BoxCollider", "size": list(HITBOX_SIZE)}]),
], "Characters", prefix="Model", sounds={"AttackSound": "Sounds/Attack", "HurtSound": "Sounds/Hurt"})

TRIPOD_A = ["LegNear1", "LegFar2", "LegNear3"]
TRIPOD_B = ["LegFar1", "LegNear2", "LegFar3"]
LEG_REST = {name: BEETLE.by_name[name].rotation for name in TRIPOD_A + TRIPOD_B}


def beetle_walk(t: float) -> dict:
    """The walk (0.5 s): legs in two tripods swinging in opposition, the body bobbing each step."""
    p = 2 * math.pi * t / 0.5
    pose = {name: LEG_REST[name] + 20 * math.sin(p) for name in TRIPOD_A}
    pose.update({name: LEG_REST[name] - 20 * math.sin(p) for name in TRIPOD_B})
    pose.update({"Body.y": 0.018 * abs(math.cos(p)) - 0.009, "Body": 1.2 * math.sin(2 * p), "Head": -3 * math.sin(p),
                 "MandibleUpper": -8 + 6 * max(0.0, math.sin(2 * p)),
                 "MandibleLower": 8 - 6 * max(0.0, math.sin(2 * p))})
    return pose


def sampled(function, length: float, steps: int) -> list:
    return [(length * i / steps, function(length * i / steps)) for i in range(steps + 1)]


BEETLE_CLIPS = {
    "Idle": {"length": 1.2, "loop": True, "keys": [
        (0.0, {}),
        (0.6, {"Shell.sy": 1.03, "Shell.sx": 1.01, "Body.y": 0.008, "Head": -3, "MandibleUpper": -2,
               "MandibleLower": 2}),
        (1.2, {}),
    ]},
    "Walk": {"length": 0.5, "loop": True, "keys": sampled(beetle_walk, 0.5, 8)},
    # Wind-up, thrust (the hit box goes out with the jaws), snap, hold, back: 0.6 s.
    "Attack": {"length": 0.6, "loop": False, "keys": [
        (0.0, {}),
        (0.18, {"AttackSound.play": True, "Body.x": -0.08, "Body": 4, "Head": 14, "MandibleUpper": 30,
                "MandibleLower": -30, "Shell.sy": 1.05, "LegNear1": -20, "LegFar1": -20, "LegNear3": 16, "LegFar3": 16}),
        (0.26, {"Body.x": 0.15, "Body": -4, "Head": -8, "MandibleUpper": 24, "MandibleLower": -24,
                "Shell.sy": 0.98, "LegNear1": 14, "LegFar1": 14, "LegNear3": -10, "LegFar3": -10,
                "HitBox.x": HITBOX_REACH}),
        (0.32, {"Body.x": 0.17, "Body": -5, "Head": -10, "MandibleUpper": -22, "MandibleLower": 22,
                "LegNear1": 16, "LegFar1": 16, "LegNear3": -12, "LegFar3": -12, "HitBox.x": HITBOX_REACH}),
        (0.42, {"Body.x": 0.13, "Body": -3, "Head": -6, "MandibleUpper": -18, "MandibleLower": 18,
                "LegNear1": 10, "LegFar1": 10, "LegNear3": -8, "LegFar3": -8, "HitBox.x": HITBOX_REACH}),
        (0.6, {}),
    ]},
    "Hurt": {"length": 0.2, "loop": False, "flash": HIT_FLASH, "keys": [
        (0.0, {"HurtSound.play": True}),
        (0.06, {"HurtSound.play": True, "Body.x": -0.08, "Body": 7, "Head": 12, "MandibleUpper": 20, "MandibleLower": -20,
                "Shell.sy": 0.94, "Shell.sx": 1.04}),
        (0.2, {}),
    ]},
}

BEETLE_STATES = ["Idle", "Walk", "Attack", "Hurt"]
BEETLE_PARAMETERS = [("Walk", "bool"), ("Attack", "trigger"), ("takeDamage", "trigger")]

# "Attack" is fired on every frame while the hero is close: no transition leaves Attack on it, and
# it leads into Attack, so while Attack plays the engine drops it instead of restarting the clip.
# A finished attack returns to Walk or Idle, where the next "Attack" starts the next one, so a hero
# who stays close is attacked every 0.6 s. "takeDamage" cuts into anything; Hurt drops further hits
# while it plays (no restart), and an "Attack" latched meanwhile starts right after it.
BEETLE_TRANSITIONS = [
    transition("Idle", "Hurt", "takeDamage"), transition("Idle", "Attack", "Attack"),
    transition("Idle", "Walk", "Walk"),
    transition("Walk", "Hurt", "takeDamage"), transition("Walk", "Attack", "Attack"),
    transition("Walk", "Idle", "!Walk"),
    transition("Attack", "Hurt", "takeDamage"), transition("Attack", "Walk", "Walk", exit_time=1),
    transition("Attack", "Idle", exit_time=1),
    transition("Hurt", "Attack", "Attack", exit_time=1), transition("Hurt", "Walk", "Walk", exit_time=1),
    transition("Hurt", "Idle", exit_time=1),
]


# ---------------------------------------------------------------------------------------------------
# The gloom toad (poison shooter)

TOAD = Rig([
    Part("Body", "", (-0.1, -0.43), TOAD_ART + "body.svg", (0.5, 0.08), 3),
    Part("LegBackFar", "Body", (-0.06, 0.33), TOAD_ART + "leg_far.svg", (0.4, 0.75), 1),
    Part("ArmFar", "Body", (0.24, 0.31), TOAD_ART + "arm_far.svg", (0.35, 0.85), 2),
    Part("Head", "Body", (0.3, 0.42), TOAD_ART + "head.svg", (0.15, 0.3), 6, scale=(0.92, 0.92)),
    Part("Sac", "Head", (0.3, -0.06), TOAD_ART + "sac.svg", (0.5, 0.9), 4, scale=(0.8, 0.8)),
    Part("Jaw", "Head", (-0.02, -0.06), TOAD_ART + "jaw.svg", (0.07, 0.39), 5),
    Part("LegBack", "Body", (-0.2, 0.31), TOAD_ART + "leg.svg", (0.4, 0.75), 7),
    Part("Arm", "Body", (0.3, 0.3), TOAD_ART + "arm.svg", (0.35, 0.85), 8),
], "Characters", prefix="Model", sounds={"HurtSound": "Sounds/Hurt"})

# The muzzle: under Model (so the 180-degree turn carries it) at the tip of the mouth, level, so shots
# fly straight along the toad's facing.
FIRE_POINT = (0.82, -0.04)

SHOT_RELEASE = 0.8  # the code releases the shot this long after "Shoot"


def toad_walk(t: float) -> dict:
    """The waddle (0.6 s): hind legs and arms stepping in turn, the body rocking on its belly."""
    p = 2 * math.pi * t / 0.6
    return {"LegBack": 14 * math.sin(p), "LegBackFar": -14 * math.sin(p), "Arm": -16 * math.sin(p),
            "ArmFar": 16 * math.sin(p), "Body": 3 * math.sin(p), "Body.y": 0.025 * abs(math.sin(p)),
            "Head": -2 * math.sin(p), "Sac.sx": 0.8, "Sac.sy": 0.8}


TOAD_CLIPS = {
    # The throat pulses as the toad breathes.
    "Idle": {"length": 1.2, "loop": True, "keys": [
        (0.0, {"Sac.sx": 0.8, "Sac.sy": 0.8}),
        (0.6, {"Sac.sx": 0.96, "Sac.sy": 0.98, "Body.sy": 1.025, "Body.sx": 1.01, "Head": 2}),
        (1.2, {"Sac.sx": 0.8, "Sac.sy": 0.8}),
    ]},
    "Walk": {"length": 0.6, "loop": True, "keys": sampled(toad_walk, 0.6, 8)},
    # The sac swells with poison and the head rears back; at the release the head snaps forward with
    # the jaw wide open and the sac empty; then back to the stance.
    "Shoot": {"length": 1.0, "loop": False, "events": [{"t": 0, "name": "UpdateTarget"}], "keys": [
        (0.0, {"Sac.sx": 0.8, "Sac.sy": 0.8}),
        (0.2, {"Sac.sx": 1.05, "Sac.sy": 1.05, "Head": 10, "Body": -3}),
        (0.55, {"Sac.sx": 1.24, "Sac.sy": 1.26, "Head": 20, "Head.x": -0.04, "Body": -6, "Body.sy": 1.05, "Arm": -8,
                "ArmFar": -8}),
        (0.72, {"Sac.sx": 1.3, "Sac.sy": 1.32, "Head": 24, "Head.x": -0.05, "Jaw": -6, "Body": -7,
                "Body.sy": 1.06, "Arm": -10, "ArmFar": -10}),
        (SHOT_RELEASE, {"Sac.sx": 0.66, "Sac.sy": 0.66, "Head": -2, "Head.x": 0.06, "Jaw": -36, "Body": 6,
                        "Body.x": 0.04, "Body.sy": 0.96, "Arm": -6, "ArmFar": -4}),
        (0.88, {"Sac.sx": 0.7, "Sac.sy": 0.7, "Head": -1, "Head.x": 0.05, "Jaw": -28, "Body": 4, "Body.x": 0.03,
                "Arm": -4, "ArmFar": -3}),
        (1.0, {"Sac.sx": 0.8, "Sac.sy": 0.8}),
    ]},
    "Hurt": {"length": 0.2, "loop": False, "flash": HIT_FLASH, "keys": [
        (0.0, {"HurtSound.play": True, "Sac.sx": 0.8, "Sac.sy": 0.8}),
        (0.06, {"HurtSound.play": True, "Sac.sx": 0.9, "Sac.sy": 0.7, "Body": -7, "Body.x": -0.05, "Head": 14, "Jaw": -16,
                "Body.sy": 0.94, "Body.sx": 1.04}),
        (0.2, {"Sac.sx": 0.8, "Sac.sy": 0.8}),
    ]},
}

TOAD_STATES = ["Idle", "Walk", "Shoot", "Hurt"]
TOAD_PARAMETERS = [("Walk", "bool"), ("Shoot", "trigger"), ("takeDamage", "trigger")]

# "Shoot" comes once per shot (every timeRate seconds) and is answered at once, from any state: the
# code releases the shot 0.8 s after it, so the clip must start then to show the release in time.
# A hit cuts into anything, a shot included (the shot still leaves on time); "Walk" is false all
# through a chase, so Idle is the aiming stance between shots.
TOAD_TRANSITIONS = [
    transition("Idle", "Shoot", "Shoot"), transition("Idle", "Hurt", "takeDamage"),
    transition("Idle", "Walk", "Walk"),
    transition("Walk", "Shoot", "Shoot"), transition("Walk", "Hurt", "takeDamage"),
    transition("Walk", "Idle", "!Walk"),
    transition("Shoot", "Hurt", "takeDamage"), transition("Shoot", "Walk", "Walk", exit_time=1),
    transition("Shoot", "Idle", exit_time=1),
    transition("Hurt", "Shoot", "Shoot"), transition("Hurt", "Walk", "Walk", exit_time=1),
    transition("Hurt", "Idle", exit_time=1),
]


# ---------------------------------------------------------------------------------------------------
# The slumberback (the sleeping creature)

SLEEPER_HALF_HEIGHT = 1.0  # root above the floor: the middle of its body and of its blocking box

SLEEPER = Rig([
    Part("Tail", "", (-1.42, -0.62), SLEEPER_ART + "tail.svg", (0.9, 0.2), 1),
    Part("Body", "", (0, -1.0), SLEEPER_ART + "body.svg", (0.5, 0.0), 2),
    Part("Head", "", (0.98, -0.6), SLEEPER_ART + "head.svg", (0.15, 0.4), 4),
    Part("Ear", "Head", (0.3, 0.5), SLEEPER_ART + "ear.svg", (0.5, 0.1), 3, rotation=-12),
    Part("EyeOpen", "Head", (0.73, 0.08), SLEEPER_ART + "eye_open.svg", (0.5, 0.5), 5, active=False),
    Part("Paw", "", (1.3, -0.93), SLEEPER_ART + "paw.svg", (0.1, 0.2), 6),
    Part("Z1", "", (1.55, -0.05), SLEEPER_ART + "zzz.svg", (0.5, 0.5), 7, flash=False, alpha=0, scale=(0.5, 0.5)),
    Part("Z2", "", (1.55, -0.05), SLEEPER_ART + "zzz.svg", (0.5, 0.5), 7, flash=False, alpha=0, scale=(0.5, 0.5)),
], "Characters", prefix="Model", sounds={"Snore": "Sounds/Snore"})


def z_flight(name: str, start: float, length: float = 1.4) -> list:
    """A snore "Z" rising from the head and fading, from `start` (seconds into the 2.4 s breath),
    wrapping round the loop's end."""
    def at(u: float) -> dict:
        u = max(0.0, min(1.0, u))
        return {f"{name}.x": 0.45 * u + 0.08 * math.sin(3 * math.pi * u), f"{name}.y": 0.95 * u,
                f"{name}.sx": 0.5 + 0.6 * u, f"{name}.sy": 0.5 + 0.6 * u,
                f"{name}.a": min(1.0, 4 * u, 3 * (1 - u))}
    keys = []
    for i in range(13):
        t = 2.4 * i / 12
        keys.append((t, at(((t - start) % 2.4) / length)))
    return keys


def sleep_keys() -> list:
    """The breath (2.4 s): in slowly, out slower, the Zs floating up in turn, the snore sounding on
    each breath (off just before the loop comes round, so it starts again)."""
    z1, z2 = z_flight("Z1", 0.2), z_flight("Z2", 1.4)  # starts on keys, so the jump back is unseen
    keys = []
    for (t, a), (_, b) in zip(z1, z2):
        inhale = (t / 1.1) if t < 1.1 else 1 - (t - 1.1) / 1.3
        inhale = inhale * inhale * (3 - 2 * inhale)
        pose = {**a, **b, "Body.sy": 1 + 0.045 * inhale, "Body.sx": 1 + 0.012 * inhale, "Head.y": 0.03 * inhale,
                "Head": 1.5 * inhale, "Ear": -12 - 5 * inhale, "Tail": 4 * inhale, "Snore.play": 0.05 <= t < 2.3}
        keys.append((t, pose))
    return keys


SLEEPER_CLIPS = {
    "Sleep": {"length": 2.4, "loop": True, "keys": sleep_keys()},
    # Hit: a shiver, the ear flicks, the snout lifts and one eye opens for a moment; then back to sleep.
    "Twitch": {"length": 0.7, "loop": False, "flash": HIT_FLASH, "keys": [
        (0.0, {}),
        (0.06, {"Body": 1.5, "Ear": -38, "Head": 6, "Head.y": 0.06, "Tail": 12, "Paw": 6}),
        (0.12, {"Body": -1.5, "Ear": 2, "Head": 9, "Head.y": 0.1, "EyeOpen.on": True, "Tail": -6, "Paw": 3}),
        (0.2, {"Body": 1, "Ear": -30, "Head": 8, "Head.y": 0.09, "EyeOpen.on": True, "Tail": 6}),
        (0.28, {"Body": -0.5, "Ear": -14, "Head": 6, "Head.y": 0.07, "EyeOpen.on": True}),
        (0.45, {"Ear": -12, "Head": 3, "Head.y": 0.03, "EyeOpen.on": False}),
        (0.7, {"Ear": -12}),
    ]},
}
SLEEPER_STATES = ["Sleep", "Twitch"]
SLEEPER_PARAMETERS = [("takeDamage", "trigger")]
# One hit twitches it; hits during a twitch do not restart it (they lead into Twitch and nothing
# leaves Twitch on them).
SLEEPER_TRANSITIONS = [transition("Sleep", "Twitch", "takeDamage"), transition("Twitch", "Sleep", exit_time=1)]


# ---------------------------------------------------------------------------------------------------
# Enemy shots: a trigger circle on a dynamic body without gravity, tag "BulletEnemy" (the hero's
# shots stop on it), layer EnemyBullet; the art faces right, as the muzzle's turn expects.

SHOTS = [
    # name, component, fields, art, collider radius, animation, sound
    ("PoisonBlob", "EnemyPoisonBullet", {"speed": 5, "poisonDamage": 1, "TimeToLive": 4}, "poison_blob.svg", 0.24,
     "projectile_wobble", "poison_shot"),
    ("MageBolt", "SkeletRMageBullet", {"speed": 5, "damage": 1, "TimeToLive": 4}, "mage_bolt.svg", 0.2,
     "projectile_pulse", "enemy_bolt"),
]


def shot_template(row) -> dict:
    name, component, fields, art, radius, animation, clip = row
    return {"format": 1, "root": {
        "name": name, "tag": "BulletEnemy", "layer": "EnemyBullet",
        "components": [
            {"type": "RigidBody", "bodyType": "Dynamic", "gravityScale": 0, "freezeRotation": True,
             "interpolate": True},
            {"type": "CircleCollider", "isTrigger": True, "radius": radius, "offset": [0.06, 0]},
            {"type": component, **fields, "rb": "."},
            {"type": "Animator", "controller": animation},
        ],
        "children": [
            {"name": "Art", "components": [{"type": "SpriteRenderer", "sprite": SHOT_ART + art,
                                            "sortingLayer": "Effects", "orderInLayer": 2}]},
            sound_child("Sound", clip, 0.8, "spawn"),
        ],
    }}


def clips_of(rig: Rig, specs: dict, states: list) -> list:
    channels = channels_of(specs)
    return [build_clip(rig, name, specs[name]["length"], specs[name]["loop"], specs[name]["keys"], channels,
                       specs[name].get("events"), flash_tracks(rig, specs[name].get("flash")))
            for name in states]


def body(width: float, offset_x: float = 0) -> list:
    """The walker's dynamic body: rotation frozen, frictionless (gravity keeps it on the floor and
    floor friction would slow its steps), its box centred on the root."""
    return [
        {"type": "RigidBody", "bodyType": "Dynamic", "mass": 2, "gravityScale": 1, "freezeRotation": True,
         "interpolate": True},
        {"type": "BoxCollider", "size": [width, 2 * HALF_HEIGHT], "offset": [offset_x, 0], "friction": 0},
    ]


def vision(kind: str, length: float) -> dict:
    # Ground on the mask, so walls hide the hero; the enemy's own layer off it.
    return {"type": kind, "circleRadius": 0.4, "maxDistance": length, "layerMask": ["Player", "Ground"]}


def bar_fields() -> dict:
    return {"healthSlider": "HealthBar", "_hiddenSlider": "HealthBar"}


def beetle_template() -> dict:
    chance, rows = MELEE_LOOT
    return {"format": 1, "root": {
        "name": "CrystalBeetle", "tag": "Enemy", "layer": "Enemy",
        "components": body(1.2, 0.05) + [
            {"type": "Animator", "controller": "crystal_beetle"},
            {"type": "Enemy", "animator": ".", "model": "Model", "walkDistance": 5, "patrolSpeed": 1,
             "chasingSpeed": 3.2, "timeToWait": 3, "minDinstanceToAttack": 2.5, "minDistancetoPlayer": 1.2},
            vision("EnemyVision", 7),
            {"type": "EnemyHealth", "ENEMY": ".", "totalHealth": 3, "explosionColor": "Explosion1",
             "explosion_vector_y": 0, **bar_fields()},
            loot(chance, rows),
            {"type": "EnemyAttack"},
        ],
        "children": [
            {"name": "Model", "children": BEETLE.nodes()},
            health_bar(0.95),
            {"name": "Sounds", "children": [sound_child("Attack", "enemy_attack", 0.8, "clip"),
                                            sound_child("Hurt", "enemy_hurt", 0.9, "clip")]},
        ],
    }}


def toad_template() -> dict:
    chance, rows = RANGED_LOOT
    model = {"name": "Model", "children": TOAD.nodes() + [
        {"name": "firePoint", "position": [FIRE_POINT[0], FIRE_POINT[1]]}]}
    return {"format": 1, "root": {
        "name": "GloomToad", "tag": "Enemy", "layer": "Enemy",
        "components": body(1.1) + [
            {"type": "Animator", "controller": "gloom_toad"},
            {"type": "EnemyRange", "animator": ".", "Model": "Model", "firePoint": "Model/firePoint",
             "bullet": "enemies/PoisonBlob", "walkDistance": 4, "patrolSpeed": 1, "timeToWait": 3, "timeRate": 1.5},
            vision("RangeEnemyVision", 9),
            {"type": "RangeHealth", "ENEMY": ".", "totalHealth": 6, **bar_fields()},
            loot(chance, rows),
        ],
        "children": [
            model,
            health_bar(0.9),
            # The beetle's squeak played lower: a croak.
            {"name": "Sounds", "children": [sound_child("Hurt", "enemy_hurt", 0.9, "clip", pitch=0.7)]},
        ],
    }}


def sleeper_template() -> dict:
    return {"format": 1, "root": {
        "name": "Slumberback", "tag": "Enemy", "layer": "Enemy",
        "components": [
            {"type": "BoxCollider", "size": [3.1, 2 * SLEEPER_HALF_HEIGHT]},
            {"type": "Animator", "controller": "slumberback"},
            {"type": "BlueSleepHealth", "BIG": ".", "totalHealth": 12, **bar_fields()},
        ],
        "children": [
            {"name": "Model", "children": SLEEPER.nodes()},
            health_bar(1.35, 160),
            {"name": "Sounds", "children": [sound_child("Snore", "snore", 0.45, "clip")]},
        ],
    }}


def main() -> None:
    write_flash_art(BEETLE)
    write("animations/crystal_beetle.json", controller(
        clips_of(BEETLE, BEETLE_CLIPS, BEETLE_STATES), BEETLE_PARAMETERS, BEETLE_STATES, "Idle",
        BEETLE_TRANSITIONS))
    write("templates/enemies/CrystalBeetle.json", beetle_template())
    write_flash_art(TOAD)
    write("animations/gloom_toad.json", controller(
        clips_of(TOAD, TOAD_CLIPS, TOAD_STATES), TOAD_PARAMETERS, TOAD_STATES, "Idle", TOAD_TRANSITIONS))
    write("templates/enemies/GloomToad.json", toad_template())
    write_flash_art(SLEEPER)
    write("animations/slumberback.json", controller(
        clips_of(SLEEPER, SLEEPER_CLIPS, SLEEPER_STATES), SLEEPER_PARAMETERS, SLEEPER_STATES, "Sleep",
        SLEEPER_TRANSITIONS))
    write("templates/enemies/Slumberback.json", sleeper_template())
    for row in SHOTS:
        write(f"templates/enemies/{row[0]}.json", shot_template(row))


if __name__ == "__main__":
    main()
