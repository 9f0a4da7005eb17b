#!/usr/bin/env python3
"""Writes the on-screen touch buttons into the shared level parts.

- assets/templates/ui/AllCanvas.json: "/AllCanvas/MobileCanvas/Touch" (the movement buttons in the
  bottom-left corner, jump and the equipped staff's three attacks in the bottom-right one, each
  attack with its cooldown overlay) and the MobileAbilities component on "/AllCanvas", whose
  cooldowns are those of the keyboard's Abilities beside it.
- assets/templates/hero/Ellor.json: the touch mover (MobileController, the keyboard's values), the
  mover switch (ActiveMover), each staff's attack buttons in its StaffController objects and each
  skill's button beside its icon in PlayerController's skill lists.

Run again after editing either template by hand: it replaces only what it writes and keeps the rest.

Sizes are canvas units at the 1920 x 1080 reference. A screen canvas scales by the square root of the
two side ratios, so one unit is 1440 / (sqrt(aspect) * 1080) of the screen's height: a button of 168
units is 15.6 % of the height at 4:3, 13.5 % at 16:9 and 12.4 % at 21:9, never under 12 %.
"""
import json
import pathlib

ROOT = pathlib.Path(__file__).resolve().parent.parent
CANVAS = ROOT / "assets" / "templates" / "ui" / "AllCanvas.json"
HERO = ROOT / "assets" / "templates" / "hero" / "Ellor.json"

TOUCH = "/AllCanvas/MobileCanvas/Touch"
HERO_PATH = "/Ellor"

BUTTON = 168  # every button; jump a little larger
JUMP = 188
MARGIN = 40
GAP = 22

PANEL = "#2A1D148C"  # the menus' dark wood, semi-transparent
EDGE = "#D9B25FB0"   # gold edge
COOLDOWN = "#120E24B4"
GLYPH = "#FFFFFFD0"  # the icons let a little of the scene through too

# Staff (as the canvas and the weapon components name it), MobileAbilities prefix, weapon prefix.
STAFFS = [
    ("Poison", "", ""),
    ("Ice", "I", "Ice"),
    ("Wind", "W", "Wind"),
    ("Fire", "F", "Fire"),
    ("Abyss", "A", "Abyss"),
]
STAFF_TYPE = {"Poison": 0, "Ice": 1, "Wind": 2, "Fire": 3, "Abyss": 4}
# Attack button, MobileAbilities slot letter, weapon suffix, art letter.
ATTACKS = [("Basic", "K", "", "k"), ("SkillJ", "J", "2", "j"), ("SkillL", "L", "1", "l")]
SKILL_LISTS = {"J": "skill_J", "L": "skill_L"}
SKILL_PREFIX = {"Poison": "P", "Ice": "I", "Wind": "W", "Fire": "F", "Abyss": "A"}


def rect(anchor, x, y, size):
    return {
        "type": "RectTransform",
        "anchorMin": anchor,
        "anchorMax": anchor,
        "pivot": [0.5, 0.5],
        "anchoredPosition": [x, y],
        "sizeDelta": [size, size],
    }


def fill_parent(inset):
    return {
        "type": "RectTransform",
        "anchorMin": [0, 0],
        "anchorMax": [1, 1],
        "pivot": [0.5, 0.5],
        "anchoredPosition": [0, 0],
        "sizeDelta": [-inset, -inset],
    }


def call(path, type_, operation):
    return {"target": {"path": path, "type": type_}, "operation": operation}


def panel(size):
    return {
        "type": "Image",
        "imageType": "Rounded",
        "color": PANEL,
        "cornerRadius": size * 0.22,
        "borderWidth": 3,
        "borderColor": EDGE,
    }


def icon(sprite, inset):
    return {
        "name": "Icon",
        "components": [fill_parent(inset), {"type": "Image", "sprite": sprite, "color": GLYPH,
                                            "preserveAspect": True, "raycastTarget": False}],
    }


def move_button(name, anchor, x, y, glyph, down, up=None, size=BUTTON):
    handler = {"type": "PointerEvents", "onPointerDown": [call(HERO_PATH, "MobileController", down)],
               "onPointerUp": [call(HERO_PATH, "MobileController", up)] if up else []}
    return {
        "name": name,
        "components": [rect(anchor, x, y, size), panel(size), handler],
        "children": [icon(f"art/ui/touch_{glyph}.svg", size * 0.3)],
    }


def attack_button(staff, prefix, weapon_prefix, attack, x, y):
    name, slot, suffix, letter = attack
    weapon = f"{weapon_prefix}Weapon{suffix}" if weapon_prefix else f"Weapon{suffix}"
    press = {"type": "PressButton", "OnPressed": [call(HERO_PATH, weapon, "ShootButtonDown"),
                                                  call("/AllCanvas", "MobileAbilities", prefix + slot)]}
    return {
        "name": name,
        "active": name == "Basic",  # the skills show once their scroll is picked up
        "components": [rect([1, 0], x, y, BUTTON), panel(BUTTON), press],
        "children": [
            icon(f"art/ui/ability_{staff.lower()}_{letter}.svg", 30),
            {"name": "Cooldown", "components": [fill_parent(8), {
                "type": "Image", "imageType": "Filled", "fillMethod": "Radial360", "fillOrigin": 2,
                "fillAmount": 0, "color": COOLDOWN, "raycastTarget": False}]},
        ],
    }


