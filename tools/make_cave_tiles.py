#!/usr/bin/env python3
"""Builds the Crystal Cave tileset: assets/maps/crystal_cave_tiles.png (+ @4x) and crystal_cave_tiles.tsj.

The rock tiles and the signposts are drawn here (written to assets/art/tiles/cave/ as SVG, committed);
the other tiles are hand-drawn SVGs in that folder or in assets/art/tiles/. Run it after changing a tile:

    python3 tools/make_cave_tiles.py

Rock comes in sixteen shapes, one per set of open sides (top, right, bottom, left): a mossy cap where
the top is open, a lit rim on open sides, a jagged underside with a shadow where the bottom is open,
rounded corners where two open sides meet, and a dark 2 px outline only along open sides, so rock
tiles join without seams. The fully enclosed shape has three fill variants to break up repetition.
The tileset carries an edge wang set ("rock") so Tiled's terrain brush picks the right shape, and
tools/make_cave_levels.py picks them the same way from its sketches.

Signposts are pictograms on a plaque (the game's UI colours): run, jump, double jump, drop through a
ledge, swim, bounce, shoot and pick up a scroll. They teach without words.

Ledge tiles are for tile objects on a map's "PassPlatforms" object layer: their class is the ledge
template ("world/Ledge", "world/LedgeLeft", "world/LedgeRight"), which draws the same art.
"""

import random
import sys
from pathlib import Path

import tilesheet
from tilesheet import Tile

ROOT = Path(__file__).resolve().parent.parent
TILE_DIR = ROOT / "assets" / "art" / "tiles"
CAVE_DIR = TILE_DIR / "cave"
MAP_DIR = ROOT / "assets" / "maps"
COLUMNS = 8
SCALES = [1, 4]

OUTLINE = "#120e24"
ROCK = "#2b2250"
ROCK_SHADE = "#1e1838"
ROCK_RIM = "#3a2f6e"
ROCK_FACET = "#241d46"
ROCK_SPECK = "#463583"
VIOLET = "#5b3f9a"
MOSS = "#4f8a5b"
MOSS_SHADE = "#386544"
MOSS_LIGHT = "#8cc79a"
CYAN = "#5fe1ff"

TOP, RIGHT, BOTTOM, LEFT = 1, 2, 4, 8  # open sides of a rock tile
CORNER = 6  # radius of a corner where two open sides meet
ROCK_VARIANTS = 3  # fill variants of the enclosed shape (open sides 0)
ROCK_VARIANT_WEIGHTS = [0.47, 0.45, 0.08]  # the last one has a crystal speck: keep it rare


def rock_name(open_sides: int, variant: int = 0) -> str:
    suffix = "" if open_sides or variant == 0 else "abc"[variant]
    return f"cave/rock_{open_sides:02d}{suffix}"


def outline_path(open_sides: int, inset: float) -> str:
    """The rock's outline as a path, open sides moved in by `inset` (the fill over the dark outline)."""
    t, r, b, lft = (bool(open_sides & s) for s in (TOP, RIGHT, BOTTOM, LEFT))
    x0 = inset if lft else 0
    x1 = 32 - inset if r else 32
    y0 = inset if t else 0
    cr = CORNER - inset
    # The open underside is jagged; it meets its neighbours at y = 28 on both cell edges.
    jag = [(27, 31), (22, 28), (17, 32), (12, 28), (7, 31)]
    yb = 28 - inset
    parts = []
    parts.append(f"M{x0} {y0 + cr}Q{x0} {y0} {x0 + cr} {y0}" if t and lft else f"M{x0} {y0}")
    parts.append(f"L{x1 - cr} {y0}Q{x1} {y0} {x1} {y0 + cr}" if t and r else f"L{x1} {y0}")
    if b:
        parts.append(f"L{x1} {yb - cr}Q{x1} {yb} {x1 - cr} {yb}" if r else f"L{x1} {yb}")
        for x, y in jag:
            parts.append(f"L{x} {y - inset}")
        parts.append(f"L{x0 + cr} {yb}Q{x0} {yb} {x0} {yb - cr}" if lft else f"L{x0} {yb}")
    else:
        parts.append(f"L{x1} 32L{x0} 32")
    return "".join(parts) + "Z"


