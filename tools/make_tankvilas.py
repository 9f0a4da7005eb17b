#!/usr/bin/env python3
"""Builds the first Tankvilas scene, the elves' city in the great trees at night:

    python3 tools/make_tankvilas.py

- the tileset (assets/maps/tankvilas_tiles.png, @4x and .tsj): living wood in sixteen shapes by open
  sides (a cap of fallen golden leaves where the top is open, bark rims on open sides, root-like
  undersides), plank walkways, and decor (lanterns, golden ferns, teal flowers, hanging lanterns);
  the tile art goes to assets/art/tiles/city/;
- the parallax backdrops (assets/art/backdrops/city_far.svg, city_mid.svg) and their template
  level/CityBackdrop;
- the way out: level/ExitGate, an elven gate whose trigger takes the hero back to the main menu
  behind the loading screen (MainMenuLoading, "MainMenu"); Tankvilas has no finish;
- the map, assets/maps/tankvilas.tmj, and the scene, assets/scenes/tankvilas.json (build index 17),
  made of the levels' shared parts.

Palette: living wood #8a5a3c, leaf gold #e0b64a, elven teal #3fb8a6, night sky #1d2540, lantern
#ffe08a. The map is drawn over each run (as tools/make_cave_levels.py does).
"""

import random
from pathlib import Path

import make_cave_tiles as cave
import tilesheet
from cavemap import Level, Theme
from tilesheet import Tile
from ui_parts import dump

ROOT = Path(__file__).resolve().parent.parent
ASSETS = ROOT / "assets"
TILE_DIR = ASSETS / "art" / "tiles"
CITY_DIR = TILE_DIR / "city"
MAP_DIR = ASSETS / "maps"

OUTLINE = "#1a120c"
WOOD, WOOD_SHADE, WOOD_RIM, WOOD_GRAIN = "#8a5a3c", "#6b4430", "#a8744e", "#75492f"
# The heartwood of the ground: darker than the living wood of its surfaces, so the ground a player
# walks on reads by its lit edges and golden leaf cap.
HEART, HEART_GRAIN, HEART_KNOT = "#5e3b28", "#4e3020", "#432818"
LEAF, LEAF_SHADE, LEAF_LIGHT = "#e0b64a", "#b48a34", "#f3d98a"
TEAL, TEAL_SHADE = "#3fb8a6", "#2a7e72"
NIGHT = "#1d2540"
LANTERN = "#ffe08a"
VARIANT_WEIGHTS = [0.75, 0.2, 0.05]  # the last has a glowing rune: keep it rare


def wood_name(open_sides: int, variant: int = 0) -> str:
    suffix = "" if open_sides or variant == 0 else "abc"[variant]
    return f"city/wood_{open_sides:02d}{suffix}"


def svg32(body: str) -> str:
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">\n  {body}\n</svg>\n'