def touch_layout():
    # Bottom-left: left and right side by side, down above between them.
    left_x = MARGIN + BUTTON / 2
    right_x = left_x + BUTTON + GAP
    low_y = MARGIN + BUTTON / 2
    high_y = low_y + BUTTON + GAP
    children = [
        move_button("LeftButton", [0, 0], left_x, low_y, "left", "OnLeftButtonDown", "OnLeftButtonUp"),
        move_button("RightButton", [0, 0], right_x, low_y, "right", "OnRightButtonDown", "OnRightButtonUp"),
        move_button("DownButton", [0, 0], (left_x + right_x) / 2, high_y, "down", "OnButtonDown"),
    ]
    # Bottom-right: jump in the corner, the basic attack beside it, the two skills above them.
    jump_x = -(MARGIN + JUMP / 2)
    jump_y = MARGIN + JUMP / 2
    basic_x = jump_x - JUMP / 2 - GAP - BUTTON / 2
    above_y = MARGIN + JUMP + GAP + BUTTON / 2
    children.append(move_button("JumpButton", [1, 0], jump_x, jump_y, "jump", "OnJumpButtonDown", size=JUMP))
    places = {"Basic": (basic_x, MARGIN + BUTTON / 2), "SkillJ": (basic_x, above_y), "SkillL": (jump_x, above_y)}
    for staff, prefix, weapon_prefix in STAFFS:
        cluster = {
            "name": f"Attack_{staff}",
            "active": staff == "Poison",
            "components": [fill_parent(0)],
            "children": [attack_button(staff, prefix, weapon_prefix, a, *places[a[0]]) for a in ATTACKS],
        }
        children.append(cluster)
    return {"name": "Touch", "active": False, "components": [fill_parent(0)], "children": children}


def mobile_abilities(keyboard):
    """MobileAbilities with the keyboard's cooldowns and the attack buttons' overlays."""
    out = {"type": "MobileAbilities"}
    for staff, prefix, _ in STAFFS:
        group = prefix.lower()
        for slot, number in (("J", 1), ("K", 2), ("L", 3)):
            name = next(a[0] for a in ATTACKS if a[1] == slot)
            out[f"{group}abilityImage{number}"] = f"MobileCanvas/Touch/Attack_{staff}/{name}/Cooldown"
            out[f"{group}cooldown{number}"] = keyboard[f"{group}cooldown{number}"]
    return out


def child(node, name):
    return next(c for c in node["children"] if c["name"] == name)


def write_canvas():
    data = json.loads(CANVAS.read_text())
    root = data["root"]
    mobile = child(root, "MobileCanvas")
    mobile["children"] = [c for c in mobile["children"] if c["name"] != "Touch"] + [touch_layout()]
    keyboard = next(c for c in root["components"] if c["type"] == "Abilities")
    root["components"] = [c for c in root["components"] if c["type"] != "MobileAbilities"]
    at = root["components"].index(keyboard) + 1
    root["components"].insert(at, mobile_abilities(keyboard))
    CANVAS.write_text(json.dumps(data, indent=1, ensure_ascii=False))


def write_hero():
    data = json.loads(HERO.read_text())
    comps = data["root"]["components"]
    keyboard = next(c for c in comps if c["type"] == "KeyBoardController")
    comps[:] = [c for c in comps if c["type"] not in ("MobileController", "ActiveMover")]
    touch = {"type": "MobileController", "normalspeed": keyboard["speed"]}
    for field in ("jumpForce", "mushroomJumpForce", "extraJumpsValue", "chekRadius", "whatIsGround",
                  "groundCheck", "_platform", "jumpsound"):
        touch[field] = keyboard[field]
    mover = {"type": "ActiveMover", "touchLayout": TOUCH, "keyboardLayout": "/AllCanvas/MobileCanvas/AbilityIcons"}
    at = comps.index(keyboard) + 1
    comps[at:at] = [touch, mover]

    controller = next(c for c in comps if c["type"] == "PlayerController")
    for staff, _, _ in STAFFS:
        for slot, key in SKILL_LISTS.items():
            field = f"{SKILL_PREFIX[staff]}_{key}"
            button = f"{TOUCH}/Attack_{staff}/Skill{slot}"
            controller[field] = [p for p in controller[field] if not p.startswith(TOUCH)] + [button]
    staffs = next(c for c in comps if c["type"] == "StaffController")
    for entry in staffs["_staffObjects"]:
        staff = next(s for s, t in STAFF_TYPE.items() if t == entry["staffType"])
        entry["objects"] = [p for p in entry["objects"] if not p.startswith(TOUCH)] + [f"{TOUCH}/Attack_{staff}"]
    HERO.write_text(json.dumps(data, indent=1, ensure_ascii=False))


if __name__ == "__main__":
    write_canvas()
    write_hero()