def rock_svg(open_sides: int, variant: int) -> str:
    t, r, b, lft = (bool(open_sides & s) for s in (TOP, RIGHT, BOTTOM, LEFT))
    rnd = random.Random(variant * 7 + 3)
    shapes = []
    # Shade facets and violet specks, kept off the cell edges so neighbours never show cut shapes.
    for _ in range(3):
        cx, cy = rnd.uniform(8, 24), rnd.uniform(9, 24)
        pts = [(cx + rnd.uniform(-6, -3), cy + rnd.uniform(-2, 2)), (cx + rnd.uniform(-1, 2), cy - rnd.uniform(3, 5)),
               (cx + rnd.uniform(3, 6), cy + rnd.uniform(-1, 2)), (cx + rnd.uniform(-1, 1), cy + rnd.uniform(3, 5))]
        shapes.append(f'<path d="M{"L".join(f"{x:.1f} {y:.1f}" for x, y in pts)}Z" fill="{ROCK_FACET}"/>')
    for _ in range(2):
        cx, cy = rnd.uniform(7, 25), rnd.uniform(8, 25)
        shapes.append(f'<path d="M{cx:.1f} {cy:.1f}L{cx + 3:.1f} {cy - 2:.1f}L{cx + 2:.1f} {cy + 1.5:.1f}Z" '
                      f'fill="{ROCK_SPECK}"/>')
    if variant == 2:
        shapes.append(f'<path d="M18 21L20 15L22 21Z" fill="{CYAN}" stroke="{OUTLINE}" stroke-width="1"/>')
    out = [f'<path d="{outline_path(open_sides, 0)}" fill="{OUTLINE}"/>',
           f'<path d="{outline_path(open_sides, 2)}" fill="{ROCK}"/>', *shapes]
    top = 9 if t else 0
    bottom = 22 if b else 32
    if lft:
        out.append(f'<rect x="2" y="{top + (CORNER if t else 0)}" width="3" '
                   f'height="{bottom - top - (CORNER if t else 0)}" fill="{ROCK_RIM}"/>')
    if r:
        out.append(f'<rect x="27" y="{top + (CORNER if t else 0)}" width="3" '
                   f'height="{bottom - top - (CORNER if t else 0)}" fill="{ROCK_RIM}"/>')
    if b:
        x0 = 2 if lft else 0
        x1 = 30 if r else 32
        jag = "L27 27L22 24L17 28L12 24L7 27"
        out.append(f'<path d="M{x0} 22L{x1} 22L{x1} 24{jag}L{x0} 24Z" fill="{ROCK_SHADE}"/>')
    if t:
        x0 = 2 if lft else 0
        x1 = 30 if r else 32
        start = f"M{x0} {2 + CORNER - 2}Q{x0} 2 {x0 + CORNER - 2} 2" if lft else f"M{x0} 2"
        end = f"L{x1 - CORNER + 2} 2Q{x1} 2 {x1} {CORNER}" if r else f"L{x1} 2"
        wave = f"L{x1} 9L27 11L22 9L16 12L10 9L5 11L{x0} 9Z"
        out.append(f'<path d="{start}{end}{wave}" fill="{MOSS}"/>')
        out.append(f'<path d="M{x0} 7L5 9L10 7L16 10L22 7L27 9L{x1} 7L{x1} 9L27 11L22 9L16 12L10 9L5 11L{x0} 9Z" '
                   f'fill="{MOSS_SHADE}"/>')
        out.append(f'<path d="M{x0 + 4} 4.5L{x0 + 9} 4.5M19 4.5L23 4.5" stroke="{MOSS_LIGHT}" stroke-width="1" '
                   f'stroke-linecap="round"/>')
    body = "\n  ".join(out)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">\n  {body}\n'
            f'</svg>\n')


# Pictograms drawn on the signposts' plaques (plaque area x 4..28, y 3..21).
GLYPH = 'fill="none" stroke="#5fe1ff" stroke-width="2.2" stroke-linecap="round" stroke-linejoin="round"'
SIGNS = {
    "run": f'<path d="M8 12L24 12M19 7L24 12L19 17" {GLYPH}/>',
    "jump": f'<path d="M16 18L16 6M11 11L16 6L21 11" {GLYPH}/><path d="M9 19L23 19" stroke="#f4ecd8" '
            f'stroke-width="1.5" stroke-linecap="round"/>',
    "double": f'<path d="M10 13L16 8L22 13M10 19L16 14L22 19" {GLYPH}/><circle cx="16" cy="5" r="1.3" '
              f'fill="#f4ecd8"/>',
    "down": f'<path d="M16 5L16 19M11 14L16 19L21 14" {GLYPH}/><path d="M7 10L11 10M21 10L25 10" stroke="#f4ecd8" '
            f'stroke-width="1.8" stroke-linecap="round"/>',
    "swim": f'<path d="M6 9Q9 7 12 9T18 9T24 9T27 9" fill="none" stroke="#f4ecd8" stroke-width="1.6" '
            f'stroke-linecap="round"/><path d="M12 12L12 19M9.5 16.5L12 19L14.5 16.5M20 19L20 12M17.5 14.5L20 12L22.5 '
            f'14.5" {GLYPH}/>',
    "bounce": f'<path d="M10 19Q10 13 16 13Q22 13 22 19Z" fill="#ff7ad9" stroke="#120e24" stroke-width="1.2"/>'
              f'<path d="M16 11L16 4M13 7L16 4L19 7" {GLYPH}/>',
    "shoot": f'<path d="M7 19L13 8" stroke="#c08a4a" stroke-width="2.2" stroke-linecap="round"/><circle cx="13.5" '
             f'cy="7.5" r="2.2" fill="#7be36a"/><path d="M18 12L25 12M18 15L23 15M18 9L22 9" {GLYPH}/>',
    "scroll": f'<path d="M9 7L23 7L23 17L9 17Z" fill="#f4ecd8" stroke="#120e24" stroke-width="1.2"/><path '
              f'd="M11 10L21 10M11 13L18 13" stroke="#8a7a5a" stroke-width="1.2"/><circle cx="21" cy="16" r="2.4" '
              f'fill="#3fa7d6" stroke="#120e24" stroke-width="1"/>',
}


