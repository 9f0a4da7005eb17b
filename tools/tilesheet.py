"""Shared by the tileset tools: SVG rasterising, PNG writing and Tiled tileset files.

Tiles are rasterised with SDL2_image (through ctypes), the rasteriser the game itself uses, so a sheet
looks like the game; without it, rsvg-convert, then ImageMagick's convert (whose own SVG renderer leaves
dark seams between shapes and draws no gradients, so keep tiles flat).
"""

import ctypes
import json
import shutil
import struct
import subprocess
import sys
import zlib
from dataclasses import dataclass, field
from pathlib import Path

TILE = 32


@dataclass
class Tile:
    """One cell of a sheet: its SVG, the collider kind its tile-layer cells build, and its Tiled class
    (the template a tile object of it instances; None names the class after the tile, "" leaves it out)."""
    name: str
    collider: str = "none"
    template: str | None = None
    properties: list = field(default_factory=list)


class _Surface(ctypes.Structure):
    _fields_ = [("flags", ctypes.c_uint32), ("format", ctypes.c_void_p), ("w", ctypes.c_int), ("h", ctypes.c_int),
                ("pitch", ctypes.c_int), ("pixels", ctypes.c_void_p)]


def rasterise_with_sdl(data: bytes, width: int, height: int, what: str) -> bytes | None:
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
    loaded = image.IMG_LoadSizedSVG_RW(sdl.SDL_RWFromConstMem(data, len(data)), width, height)
    if not loaded:
        sys.exit(f"{what}: SDL2_image could not read it")
    rgba32 = 0x16762004 if sys.byteorder == "little" else 0x16462004  # bytes R, G, B, A in memory
    converted = sdl.SDL_ConvertSurfaceFormat(loaded, rgba32, 0)
    sdl.SDL_FreeSurface(loaded)
    s = converted.contents
    raw = ctypes.string_at(s.pixels, s.pitch * s.h)
    rows = b"".join(raw[y * s.pitch:y * s.pitch + s.w * 4] for y in range(s.h))
    sdl.SDL_FreeSurface(converted)
    return rows


def rasterise(svg: Path, width: int, height: int | None = None) -> bytes:
    """RGBA bytes, width x height, of one SVG file."""
    height = width if height is None else height
    pixels = rasterise_with_sdl(svg.read_bytes(), width, height, svg.name)
    if pixels is not None:
        return pixels
    if shutil.which("rsvg-convert"):
        png = subprocess.run(["rsvg-convert", "-w", str(width), "-h", str(height), str(svg)],
                             check=True, capture_output=True).stdout
        return subprocess.run(["convert", "png:-", "-depth", "8", "rgba:-"], input=png,
                              check=True, capture_output=True).stdout
    return subprocess.run(["convert", "-background", "none", str(svg), "-resize", f"{width}x{height}!", "-depth",
                           "8", "rgba:-"], check=True, capture_output=True).stdout


def write_png(path: Path, width: int, height: int, rgba: bytes) -> None:
    rows = b"".join(b"\x00" + rgba[y * width * 4:(y + 1) * width * 4] for y in range(height))

    def chunk(kind: bytes, data: bytes) -> bytes:
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    path.write_bytes(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9)) +
                     chunk(b"IEND", b""))


def prop(name, kind, value):
    return {"name": name, "type": kind, "value": value}


def build_sheet(tiles: list[Tile], svg_dir: Path, out_dir: Path, name: str, columns: int, scales: list[int],
                extra: dict | None = None) -> None:
    """Packs the tiles, in list order, into out_dir/name.png (and name@Nx.png for each scale above 1), and
    writes the Tiled tileset out_dir/name.tsj naming each tile's collider and class. `extra` adds members
    to the tileset (wang sets, for instance)."""
    rows = (len(tiles) + columns - 1) // columns
    width, height = columns * TILE, rows * TILE
    for scale in scales:
        size = TILE * scale
        sheet_width = width * scale
        sheet = bytearray(sheet_width * height * scale * 4)
        for index, tile in enumerate(tiles):
            pixels = rasterise(svg_dir / f"{tile.name}.svg", size)
            if len(pixels) != size * size * 4:
                sys.exit(f"{tile.name}.svg: rasterised to {len(pixels)} bytes, expected {size * size * 4}")
            ox, oy = (index % columns) * size, (index // columns) * size
            for y in range(size):
                start = ((oy + y) * sheet_width + ox) * 4
                sheet[start:start + size * 4] = pixels[y * size * 4:(y + 1) * size * 4]
        file = f"{name}.png" if scale == 1 else f"{name}@{scale}x.png"
        write_png(out_dir / file, sheet_width, height * scale, bytes(sheet))

    entries = []
    for i, tile in enumerate(tiles):
        entry = {"id": i}
        kind = tile.name if tile.template is None else tile.template
        if kind:
            entry["type"] = kind
        entry["properties"] = [prop("collider", "string", tile.collider)] + tile.properties
        entries.append(entry)
    tileset = {"columns": columns, "image": f"{name}.png", "imageheight": height, "imagewidth": width,
               "margin": 0, "name": name.removesuffix("_tiles"), "spacing": 0, "tilecount": len(tiles),
               "tiledversion": "1.8.2", "tileheight": TILE, "tiles": entries, "tilewidth": TILE, "type": "tileset",
               "version": "1.8"}
    if extra:
        tileset.update(extra)
    (out_dir / f"{name}.tsj").write_text(json.dumps(tileset, indent=1) + "\n")
