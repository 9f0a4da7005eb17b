#!/usr/bin/env python3
"""Builds the grotto dwelling a level's hero can go into: its door in the rock outside, the room
inside, the on-screen buttons that lead in and out, and the fade that covers the move.

    python3 tools/make_grotto_house.py

writes
    assets/templates/world/GrottoHouse.json   the dwelling's front: a door in a rock mound with a lantern,
                                              the entrance zone (EnterDoor) and the doorstep the hero
                                              comes back out to
    assets/templates/world/GrottoRoom.json    the room inside: its art, closed floor, walls and ceiling,
                                              the exit zone (EnterDoor, isExit) by its door, the doormat
                                              the hero arrives on, a chest and gold
    assets/templates/ui/HouseButtons.json     the enter and exit buttons (EnterHouse on each) on their panel
    assets/templates/ui/HouseFade.json        the full-screen black overlay, fading in and out as it shows
    assets/animations/house_button.json, house_fade.json
    assets/art/world/grotto_house.svg, grotto_room.svg

A level places the front and the room in its map (the room out of every view of the level, so an area
of its own) and the buttons and the fade under "/AllCanvas" in its scene, where it also names the
arrival points and the two camera sets (outside: the follow camera and the cave backdrop; inside: a
camera bounded to the room). The room is 16 units wide and 7 high inside, its floor's top at the
template's origin, from x = -8 to 8; its art runs 34 x 16 units, so a view of any shape sees rock
round the room.
"""

import random

from cutout import ASSETS, controller, transition, write
from make_world_parts import track
from ui_parts import BODY, BUTTON, node, rect, rounded, stretch, text

ART = "art/world/"

# The Crystal Cave's colours, and the dwelling's warm wood and lantern light.
ROCK, ROCK_DARK, ROCK_LIGHT, VIOLET, VIOLET_LIGHT = "#2b2250", "#1c1636", "#3c3070", "#5b3f9a", "#8a6fd0"
CYAN, CYAN_LIGHT, PINK, MOSS, MOSS_DARK = "#5fe1ff", "#d8f8ff", "#ff7ad9", "#4f8a5b", "#39664a"
OUTLINE, GOLD, LANTERN = "#120e24", "#d9b25f", "#ffe08a"
WOOD, WOOD_DARK, WOOD_LIGHT = "#6b4a2e", "#4a321f", "#8a6440"

PX = 32  # pixels per world unit

ROOM_HALF_WIDTH, ROOM_HEIGHT = 8, 7  # the inside, from the floor's top
ROOM_ART = (34, 16)  # units
ROOM_ART_BELOW = 4  # units of the art under the floor's top
INSIDE_DOOR_X = -6  # the room's door, where the hero arrives and leaves
CHEST_X = 5.5


def svg(width_px: int, height_px: int, body: str, note: str) -> str:
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width_px}" height="{height_px}" '
            f'viewBox="0 0 {width_px} {height_px}">\n  <!-- {note} -->\n{body}</svg>\n')


def arched_door(cx: float, foot: float, width: float, height: float) -> str:
    """A round-topped plank door with a ring handle, its foot's middle at (cx, foot) in pixels."""
    left, right, top = cx - width / 2, cx + width / 2, foot - height
    arch = width / 2
    leaf = (f'M{left} {foot} L{left} {top + arch} A{arch} {arch} 0 0 1 {right} {top + arch} '
            f'L{right} {foot} Z')
    planks = " ".join(f"M{cx + dx} {top + 4 if dx == 0 else top + arch * 0.35} L{cx + dx} {foot - 2}"
                      for dx in (-width / 4, 0, width / 4))
    return f'''  <path d="{leaf}" fill="{WOOD}" stroke="{OUTLINE}" stroke-width="2" stroke-linejoin="round"/>
  <path d="{planks}" stroke="{WOOD_DARK}" stroke-width="2"/>
  <path d="M{left + 3} {top + arch + 8} L{right - 3} {top + arch + 8} M{left + 3} {foot - 14} L{right - 3} {foot - 14}" stroke="{OUTLINE}" stroke-width="2.5"/>
  <circle cx="{right - 8}" cy="{foot - height * 0.45}" r="3.5" fill="none" stroke="{GOLD}" stroke-width="2"/>
  <path d="M{left + 4} {top + arch + 2} L{left + 4} {foot - 20}" stroke="{WOOD_LIGHT}" stroke-width="1.6" stroke-linecap="round"/>
'''


