#!/usr/bin/env python3
"""Builds the showcase tileset from the SVG tiles in assets/art/tiles.

Each tile is rasterised at 32 x 32 pixels and packed, in TILES order, into assets/maps/showcase_tiles.png,
which Tiled shows; the same sheet at 4x (showcase_tiles@4x.png) is what the game draws on a 1080p screen
(about 100 pixels per world unit). The tileset file assets/maps/showcase_tiles.tsj names each tile's
collider. Run it after changing a tile:

    python3 tools/make_showcase_tiles.py          # the sheet and the tileset
    python3 tools/make_showcase_tiles.py --map    # also rewrites assets/maps/showcase.tmj from SKETCH

The committed map is what designers edit in Tiled; --map starts it over from the sketch below.

Tiles are rasterised as tools/tilesheet.py describes.
"""

import argparse
import json
import sys
from pathlib import Path

import tilesheet
from tilesheet import TILE, prop

ROOT = Path(__file__).resolve().parent.parent
TILE_DIR = ROOT / "assets" / "art" / "tiles"
MAP_DIR = ROOT / "assets" / "maps"
COLUMNS = 4
# Sharper copies of the sheet the game may draw from (see TileMapRenderer.hpp).
SCALES = [1, 4]

# Sheet order: (svg name, sketch letter, collider). Tile ids in Tiled are positions in this list.
TILES = [
    ("ground_top", "T", "solid"),
    ("ground", "#", "solid"),
    ("platform", "P", "solid"),
    ("crystal_cyan", "c", "none"),
    ("crystal_pink", "k", "none"),
    ("swamp_top", "~", "Swamp"),
    ("swamp", "w", "Swamp"),
    ("moss_tuft", "m", "none"),
]

# 40 x 12 tiles, top row first. Ground, platforms and water go to their own layers by letter.
SKETCH = """
........................................
........................................
..............................k.........
.............................PPP........
...................c....................
..................PPP...................
.....c...............................k..
....PPPP..........................PPPP..
m.c.......k.......m..m.c..........m..c.m
TTTTTTTTTTTT~~~~~TTTTTTTTT~~~~TTTTTTTTTT
############wwwww#########wwww##########
########################################
"""

LAYERS = [
    # name, letters, properties
    ("Ground", "T#P", [("sortingLayer", "string", "Level"), ("orderInLayer", "int", 0)]),
    ("Decor", "ckm", [("sortingLayer", "string", "Level"), ("orderInLayer", "int", 1), ("collider", "bool", False)]),
    ("Water", "~w", [("sortingLayer", "string", "Effects"), ("orderInLayer", "int", 0)]),
]

# Named points for the scene: (name, tile x, tile y of the cell the point sits on the floor of).
MARKERS = [("HeroStart", 2, 8), ("Finish", 38, 8), ("CrystalCluster", 21, 8), ("Stalagmite", 31, 8),
           ("Mushroom", 7, 8)]


def build_sheet() -> None:
    tiles = [tilesheet.Tile(name, collider) for name, _, collider in TILES]
    tilesheet.build_sheet(tiles, TILE_DIR, MAP_DIR, "showcase_tiles", COLUMNS, SCALES)


def build_map() -> None:
    lines = [line for line in SKETCH.strip("\n").split("\n")]
    height, width = len(lines), len(lines[0])
    if any(len(line) != width for line in lines):
        sys.exit("every sketch row must be as long as the first")
    gid_of = {letter: i + 1 for i, (_, letter, _) in enumerate(TILES)}
    layers = []
    for layer_id, (name, letters, properties) in enumerate(LAYERS, start=1):
        data = [gid_of[ch] if ch in letters else 0 for line in lines for ch in line]
        layers.append({"data": data, "height": height, "id": layer_id, "name": name, "opacity": 1,
                       "properties": [prop(*p) for p in properties], "type": "tilelayer", "visible": True,
                       "width": width, "x": 0, "y": 0})
    objects = [{"height": 0, "id": i + 1, "name": name, "point": True, "rotation": 0, "type": "",
                "visible": True, "width": 0, "x": (x + 0.5) * TILE, "y": (y + 1) * TILE}
               for i, (name, x, y) in enumerate(MARKERS)]
    layers.append({"draworder": "topdown", "id": len(layers) + 1, "name": "Markers", "objects": objects,
                   "opacity": 1, "type": "objectgroup", "visible": True, "x": 0, "y": 0})
    tmj = {"compressionlevel": -1, "height": height, "infinite": False, "layers": layers,
           "nextlayerid": len(layers) + 1, "nextobjectid": len(objects) + 1, "orientation": "orthogonal",
           "properties": [prop("solidLayer", "string", "Ground"), prop("solidTag", "string", "Wall"),
                          prop("triggerLayer", "string", "Water")],
           "renderorder": "right-down", "tiledversion": "1.8.2", "tileheight": TILE,
           "tilesets": [{"firstgid": 1, "source": "showcase_tiles.tsj"}], "tilewidth": TILE, "type": "map",
           "version": "1.8", "width": width}
    (MAP_DIR / "showcase.tmj").write_text(json.dumps(tmj, indent=1) + "\n")


def main() -> None:
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--map", action="store_true", help="also rewrite assets/maps/showcase.tmj from the sketch")
    args = parser.parse_args()
    MAP_DIR.mkdir(parents=True, exist_ok=True)
    build_sheet()
    if args.map:
        build_map()


if __name__ == "__main__":
    main()
