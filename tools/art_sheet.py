#!/usr/bin/env python3
"""Draws SVG art side by side into one PNG, to look at it without starting the game.

Each SVG is rasterised by SDL2_image (through ctypes), the rasteriser the game uses, at its own size
times --scale (32 art pixels are one world unit; --scale 3 is about what a 1080p screen shows), and
laid out left to right on a background of the Crystal Cave's deep indigo, wrapping into rows:

    python3 tools/art_sheet.py out.png assets/art/hero/*.svg
    python3 tools/art_sheet.py --scale 6 --background "#f4ecd8" out.png assets/art/ui/heart_*.svg

A light background shows how dark outlines read; the default one is what most levels look like.
"""

import argparse
import ctypes
import re
import struct
import sys
import zlib
from pathlib import Path


class _Surface(ctypes.Structure):
    _fields_ = [("flags", ctypes.c_uint32), ("format", ctypes.c_void_p), ("w", ctypes.c_int), ("h", ctypes.c_int),
                ("pitch", ctypes.c_int), ("pixels", ctypes.c_void_p)]


def _libraries():
    try:
        sdl = ctypes.CDLL("libSDL2-2.0.so.0")
        image = ctypes.CDLL("libSDL2_image-2.0.so.0")
    except OSError:
        sys.exit("SDL2 and SDL2_image are needed (scripts/install-deps installs them)")
    sdl.SDL_RWFromConstMem.restype = ctypes.c_void_p
    sdl.SDL_RWFromConstMem.argtypes = [ctypes.c_char_p, ctypes.c_int]
    image.IMG_LoadSizedSVG_RW.restype = ctypes.POINTER(_Surface)
    image.IMG_LoadSizedSVG_RW.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int]
    sdl.SDL_ConvertSurfaceFormat.restype = ctypes.POINTER(_Surface)
    sdl.SDL_ConvertSurfaceFormat.argtypes = [ctypes.POINTER(_Surface), ctypes.c_uint32, ctypes.c_uint32]
    sdl.SDL_FreeSurface.argtypes = [ctypes.POINTER(_Surface)]
    return sdl, image


def svg_size(svg: Path) -> tuple[float, float]:
    head = svg.read_text()[:600]
    width = re.search(r'\bwidth="([\d.]+)"', head)
    height = re.search(r'\bheight="([\d.]+)"', head)
    if not width or not height:
        sys.exit(f"{svg}: the <svg> element needs width and height (art pixels)")
    return float(width.group(1)), float(height.group(1))


def rasterise(libs, svg: Path, width: int, height: int) -> bytes:
    sdl, image = libs
    data = svg.read_bytes()
    loaded = image.IMG_LoadSizedSVG_RW(sdl.SDL_RWFromConstMem(data, len(data)), width, height)
    if not loaded:
        sys.exit(f"{svg}: SDL2_image could not read it")
    rgba32 = 0x16762004 if sys.byteorder == "little" else 0x16462004  # bytes R, G, B, A in memory
    converted = sdl.SDL_ConvertSurfaceFormat(loaded, rgba32, 0)
    sdl.SDL_FreeSurface(loaded)
    s = converted.contents
    raw = ctypes.string_at(s.pixels, s.pitch * s.h)
    rows = b"".join(raw[y * s.pitch:y * s.pitch + s.w * 4] for y in range(s.h))
    sdl.SDL_FreeSurface(converted)
    return rows


def write_png(path: Path, width: int, height: int, rgb: bytes) -> None:
    rows = b"".join(b"\x00" + rgb[y * width * 3:(y + 1) * width * 3] for y in range(height))

    def chunk(kind: bytes, data: bytes) -> bytes:
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    path.write_bytes(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9)) +
                     chunk(b"IEND", b""))


def main() -> None:
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("out", type=Path)
    parser.add_argument("svgs", type=Path, nargs="+")
    parser.add_argument("--scale", type=float, default=3, help="screen pixels per art pixel (default 3)")
    parser.add_argument("--background", default="#2b2250", help="background colour (default the cave's indigo)")
    parser.add_argument("--width", type=int, default=1600, help="sheet width in pixels before wrapping")
    args = parser.parse_args()

    libs = _libraries()
    gap = 12
    bg = bytes.fromhex(args.background.lstrip("#")[:6])
    pieces = []
    for svg in args.svgs:
        w, h = svg_size(svg)
        pw, ph = max(1, round(w * args.scale)), max(1, round(h * args.scale))
        pieces.append((pw, ph, rasterise(libs, svg, pw, ph)))

    # Row layout: left to right, wrapping at the sheet width.
    placed, x, y, row_height, sheet_width = [], gap, gap, 0, 0
    for pw, ph, pixels in pieces:
        if x > gap and x + pw + gap > args.width:
            x, y, row_height = gap, y + row_height + gap, 0
        placed.append((x, y, pw, ph, pixels))
        x += pw + gap
        row_height = max(row_height, ph)
        sheet_width = max(sheet_width, x)
    sheet_height = y + row_height + gap

    sheet = bytearray(bg * (sheet_width * sheet_height))
    for px, py, pw, ph, pixels in placed:
        for row in range(ph):
            for col in range(pw):
                r, g, b, a = pixels[(row * pw + col) * 4:(row * pw + col) * 4 + 4]
                if a == 0:
                    continue
                at = ((py + row) * sheet_width + px + col) * 3
                for c, value in enumerate((r, g, b)):
                    sheet[at + c] = (value * a + sheet[at + c] * (255 - a)) // 255
    write_png(args.out, sheet_width, sheet_height, bytes(sheet))


if __name__ == "__main__":
    main()