def lantern(cx: float, top: float, glow: float) -> str:
    """A small lantern hanging from `top` (pixels), its soft light of radius `glow` round it."""
    body_y = top + 10
    return f'''  <circle cx="{cx}" cy="{body_y + 9}" r="{glow}" fill="{LANTERN}" opacity="0.16"/>
  <circle cx="{cx}" cy="{body_y + 9}" r="{glow * 0.55}" fill="{LANTERN}" opacity="0.18"/>
  <path d="M{cx} {top} L{cx} {body_y}" stroke="{OUTLINE}" stroke-width="2"/>
  <path d="M{cx - 6} {body_y} L{cx + 6} {body_y} L{cx + 7} {body_y + 17} L{cx - 7} {body_y + 17} Z" fill="{LANTERN}" stroke="{OUTLINE}" stroke-width="2" stroke-linejoin="round"/>
  <path d="M{cx - 8} {body_y} L{cx + 8} {body_y} M{cx - 8} {body_y + 18} L{cx + 8} {body_y + 18}" stroke="{OUTLINE}" stroke-width="3" stroke-linecap="round"/>
  <path d="M{cx - 2} {body_y + 4} L{cx - 2} {body_y + 13}" stroke="#fffbe6" stroke-width="2" stroke-linecap="round"/>
'''


def crystal(x: float, y: float, size: float, colour: str, lean: float = 0) -> str:
    """A crystal growing up from (x, y), pixels."""
    tip = (x + lean, y - size * 1.6)
    return (f'  <path d="M{x - size * 0.5} {y} L{x - size * 0.45} {y - size} L{tip[0]} {tip[1]} '
            f'L{x + size * 0.45} {y - size} L{x + size * 0.5} {y} Z" fill="{colour}" stroke="{OUTLINE}" '
            f'stroke-width="1.6" stroke-linejoin="round"/>\n'
            f'  <path d="M{x - size * 0.15} {y - size * 0.2} L{x - size * 0.15} {y - size * 0.9}" stroke="{CYAN_LIGHT}" '
            f'stroke-width="1.4" stroke-linecap="round"/>\n')


def house_art() -> str:
    """The dwelling's front, 5 x 4.5 units: a rock mound with moss on top, an arched plank door in a
    stone frame, a lantern on a bracket beside it and crystals at its foot."""
    w, h = 5 * PX, int(4.5 * PX)
    foot = h - 1
    mound = (f"M2 {foot} C2 {foot - 70} 30 {foot - 126} 80 {foot - 128} C130 {foot - 126} 158 {foot - 70} "
             f"158 {foot} Z")
    shade = f"M108 {foot} C130 {foot - 40} 138 {foot - 80} 126 {foot - 108} C150 {foot - 84} 156 {foot - 50} 156 {foot} Z"
    moss = (f"M22 {foot - 96} C40 {foot - 122} 120 {foot - 124} 138 {foot - 96} C122 {foot - 108} 100 {foot - 104} "
            f"92 {foot - 112} C80 {foot - 102} 56 {foot - 112} 44 {foot - 100} C36 {foot - 104} 28 {foot - 98} 22 {foot - 96} Z")
    frame = (f"M52 {foot} L52 {foot - 58} A28 28 0 0 1 108 {foot - 58} L108 {foot} L98 {foot} L98 {foot - 56} "
             f"A18 18 0 0 0 62 {foot - 56} L62 {foot} Z")
    body = f'''  <path d="{mound}" fill="{ROCK_LIGHT}" stroke="{OUTLINE}" stroke-width="2" stroke-linejoin="round"/>
  <path d="{shade}" fill="{ROCK}"/>
  <path d="M18 {foot - 40} L34 {foot - 44} M120 {foot - 20} L140 {foot - 24} M28 {foot - 72} L40 {foot - 70}" stroke="{ROCK}" stroke-width="3" stroke-linecap="round"/>
  <path d="{moss}" fill="{MOSS}" stroke="{OUTLINE}" stroke-width="2" stroke-linejoin="round"/>
  <path d="M48 {foot - 106} C60 {foot - 116} 90 {foot - 118} 104 {foot - 110}" stroke="#7fc08a" stroke-width="2" fill="none" stroke-linecap="round"/>
{arched_door(80, foot, 36, 74)}  <path d="{frame}" fill="{VIOLET}" stroke="{OUTLINE}" stroke-width="2" stroke-linejoin="round"/>
  <path d="M56 {foot - 60} A24 24 0 0 1 78 {foot - 84}" stroke="{VIOLET_LIGHT}" stroke-width="2" fill="none" stroke-linecap="round"/>
  <path d="M76 {foot - 90} L80 {foot - 98} L84 {foot - 90} Z" fill="{CYAN}" stroke="{OUTLINE}" stroke-width="1.4" stroke-linejoin="round"/>
  <path d="M114 {foot - 78} L130 {foot - 78} L130 {foot - 72}" stroke="{OUTLINE}" stroke-width="3" fill="none" stroke-linecap="round"/>
{lantern(130, foot - 72, 26)}{crystal(24, foot, 9, CYAN, -2)}{crystal(34, foot, 6, PINK, 2)}{crystal(140, foot, 7, CYAN, 1)}'''
    return svg(w, h, body, "A grotto dwelling's front: a plank door in a rock mound, a lantern beside it. "
                           "Pivot at its foot: [0.5, 0].")


