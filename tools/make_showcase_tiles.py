#!/usr/bin/env python3
"""Builds the showcase tileset from the SVG tiles in assets/art/tiles.

Each tile is rasterised at 32 x 32 pixels and packed, in TILES order, into assets/maps/showcase_tiles.png,
which Tiled shows; the same sheet at 4x (showcase_tiles@4x.png) is what the game draws on a 1080p screen
(about 100 pixels per world unit). The tileset file assets/maps/showcase_tiles.tsj names each tile's
collider. Run it after changing a tile:

    python3 tools/make_showcase_tiles.py          # the sheet and the tileset
    python3 tools/make_showcase_tiles.py --map    # also rewrites assets/maps/showcase.tmj from SKETCH

The committed map is what designers edit in Tiled; --map starts it over from the sketch below.

Tiles are rasterised with SDL2_image (through ctypes), the rasteriser the game itself uses, so the sheet
looks like the game; without it, rsvg-convert, then ImageMagick's convert (whose own SVG renderer leaves
dark seams between shapes and draws no gradients, so keep tiles flat).
"""

import argparse
import ctypes
import json
import shutil
import struct
import subprocess
import sys
import zlib
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
TILE_DIR = ROOT / "assets" / "art" / "tiles"
MAP_DIR = ROOT / "assets" / "maps"
TILE = 32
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


class _Surface(ctypes.Structure):
    _fields_ = [("flags", ctypes.c_uint32), ("format", ctypes.c_void_p), ("w", ctypes.c_int), ("h", ctypes.c_int),
                ("pitch", ctypes.c_int), ("pixels", ctypes.c_void_p)]


def rasterise_with_sdl(svg: Path, size: int) -> bytes | None:
    """RGBA bytes through SDL2_image's own SVG loader, or None when the libraries are not there."""
    try:
        sdl = ctypes.CDLL("libSDL2-2.0.so.0")
        image = ctypes.CDLL("libSDL2_image-2.0.so.0")
    except OSError:
        return None
    sdl.SDL_RWFromConstMem.restype = ctypes.c_void_p
    sdl.SDL_RWFromConstMem.argtypes = [ctypes.c_char_p, ctypes.c_int]
    image.IMG_LoadSizedSVG_RW.restype = ctypes.POINTER(_Surface)
    image.IMG_LoadSizedSVG_RW.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int]
    sdl.SDL_ConvertSurfaceFormat.restype = ctypes.POINTER(_Surface)
    sdl.SDL_ConvertSurfaceFormat.argtypes = [ctypes.POINTER(_Surface), ctypes.c_uint32, ctypes.c_uint32]
    sdl.SDL_FreeSurface.argtypes = [ctypes.POINTER(_Surface)]
    data = svg.read_bytes()
    loaded = image.IMG_LoadSizedSVG_RW(sdl.SDL_RWFromConstMem(data, len(data)), size, size)
    if not loaded:
        sys.exit(f"{svg.name}: SDL2_image could not read it")
    rgba32 = 0x16762004 if sys.byteorder == "little" else 0x16462004  # bytes R, G, B, A in memory
    converted = sdl.SDL_ConvertSurfaceFormat(loaded, rgba32, 0)
    sdl.SDL_FreeSurface(loaded)
    s = converted.contents
    raw = ctypes.string_at(s.pixels, s.pitch * s.h)
    rows = b"".join(raw[y * s.pitch:y * s.pitch + s.w * 4] for y in range(s.h))
    sdl.SDL_FreeSurface(converted)
    return rows


def rasterise(svg: Path, size: int = TILE) -> bytes:
    """RGBA bytes, size x size, of one SVG."""
    pixels = rasterise_with_sdl(svg, size)
    if pixels is not None:
        return pixels
    if shutil.which("rsvg-convert"):
        png = subprocess.run(["rsvg-convert", "-w", str(size), "-h", str(size), str(svg)],
                             check=True, capture_output=True).stdout
        return subprocess.run(["convert", "png:-", "-depth", "8", "rgba:-"], input=png,
                              check=True, capture_output=True).stdout
    return subprocess.run(["convert", "-background", "none", str(svg), "-resize", f"{size}x{size}!", "-depth", "8",
                           "rgba:-"], check=True, capture_output=True).stdout


def write_png(path: Path, width: int, height: int, rgba: bytes) -> None:
    rows = b"".join(b"\x00" + rgba[y * width * 4:(y + 1) * width * 4] for y in range(height))

    def chunk(kind: bytes, data: bytes) -> bytes:
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    path.write_bytes(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9)) +
                     chunk(b"IEND", b""))


def build_sheet() -> None:
    rows = (len(TILES) + COLUMNS - 1) // COLUMNS
    width, height = COLUMNS * TILE, rows * TILE
    for scale in SCALES:
        size = TILE * scale
        sheet_width = width * scale
        sheet = bytearray(sheet_width * height * scale * 4)
        for index, (name, _, _) in enumerate(TILES):
            pixels = rasterise(TILE_DIR / f"{name}.svg", size)
            if len(pixels) != size * size * 4:
                sys.exit(f"{name}.svg: rasterised to {len(pixels)} bytes, expected {size * size * 4}")
            ox, oy = (index % COLUMNS) * size, (index // COLUMNS) * size
            for y in range(size):
                start = ((oy + y) * sheet_width + ox) * 4
                sheet[start:start + size * 4] = pixels[y * size * 4:(y + 1) * size * 4]
        name = "showcase_tiles.png" if scale == 1 else f"showcase_tiles@{scale}x.png"
        write_png(MAP_DIR / name, sheet_width, height * scale, bytes(sheet))

    tiles = [{"id": i, "type": name, "properties": [{"name": "collider", "type": "string", "value": collider}]}
             for i, (name, _, collider) in enumerate(TILES)]
    tileset = {"columns": COLUMNS, "image": "showcase_tiles.png", "imageheight": height, "imagewidth": width,
               "margin": 0, "name": "showcase", "spacing": 0, "tilecount": len(TILES), "tiledversion": "1.8.2",
               "tileheight": TILE, "tiles": tiles, "tilewidth": TILE, "type": "tileset", "version": "1.8"}
    (MAP_DIR / "showcase_tiles.tsj").write_text(json.dumps(tileset, indent=1) + "\n")


def prop(name, kind, value):
    return {"name": name, "type": kind, "value": value}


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