def wood_svg(open_sides: int, variant: int) -> str:
    t, r, b, lft = (bool(open_sides & s) for s in (cave.TOP, cave.RIGHT, cave.BOTTOM, cave.LEFT))
    rnd = random.Random(variant * 5 + 11)
    out = [f'<path d="{cave.outline_path(open_sides, 0)}" fill="{OUTLINE}"/>',
           f'<path d="{cave.outline_path(open_sides, 2)}" fill="{HEART}"/>']
    # Grain: long wavy lines across the cell, meeting their neighbours at the cell edges.
    for y in (8, 15, 22, 28):
        if b and y > 21:
            continue
        wave = rnd.uniform(-1.2, 1.2)
        out.append(f'<path d="M0 {y}Q8 {y + wave:.1f} 16 {y}T32 {y}" fill="none" stroke="{HEART_GRAIN}" stroke-width="1.2"/>')
    if variant == 1:
        out.append(f'<ellipse cx="{rnd.uniform(11, 21):.1f}" cy="18" rx="3.2" ry="2.2" fill="{HEART_KNOT}" '
                   f'stroke="{HEART_GRAIN}" stroke-width="1"/>')
    if variant == 2:
        out.append(f'<path d="M13 14L16 10L19 14L16 22Z" fill="none" stroke="{TEAL}" stroke-width="1.6" stroke-linejoin="round"/>'
                   f'<circle cx="16" cy="15" r="5.5" fill="{TEAL}" fill-opacity="0.18"/>')
    top = 9 if t else 0
    bottom = 22 if b else 32
    corner = cave.CORNER if t else 0
    if lft:
        out.append(f'<rect x="2" y="{top + corner}" width="3" height="{bottom - top - corner}" fill="{WOOD_RIM}"/>')
    if r:
        out.append(f'<rect x="27" y="{top + corner}" width="3" height="{bottom - top - corner}" fill="{WOOD}"/>')
    if b:
        x0, x1 = (2 if lft else 0), (30 if r else 32)
        out.append(f'<path d="M{x0} 22L{x1} 22L{x1} 24L27 27L22 24L17 28L12 24L7 27L{x0} 24Z" fill="{HEART_KNOT}"/>')
    if t:
        x0, x1 = (2 if lft else 0), (30 if r else 32)
        out.append(f'<rect x="{x0}" y="8" width="{x1 - x0}" height="4" fill="{WOOD}"/>')
        start = f"M{x0} {cave.CORNER}Q{x0} 2 {x0 + cave.CORNER - 2} 2" if lft else f"M{x0} 2"
        end = f"L{x1 - cave.CORNER + 2} 2Q{x1} 2 {x1} {cave.CORNER}" if r else f"L{x1} 2"
        out.append(f'<path d="{start}{end}L{x1} 8L26 10L20 8L14 11L8 8L4 10L{x0} 8Z" fill="{LEAF}"/>')
        out.append(f'<path d="M{x0} 6L4 8L8 6L14 9L20 6L26 8L{x1} 6L{x1} 8L26 10L20 8L14 11L8 8L4 10L{x0} 8Z" '
                   f'fill="{LEAF_SHADE}"/>')
        out.append(f'<path d="M{x0 + 5} 4.3L{x0 + 10} 4.3M19 4.3L24 4.3" stroke="{LEAF_LIGHT}" stroke-width="1" '
                   f'stroke-linecap="round"/>')
    return svg32("\n  ".join(out))


def plank(left: bool, right: bool) -> str:
    """A walkway plank whose walking surface is the cell's top, with a strut under each end."""
    x0, x1 = (3 if left else 0), (29 if right else 32)
    body = (f'<path d="M{x0} 2L{x1} 2L{x1} 10L{x0} 10Z" fill="{WOOD_RIM}" stroke="{OUTLINE}" stroke-width="2" '
            f'stroke-linejoin="round"/>'
            f'<path d="M{x0 + 1} 7L{x1 - 1} 7L{x1 - 1} 9L{x0 + 1} 9Z" fill="{WOOD_SHADE}"/>'
            f'<path d="M16 3L16 9" stroke="{WOOD_GRAIN}" stroke-width="1"/>'
            f'<path d="M{x0} 1.5L{x1} 1.5" stroke="{LEAF}" stroke-width="1.6" stroke-linecap="round"/>')
    if left:
        body += f'<path d="M8 10L11 20" stroke="{OUTLINE}" stroke-width="3.4" stroke-linecap="round"/>' \
                f'<path d="M8 10L11 20" stroke="{WOOD_SHADE}" stroke-width="1.6" stroke-linecap="round"/>'
    if right:
        body += f'<path d="M24 10L21 20" stroke="{OUTLINE}" stroke-width="3.4" stroke-linecap="round"/>' \
                f'<path d="M24 10L21 20" stroke="{WOOD_SHADE}" stroke-width="1.6" stroke-linecap="round"/>'
    return svg32(body)