def room_art() -> str:
    """The room inside, 34 x 16 units of art round a 16 x 7 room: rock all round with crystals in it,
    a smoothed back wall with beams, plank floor, the door the hero came in by, a table and stool under
    a hanging lantern, a shelf of jars, a bed and potted glow mushrooms."""
    w, h = ROOM_ART[0] * PX, ROOM_ART[1] * PX

    def X(x):  # room units -> pixels
        return w / 2 + x * PX

    def Y(y):
        return h - (y + ROOM_ART_BELOW) * PX

    left, right, floor, ceil = X(-ROOM_HALF_WIDTH), X(ROOM_HALF_WIDTH), Y(0), Y(ROOM_HEIGHT)
    # The rock: rough stones in rows, each corner shifted a little (seeded, so the art never changes).
    rnd = random.Random(7)
    stone = 1.5 * PX
    specks = []
    for row in range(int(h / stone) + 1):
        for col in range(int(w / stone) + 2):
            x0, y0 = (col - (row % 2) * 0.5) * stone, row * stone
            corners = [(x0 + dx * stone + rnd.uniform(-6, 6), y0 + dy * stone + rnd.uniform(-6, 6))
                       for dx, dy in ((0.08, 0.1), (0.92, 0.06), (0.95, 0.9), (0.05, 0.94))]
            points = " L".join(f"{cx:.1f} {cy:.1f}" for cx, cy in corners)
            shade = rnd.choice([ROCK, ROCK, "#322863", "#251d47"])
            specks.append(f'  <path d="M{points} Z" fill="{shade}" stroke="{OUTLINE}" stroke-width="2" '
                          f'stroke-linejoin="round"/>')
    crystals = "".join([crystal(X(-9.4), Y(7.2), 12, CYAN, -3), crystal(X(-8.9), Y(7.4), 8, PINK, 3),
                        crystal(X(9.3), Y(-0.9), 13, PINK, 2), crystal(X(9.9), Y(-1.0), 8, CYAN, -2),
                        crystal(X(-3), Y(8.6), 10, CYAN, 2), crystal(X(5), Y(-1.6), 9, PINK, -2)])
    wall = f"M{left} {floor} L{left} {ceil + 10} Q{w / 2} {ceil - 14} {right} {ceil + 10} L{right} {floor} Z"
    beams = " ".join(f"M{X(x)} {floor} L{X(x)} {ceil + 4}" for x in (-4, 0.5, 4.5))
    planks = " ".join(f"M{X(x)} {floor + 2} L{X(x)} {floor + 14}" for x in range(-7, 8, 2))
    door = arched_door(X(INSIDE_DOOR_X), floor, 1.4 * PX, 2.4 * PX)
    table_x, table_top = X(-0.5), Y(1.1)
    table = f'''  <rect x="{table_x - 40}" y="{table_top}" width="80" height="8" rx="2" fill="{WOOD_LIGHT}" stroke="{OUTLINE}" stroke-width="2"/>
  <path d="M{table_x - 32} {table_top + 8} L{table_x - 30} {floor} M{table_x + 32} {table_top + 8} L{table_x + 30} {floor}" stroke="{OUTLINE}" stroke-width="7" stroke-linecap="round"/>
  <path d="M{table_x - 32} {table_top + 8} L{table_x - 30} {floor - 2} M{table_x + 32} {table_top + 8} L{table_x + 30} {floor - 2}" stroke="{WOOD}" stroke-width="3" stroke-linecap="round"/>
  <path d="M{table_x - 14} {table_top} L{table_x - 14} {table_top - 10} Q{table_x - 8} {table_top - 16} {table_x - 2} {table_top - 10} L{table_x - 2} {table_top} Z" fill="{VIOLET_LIGHT}" stroke="{OUTLINE}" stroke-width="1.6"/>
  <ellipse cx="{table_x + 16}" cy="{table_top - 3}" rx="10" ry="3" fill="#d9d2c0" stroke="{OUTLINE}" stroke-width="1.6"/>
  <rect x="{X(1.2) - 14}" y="{Y(0.6)}" width="28" height="6" rx="2" fill="{WOOD_LIGHT}" stroke="{OUTLINE}" stroke-width="2"/>
  <path d="M{X(1.2) - 10} {Y(0.6) + 6} L{X(1.2) - 10} {floor} M{X(1.2) + 10} {Y(0.6) + 6} L{X(1.2) + 10} {floor}" stroke="{OUTLINE}" stroke-width="4"/>
'''
    rug = f'  <ellipse cx="{X(-0.2)}" cy="{floor + 1}" rx="78" ry="6" fill="#7a3d5c" stroke="{OUTLINE}" stroke-width="2"/>\n'
    shelf_y = Y(3.6)
    jars = "".join(f'  <rect x="{X(-3.4) + i * 18}" y="{shelf_y - 14 - (i % 2) * 4}" width="12" height="{14 + (i % 2) * 4}" rx="3" '
                   f'fill="{c}" stroke="{OUTLINE}" stroke-width="1.6"/>\n'
                   for i, c in enumerate([CYAN, "#7be36a", PINK, GOLD]))
    shelf = (f'  <rect x="{X(-3.6)}" y="{shelf_y}" width="84" height="7" fill="{WOOD}" stroke="{OUTLINE}" stroke-width="2"/>\n'
             f'  <path d="M{X(-3.4)} {shelf_y + 7} L{X(-3.1)} {shelf_y + 16} M{X(-1.2)} {shelf_y + 7} L{X(-1.5)} {shelf_y + 16}" '
             f'stroke="{OUTLINE}" stroke-width="3"/>\n' + jars)
    bed_x = X(2.4)
    bed = f'''  <rect x="{bed_x}" y="{Y(0.9)}" width="72" height="18" rx="4" fill="{WOOD}" stroke="{OUTLINE}" stroke-width="2"/>
  <rect x="{bed_x + 4}" y="{Y(1.2)}" width="64" height="12" rx="5" fill="#3fb8a6" stroke="{OUTLINE}" stroke-width="2"/>
  <rect x="{bed_x + 48}" y="{Y(1.35)}" width="18" height="10" rx="4" fill="#f4ecd8" stroke="{OUTLINE}" stroke-width="1.6"/>
  <path d="M{bed_x - 2} {floor} L{bed_x - 2} {Y(1.7)} M{bed_x + 74} {floor} L{bed_x + 74} {Y(1.3)}" stroke="{WOOD_DARK}" stroke-width="5" stroke-linecap="round"/>
'''
    pots = ""
    for px, c in ((X(7.1), CYAN), (X(-7.2), PINK)):
        pots += (f'  <path d="M{px - 9} {floor} L{px - 11} {floor - 14} L{px + 11} {floor - 14} L{px + 9} {floor} Z" fill="#9c4a2f" '
                 f'stroke="{OUTLINE}" stroke-width="2" stroke-linejoin="round"/>\n'
                 f'  <path d="M{px - 2} {floor - 14} L{px - 3} {floor - 26}" stroke="#d8d0e8" stroke-width="3"/>\n'
                 f'  <ellipse cx="{px - 3}" cy="{floor - 28}" rx="9" ry="5" fill="{c}" stroke="{OUTLINE}" stroke-width="1.6"/>\n'
                 f'  <circle cx="{px - 3}" cy="{floor - 28}" r="16" fill="{c}" opacity="0.14"/>\n')
    body = f'''  <rect x="0" y="0" width="{w}" height="{h}" fill="{ROCK}"/>
{chr(10).join(specks)}
{crystals}  <path d="{wall}" fill="#4a3c82" stroke="{OUTLINE}" stroke-width="4" stroke-linejoin="round"/>
  <path d="M{left + 4} {floor - 40} Q{w / 2} {floor - 60} {right - 4} {floor - 40}" stroke="#41357a" stroke-width="6" fill="none"/>
  <path d="{beams}" stroke="{WOOD_DARK}" stroke-width="10"/>
  <path d="{beams}" stroke="{WOOD}" stroke-width="5"/>
  <path d="M{left} {ceil + 18} Q{w / 2} {ceil - 6} {right} {ceil + 18}" stroke="{WOOD}" stroke-width="8" fill="none"/>
  <path d="M{left} {ceil + 18} Q{w / 2} {ceil - 6} {right} {ceil + 18}" stroke="{OUTLINE}" stroke-width="2" fill="none"/>
{door}{rug}{table}{shelf}{bed}{pots}{lantern(X(-0.5), ceil + 6, 46)}  <rect x="{left - 2}" y="{floor}" width="{right - left + 4}" height="16" fill="{WOOD}" stroke="{OUTLINE}" stroke-width="2"/>
  <path d="{planks}" stroke="{WOOD_DARK}" stroke-width="2"/>
  <path d="M{left} {floor + 2} L{right} {floor + 2}" stroke="{WOOD_LIGHT}" stroke-width="2"/>
'''
    return svg(w, h, body, "The room inside a grotto dwelling, rock all round. Pivot at the floor's top in the "
                           f"middle: [0.5, {ROOM_ART_BELOW / ROOM_ART[1]}].")