def sign_svg(glyph: str) -> str:
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">\n'
            '  <path d="M14 32L14 20L18 20L18 32Z" fill="#5a3b24" stroke="#120e24" stroke-width="2"/>\n'
            '  <rect x="3" y="2" width="26" height="21" rx="4" fill="#2a1d14" stroke="#d9b25f" stroke-width="2"/>\n'
            f'  {glyph}\n'
            '</svg>\n')


def write_if_changed(path: Path, text: str) -> None:
    if not path.exists() or path.read_text() != text:
        path.write_text(text)


def tiles() -> list[Tile]:
    out = []
    for sides in range(16):
        out.append(Tile(rock_name(sides), "solid", ""))
    for variant in range(1, ROCK_VARIANTS):
        out.append(Tile(rock_name(0, variant), "solid", ""))
    out += [
        Tile("cave/water_top", "Swamp", ""),
        Tile("cave/water", "Swamp", ""),
        Tile("cave/pool_floor", "Bottom", ""),
        Tile("cave/ledge_left", "none", "world/LedgeLeft"),
        Tile("cave/ledge", "none", "world/Ledge"),
        Tile("cave/ledge_right", "none", "world/LedgeRight"),
        Tile("crystal_cyan", "none", ""),
        Tile("crystal_pink", "none", ""),
        Tile("moss_tuft", "none", ""),
        Tile("cave/stalagmite", "none", ""),
        Tile("cave/glow_mushrooms", "none", ""),
        Tile("cave/pebbles", "none", ""),
        Tile("cave/stalactite", "none", ""),
        Tile("cave/crystal_hang", "none", ""),
        Tile("cave/vine", "none", ""),
        Tile("cave/spikes", "none", ""),
        Tile("cave/checkpoint", "none", ""),
    ]
    out += [Tile(f"cave/sign_{name}", "none", "") for name in SIGNS]
    return out


def wang_sets(tile_list: list[Tile]) -> list[dict]:
    """An edge set: a rock tile's side is "rock" (colour 1) where it joins rock, empty where it is open."""
    wang_tiles = []
    for index, tile in enumerate(tile_list):
        if not tile.name.startswith("cave/rock_"):
            continue
        sides = int(tile.name[len("cave/rock_"):][:2])
        edge = [0 if sides & s else 1 for s in (TOP, RIGHT, BOTTOM, LEFT)]
        wang_tiles.append({"tileid": index, "wangid": [edge[0], 0, edge[1], 0, edge[2], 0, edge[3], 0]})
    return [{"colors": [{"color": "#5b3f9a", "name": "rock", "probability": 1, "tile": 0}], "name": "rock",
             "tile": 0, "type": "edge", "wangtiles": wang_tiles}]


def main() -> None:
    CAVE_DIR.mkdir(parents=True, exist_ok=True)
    for sides in range(16):
        write_if_changed(TILE_DIR / f"{rock_name(sides)}.svg", rock_svg(sides, 0))
    for variant in range(1, ROCK_VARIANTS):
        write_if_changed(TILE_DIR / f"{rock_name(0, variant)}.svg", rock_svg(0, variant))
    for name, glyph in SIGNS.items():
        write_if_changed(CAVE_DIR / f"sign_{name}.svg", sign_svg(glyph))
    tile_list = tiles()
    tilesheet.build_sheet(tile_list, TILE_DIR, MAP_DIR, "crystal_cave_tiles", COLUMNS, SCALES,
                          {"wangsets": wang_sets(tile_list)})


if __name__ == "__main__":
    sys.exit(main())