DECOR = {
    "city/lantern": f'''<path d="M16 32L16 12" stroke="{OUTLINE}" stroke-width="3.4"/><path d="M16 32L16 12" stroke="{WOOD_SHADE}" stroke-width="1.6"/>
  <path d="M16 12Q22 10 23 14" fill="none" stroke="{OUTLINE}" stroke-width="1.6"/>
  <circle cx="23" cy="18" r="7" fill="{LANTERN}" fill-opacity="0.22"/>
  <path d="M20 15L26 15L25 22L21 22Z" fill="{LANTERN}" stroke="{OUTLINE}" stroke-width="1.4" stroke-linejoin="round"/>
  <path d="M20 15L23 13L26 15Z" fill="{LEAF_SHADE}" stroke="{OUTLINE}" stroke-width="1.2"/>''',
    "city/lantern_hang": f'''<path d="M16 0L16 10" stroke="{OUTLINE}" stroke-width="1.4"/>
  <circle cx="16" cy="15" r="8" fill="{LANTERN}" fill-opacity="0.2"/>
  <path d="M12.5 11L19.5 11L18.5 19L13.5 19Z" fill="{LANTERN}" stroke="{OUTLINE}" stroke-width="1.4" stroke-linejoin="round"/>
  <path d="M12.5 11L16 8.5L19.5 11Z" fill="{LEAF_SHADE}" stroke="{OUTLINE}" stroke-width="1.2"/>''',
    "city/fern": f'''<path d="M16 32Q10 22 4 20M16 32Q16 20 14 12M16 32Q22 22 28 19M16 32Q20 24 22 16" fill="none" stroke="{OUTLINE}" stroke-width="3.2" stroke-linecap="round"/>
  <path d="M16 32Q10 22 4 20M16 32Q16 20 14 12M16 32Q22 22 28 19M16 32Q20 24 22 16" fill="none" stroke="{LEAF}" stroke-width="1.8" stroke-linecap="round"/>''',
    "city/flower": f'''<path d="M16 32L16 20" stroke="{OUTLINE}" stroke-width="2.6"/><path d="M16 32L16 20" stroke="#4f8a5b" stroke-width="1.2"/>
  <path d="M16 26Q20 23 22 25Q19 28 16 27Z" fill="#4f8a5b" stroke="{OUTLINE}" stroke-width="1"/>
  <circle cx="16" cy="18" r="6" fill="{TEAL}" fill-opacity="0.2"/>
  <path d="M16 13Q19 16 16 19Q13 16 16 13ZM11 18Q14 15 17 18Q14 21 11 18ZM21 18Q18 21 15 18Q18 15 21 18Z" fill="{TEAL}" stroke="{OUTLINE}" stroke-width="1"/>
  <circle cx="16" cy="18" r="1.6" fill="{LANTERN}"/>''',
    "city/vine": f'''<path d="M14 0Q18 8 14 14T16 26" fill="none" stroke="{OUTLINE}" stroke-width="3" stroke-linecap="round"/>
  <path d="M14 0Q18 8 14 14T16 26" fill="none" stroke="{LEAF_SHADE}" stroke-width="1.6" stroke-linecap="round"/>
  <path d="M16 8Q21 8 21 11Q17 11 16 8ZM15 18Q10 18 10 21Q14 21 15 18Z" fill="{LEAF}" stroke="{OUTLINE}" stroke-width="1"/>''',
}


def tiles() -> list[Tile]:
    out = [Tile(wood_name(sides), "solid", "") for sides in range(16)]
    out += [Tile(wood_name(0, v), "solid", "") for v in (1, 2)]
    out += [Tile("city/plank_left", "none", ""), Tile("city/plank", "none", ""), Tile("city/plank_right", "none", "")]
    out += [Tile(name, "none", "") for name in DECOR]
    return out


def wang_sets(tile_list: list[Tile]) -> list[dict]:
    wang_tiles = []
    for index, tile in enumerate(tile_list):
        if tile.name.startswith("city/wood_") and len(tile.name) == len("city/wood_00"):
            sides = int(tile.name[-2:])
            edge = [0 if sides & s else 1 for s in (cave.TOP, cave.RIGHT, cave.BOTTOM, cave.LEFT)]
            wang_tiles.append({"tileid": index, "wangid": [edge[0], 0, edge[1], 0, edge[2], 0, edge[3], 0]})
    return [{"colors": [{"color": WOOD, "name": "wood", "probability": 1, "tile": 0}], "name": "wood", "tile": 0,
             "type": "edge", "wangtiles": wang_tiles}]


CITY = Theme(
    tileset="tankvilas_tiles.tsj",
    tile_names=lambda: [t.name for t in tiles()],
    solid=wood_name,
    variant_weights=VARIANT_WEIGHTS,
    ledge="city/plank", ledge_left="city/plank_left", ledge_right="city/plank_right",
    floor_decor=["city/fern", "city/fern", "city/flower"],
    ceiling_decor=["city/vine", "city/lantern_hang"],
)