def write_art() -> None:
    for name, content in (("grotto_house.svg", house_art()), ("grotto_room.svg", room_art())):
        (ASSETS / ART / name).write_text(content)


def sprite(name: str, svg_file: str, pivot, layer: str, order: int) -> dict:
    return {"name": name, "components": [{"type": "SpriteRenderer", "sprite": {"art": ART + svg_file, "pivot": list(pivot)},
                                          "sortingLayer": layer, "orderInLayer": order}]}


def zone(name: str, x: float, is_exit: bool) -> dict:
    """The hero-only zone before a door, as wide as the door and a little more, where its button shows."""
    return {"name": name, "layer": "HeroZone", "position": [x, 0],
            "components": [{"type": "BoxCollider", "isTrigger": True, "size": [1.8, 2.4], "offset": [0, 1.2]},
                           {"type": "EnterDoor", "_enterButton": "/AllCanvas/HouseButtons/EnterButton",
                            "_exitButton": "/AllCanvas/HouseButtons/ExitButton", "_panel": "/AllCanvas/HouseButtons",
                            "isExit": is_exit}]}


def grotto_house() -> dict:
    return {"format": 1, "root": {
        "name": "GrottoHouse",
        "children": [
            sprite("Art", "grotto_house.svg", (0.5, 0), "Props", 0),
            zone("Doorway", 0, False),
            {"name": "Doorstep", "position": [0, 0.05]},
        ]}}


def grotto_room() -> dict:
    half, height = ROOM_HALF_WIDTH, ROOM_HEIGHT
    walls = [  # floor, ceiling, left and right wall: a closed box, each piece touching the next
        {"type": "BoxCollider", "size": [2 * half + 2, 1], "offset": [0, -0.5]},
        {"type": "BoxCollider", "size": [2 * half + 2, 1], "offset": [0, height + 0.5]},
        {"type": "BoxCollider", "size": [1, height], "offset": [-half - 0.5, height / 2]},
        {"type": "BoxCollider", "size": [1, height], "offset": [half + 0.5, height / 2]},
    ]
    gold = [{"template": "pickups/GoldCoin", "name": f"Gold{i + 1}", "position": [x, 0.7]}
            for i, x in enumerate((1.0, 2.0, 3.0))]
    return {"format": 1, "root": {
        "name": "GrottoRoom",
        "children": [
            sprite("Art", "grotto_room.svg", (0.5, ROOM_ART_BELOW / ROOM_ART[1]), "Background", 5),
            {"name": "Walls", "tag": "Wall", "layer": "Ground", "components": walls},
            zone("Doorway", INSIDE_DOOR_X, True),
            {"name": "Doormat", "position": [INSIDE_DOOR_X, 0.05]},
            {"template": "props/Chest", "name": "Chest", "position": [CHEST_X, 0]},
            *gold,
        ]}}


def key_cap() -> dict:
    """The Interact key's cap at the button's right, styled like the ability slots' caps; its text is
    the key bound now (ActionKeyCap), "E" until the first frame."""
    return node("Key", rect((-42, 0), (44, 44), (1, 0.5)),
                rounded("#2A1D14D9", 8, 2, "#D9B25FFF", raycast=False),
                children=[node("Label", stretch(), text("E", 28, "#F4ECD8FF", bold=True))])