# --- backdrops ---------------------------------------------------------------------------------------
def far_backdrop() -> str:
    """640 x 416, repeating: the night sky with stars, the moon and far trees with lit windows."""
    rnd = random.Random(21)
    stars = "".join(f'<circle cx="{rnd.uniform(0, 640):.1f}" cy="{rnd.uniform(0, 220):.1f}" r="{rnd.choice([0.7, 1, 1.4])}" '
                    f'fill="{LANTERN}" fill-opacity="{rnd.uniform(0.3, 0.9):.2f}"/>' for _ in range(90))
    trees = []
    for i in range(9):
        x = i * 80 + rnd.uniform(-10, 10)
        h = rnd.uniform(150, 230)
        crown = f'<ellipse cx="{x:.1f}" cy="{416 - h:.1f}" rx="{rnd.uniform(46, 60):.1f}" ry="{rnd.uniform(34, 44):.1f}" fill="#2b3454"/>'
        trunk = f'<rect x="{x - 7:.1f}" y="{416 - h:.1f}" width="14" height="{h:.1f}" fill="#232a47"/>'
        window = f'<circle cx="{x + rnd.uniform(-20, 20):.1f}" cy="{416 - h * rnd.uniform(0.4, 0.8):.1f}" r="2.2" fill="{LANTERN}" fill-opacity="0.7"/>'
        tree = trunk + crown + window
        trees.append(tree)
        # Drawn again one width over where it crosses an edge, so the layer repeats without a seam.
        if x < 80:
            trees.append(f'<g transform="translate(640 0)">{tree}</g>')
        if x > 560:
            trees.append(f'<g transform="translate(-640 0)">{tree}</g>')
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="640" height="416" viewBox="0 0 640 416">\n'
            f'  <defs><linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#121831"/>'
            f'<stop offset="0.75" stop-color="{NIGHT}"/><stop offset="1" stop-color="#2c3a5e"/></linearGradient></defs>\n'
            f'  <rect width="640" height="416" fill="url(#sky)"/>\n  {stars}\n'
            f'  <circle cx="480" cy="80" r="40" fill="#f4ecd8" fill-opacity="0.08"/><circle cx="480" cy="80" r="24" fill="#f4ecd8"/>\n'
            f'  {"".join(trees)}\n</svg>\n')


def mid_backdrop() -> str:
    """640 x 512, repeating and open between its shapes: great trunks with houses and lantern strings."""
    body = []
    for x, w in ((110, 46), (430, 58)):
        body.append(f'<path d="M{x - w / 2} 0L{x + w / 2} 0L{x + w / 2 + 6} 440Q{x + w} 500 {x + w * 1.6} 512L{x - w * 1.6} 512'
                    f'Q{x - w} 500 {x - w / 2 - 6} 440Z" fill="#5a3b28" stroke="{OUTLINE}" stroke-width="3"/>')
        body.append(f'<path d="M{x + w * 0.1} 0L{x + w / 2} 0L{x + w / 2 + 6} 440L{x + w * 0.2} 440Z" fill="#4a3020"/>')
        for y in (150, 300):
            body.append(f'<ellipse cx="{x + w}" cy="{y}" rx="30" ry="24" fill="#4a3020" stroke="{OUTLINE}" stroke-width="2.4"/>'
                        f'<path d="M{x + w - 34} {y - 4}Q{x + w} {y - 50} {x + w + 34} {y - 4}Z" fill="#8a6a2a" stroke="{OUTLINE}" stroke-width="2.4"/>'
                        f'<ellipse cx="{x + w}" cy="{y + 4}" rx="7" ry="10" fill="{TEAL}" fill-opacity="0.8"/>')
    string = "M156 240Q270 290 380 240"
    body.append(f'<path d="{string}" fill="none" stroke="{OUTLINE}" stroke-width="2"/>')
    body += [f'<circle cx="{x}" cy="{y}" r="4" fill="{LANTERN}" stroke="{OUTLINE}" stroke-width="1"/>'
             f'<circle cx="{x}" cy="{y}" r="10" fill="{LANTERN}" fill-opacity="0.18"/>'
             for x, y in ((190, 256), (230, 268), (270, 272), (310, 268), (350, 256))]
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="640" height="512" viewBox="0 0 640 512">\n'
            f'  <g opacity="0.85">{"".join(body)}</g>\n</svg>\n')


def gate_svg() -> str:
    """96 x 128 (3 x 4 units), standing on its bottom edge: a living-wood arch with a leaf crown."""
    return (f'''<svg xmlns="http://www.w3.org/2000/svg" width="96" height="128" viewBox="0 0 96 128">
  <!-- Tankvilas's gate: two living trunks grown into an arch, a leaf-gold crown and teal lanterns. -->
  <path d="M6 127L10 50Q14 10 48 8Q82 10 86 50L90 127L72 127L70 56Q68 30 48 30Q28 30 26 56L24 127Z" fill="{WOOD}" stroke="{OUTLINE}" stroke-width="2.6" stroke-linejoin="round"/>
  <path d="M70 56Q68 30 48 30L48 20Q76 22 80 52L84 127L72 127Z" fill="{WOOD_SHADE}"/>
  <path d="M14 70L24 72M72 72L84 70M12 100L24 100M72 100L86 100" stroke="{WOOD_GRAIN}" stroke-width="1.6"/>
  <path d="M8 30Q20 0 48 2Q76 0 88 30Q74 18 48 18Q22 18 8 30Z" fill="{LEAF}" stroke="{OUTLINE}" stroke-width="2.4" stroke-linejoin="round"/>
  <path d="M20 14Q34 6 48 6" fill="none" stroke="{LEAF_LIGHT}" stroke-width="2" stroke-linecap="round"/>
  <circle cx="30" cy="64" r="10" fill="{TEAL}" fill-opacity="0.22"/><circle cx="66" cy="64" r="10" fill="{TEAL}" fill-opacity="0.22"/>
  <path d="M26 58L34 58L33 69L27 69Z" fill="{TEAL}" stroke="{OUTLINE}" stroke-width="1.6"/>
  <path d="M62 58L70 58L69 69L63 69Z" fill="{TEAL}" stroke="{OUTLINE}" stroke-width="1.6"/>
</svg>
''')


# --- templates, map and scene --------------------------------------------------------------------------
def sprite(art: str, layer: str, order: int = 0, pivot=(0.5, 0)) -> dict:
    return {"type": "SpriteRenderer", "sprite": {"art": art, "pivot": list(pivot)}, "sortingLayer": layer,
            "orderInLayer": order}


def backdrop_template() -> dict:
    return {"format": 1, "root": {"name": "Backdrop", "children": [
        {"name": "Far", "components": [{"type": "ParallaxLayer", "factor": [0.92, 0.95], "repeatX": True},
                                       {"type": "SpriteRenderer", "sprite": "art/backdrops/city_far.svg",
                                        "sortingLayer": "Background"}]},
        {"name": "Mid", "components": [{"type": "ParallaxLayer", "factor": [0.7, 0.85], "repeatX": True},
                                       {"type": "SpriteRenderer", "sprite": "art/backdrops/city_mid.svg",
                                        "sortingLayer": "Far"}]},
    ]}}


def gate_template() -> dict:
    """The way out of Tankvilas: the hero walking into the gate travels to the main menu."""
    return {"format": 1, "root": {
        "name": "ExitGate", "layer": "HeroZone",
        "components": [
            {"type": "BoxCollider", "isTrigger": True, "size": [1.2, 2.6], "offset": [0, 1.3]},
            {"type": "MainMenuLoading", "loadingScreen": "/LoadingScreen", "loading": "/LoadingScreen/Loading",
             "press": "/LoadingScreen/Press", "_slider": "/LoadingScreen/Bar", "_nextLevel": "MainMenu"},
        ],
        "children": [{"name": "Arch", "components": [sprite("art/city/gate.svg", "Props")]}],
    }}


WIDTH, HEIGHT = 100, 26