def house_button(name: str, is_exit: bool, caption: str) -> dict:
    """One of the two buttons, at the top's middle (clear of the floor the hero stands on, of the hearts
    and of the pause button); hidden (its image and
    button off, its label away) until its zone says "Up". Its click is EnterHouse.Enter; the fade and
    the hero are the level's, the arrival points and camera sets the level's scene gives."""
    path = f"/AllCanvas/HouseButtons/{name}"
    house = {"type": "EnterHouse", "fade": "/AllCanvas/HouseFade", "player": "/Ellor", "isExit": is_exit,
             ("_exit" if is_exit else "_enter"): "Label"}
    return node(name, rect((0, -36), (300, 112), (0.5, 1), (0.5, 1)), rounded(BUTTON, 22, 4),
                {"type": "Button", "onClick": [{"target": {"path": path, "type": "EnterHouse"}, "operation": "Enter"}]},
                {"type": "Animator", "controller": "house_button"}, house,
                {"type": "ActionKeyCap", "action": "Interact", "label": "Key/Label", "cap": "Key", "mover": "/Ellor"},
                children=[node("Label", stretch((40, 0), pos=(-26, 0)), text(caption, BODY + 8, bold=True)),
                          key_cap()])


def house_buttons() -> dict:
    return {"format": 1, "root": node("HouseButtons", stretch(), children=[
        house_button("EnterButton", False, "Enter"), house_button("ExitButton", True, "Exit")], active=False)}


def house_fade() -> dict:
    return {"format": 1, "root": node("HouseFade", stretch(), {"type": "Image", "color": "#000000FF", "raycastTarget": False},
                                      {"type": "Animator", "controller": "house_fade"}, active=False)}


def button_controller() -> dict:
    """Hidden until "Up": it pops in (its label fades up with it) and is pressable; "Down" takes the
    press away at once and the button fades out. The button's object stays active all along, so its
    animator always hears the next "Up"."""
    def shown(alpha_keys, on):
        return [track("", "enabled", [(0, on)], "step", "Image"), track("", "enabled", [(0, on)], "step", "Button"),
                track("", "color.a", alpha_keys), track("Label", "color.a", alpha_keys),
                track("Label", "active", [(0, True)] if on else [(0, True), (0.2, False)], "step")]
    clips = [
        {"name": "Hidden", "length": 0.1, "loop": False,
         "tracks": [track("", "enabled", [(0, False)], "step", "Image"), track("", "enabled", [(0, False)], "step", "Button"),
                    track("", "color.a", [(0, 0)], "step"), track("Label", "color.a", [(0, 0)], "step"),
                    track("Label", "active", [(0, False)], "step")]},
        {"name": "Shown", "length": 0.25, "loop": False, "tracks": shown([(0, 0), (0.25, 1)], True)},
        {"name": "Hiding", "length": 0.2, "loop": False, "tracks": shown([(0, 1), (0.2, 0)], False)},
    ]
    return controller(clips, [("Up", "trigger"), ("Down", "trigger")], ["Hidden", "Shown", "Hiding"], "Hidden",
                      [transition("Hidden", "Shown", "Up"), transition("Hiding", "Shown", "Up"),
                       transition("Shown", "Hiding", "Down"), transition("Hiding", "Hidden", exit_time=1)])


def fade_controller() -> dict:
    """Each time the overlay is shown: black within 0.35 s (the hero moves at 0.5 s, behind it), held,
    then clearing from 0.9 s until it is fully clear just before the overlay is switched off at 3 s."""
    keys = [(0, 0), (0.35, 1), (0.9, 1), (2.8, 0)]
    clips = [{"name": "Cover", "length": 3, "loop": False, "tracks": [track("", "color.a", keys)]}]
    return controller(clips, [], ["Cover"], "Cover", [])


def main() -> None:
    write_art()
    write("templates/world/GrottoHouse.json", grotto_house())
    write("templates/world/GrottoRoom.json", grotto_room())
    write("templates/ui/HouseButtons.json", house_buttons())
    write("templates/ui/HouseFade.json", house_fade())
    write("animations/house_button.json", button_controller())
    write("animations/house_fade.json", fade_controller())


if __name__ == "__main__":
    main()