def city_map() -> Level:
    """A walk through the city's lowest street: root steps, walkways up to the houses, the gate."""
    lv = Level("tankvilas", WIDTH, HEIGHT, seed=17, theme=CITY)
    lv.rock(0, 0, WIDTH, 6).rock(0, 0, 2, HEIGHT).rock(WIDTH - 2, 0, WIDTH, HEIGHT)
    # Root steps up and down.
    lv.rock(14, 6, 20, 7).rock(20, 6, 25, 8).rock(25, 6, 29, 7)
    # A great root to climb with a double jump, or round by the walkways.
    lv.rock(44, 6, 50, 9).rock(45, 9, 49, 10)
    lv.rock(70, 6, 76, 7)
    # Walkways to the houses in the branches.
    lv.ledges(32, 40, 9).ledges(36, 43, 12).ledges(52, 60, 10).ledges(56, 64, 13).ledges(78, 86, 10)
    for x, y in ((8, 6), (22, 8), (38, 6), (54, 6), (66, 6), (82, 6)):
        lv.put("city/lantern", x, y)
    lv.marker("Start", 4, 6)
    lv.obj("Props", "level/ExitGate", 93, 6, "ExitGate")
    return lv


def scene() -> dict:
    camera_bounds = {"min": [0, 3.5], "max": [WIDTH, HEIGHT]}
    return {"format": 1, "name": "Tankvilas", "map": "maps/tankvilas.tmj", "objects": [
        {"template": "level/Systems"},
        {"template": "level/Cameras", "overrides": {
            "MainCamera": {"Camera.backgroundColor": "#121831FF"},
            "FollowCam": {"VirtualCamera.bounds": camera_bounds}}},
        {"template": "level/CityBackdrop", "position": [WIDTH / 2, 12.0],
         "overrides": {"Far": {"ParallaxLayer.anchor": [WIDTH / 2, 12.0]}, "Mid": {"ParallaxLayer.anchor": [WIDTH / 2, 12.0]}}},
        {"template": "level/LevelAudio", "overrides": {"LevelMusic": {"AudioSource.clip": "music_tankvilas"}}},
        {"template": "hero/Ellor", "name": "Ellor", "position": [4, 6]},
        {"template": "ui/AllCanvas"},
        # The gate leads back to the main menu, and the screen says so.
        {"template": "ui/LoadingScreen", "overrides": {
            "": {"LoadingScreenText._biom": "ToMainMenu"},
            "Art": {"Image.sprite": "art/ui/loading_tankvilas.svg"}}},
    ]}


def write_if_changed(path: Path, content: str) -> None:
    path.parent.mkdir(parents=True, exist_ok=True)
    if not path.exists() or path.read_text() != content:
        path.write_text(content)


def main() -> None:
    for sides in range(16):
        write_if_changed(TILE_DIR / f"{wood_name(sides)}.svg", wood_svg(sides, 0))
    for variant in (1, 2):
        write_if_changed(TILE_DIR / f"{wood_name(0, variant)}.svg", wood_svg(0, variant))
    write_if_changed(CITY_DIR / "plank_left.svg", plank(True, False))
    write_if_changed(CITY_DIR / "plank.svg", plank(False, False))
    write_if_changed(CITY_DIR / "plank_right.svg", plank(False, True))
    for name, body in DECOR.items():
        write_if_changed(TILE_DIR / f"{name}.svg", svg32(body))
    tile_list = tiles()
    tilesheet.build_sheet(tile_list, TILE_DIR, MAP_DIR, "tankvilas_tiles", 8, [1, 4], {"wangsets": wang_sets(tile_list)})
    write_if_changed(ASSETS / "art" / "backdrops" / "city_far.svg", far_backdrop())
    write_if_changed(ASSETS / "art" / "backdrops" / "city_mid.svg", mid_backdrop())
    write_if_changed(ASSETS / "art" / "city" / "gate.svg", gate_svg())
    write_if_changed(ASSETS / "templates" / "level" / "CityBackdrop.json", dump(backdrop_template()) + "\n")
    write_if_changed(ASSETS / "templates" / "level" / "ExitGate.json", dump(gate_template()) + "\n")
    city_map().write(MAP_DIR / "tankvilas.tmj")
    write_if_changed(ASSETS / "scenes" / "tankvilas.json", dump(scene()) + "\n")


if __name__ == "__main__":
    main()
