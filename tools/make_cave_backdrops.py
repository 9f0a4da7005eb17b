#!/usr/bin/env python3
"""Draws the Crystal Cave's parallax backdrops: assets/art/backdrops/cave_far.svg and cave_mid.svg.

    python3 tools/make_cave_backdrops.py

Both repeat side by side (every shape that crosses an edge is drawn again one width over), and both are
hazier and bluer than the level's rock, so the ground a player stands on never reads as background.
The far layer is the cavern's depth: a soft vertical glow, distant pillars and a few crystal glints.
The mid layer is nearer and transparent between its shapes: a fringe of stalactites above, mounds with
crystal clusters below. Shapes are drawn from a fixed seed, so the output is the same every run.
"""

import random
from pathlib import Path

OUT = Path(__file__).resolve().parent.parent / "assets" / "art" / "backdrops"
PX = 32  # art pixels per world unit


def fmt(points):
    return "M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in points) + "Z"


def fringe(rnd, width, base, depth, teeth, hang_down):
    """A jagged band along the top (hang_down) or bottom edge, the same height at both ends so it repeats."""
    pts = []
    step = width / teeth
    edge = 0 if hang_down else base + depth * 2
    for i in range(teeth + 1):
        x = i * step
        tip = base + rnd.uniform(0.35, 1.0) * depth if hang_down else base - rnd.uniform(0.35, 1.0) * depth
        root = base + rnd.uniform(0.0, 0.25) * depth if hang_down else base - rnd.uniform(0.0, 0.25) * depth
        if i in (0, teeth):
            tip = root = base
        pts.append((x, root))
        if i < teeth:
            pts.append((x + step * rnd.uniform(0.35, 0.65), tip))
    return [(0, edge)] + pts + [(width, edge)]


def wrapped(shape_d_for_offset, x_min, x_max, width):
    """Draws a shape again one width over when it crosses an edge."""
    out = [shape_d_for_offset(0)]
    if x_min < 0:
        out.append(shape_d_for_offset(width))
    if x_max > width:
        out.append(shape_d_for_offset(-width))
    return out


def crystal(rnd, x, y, size, colour, shade, outline, glow):
    """A cluster of three shards standing on (x, y)."""
    parts = []
    if glow:
        parts.append(f'<circle cx="{x:.1f}" cy="{y - size * 0.6:.1f}" r="{size * 1.6:.1f}" fill="{colour}" '
                     f'fill-opacity="0.10"/>')
    for dx, h, w in ((-0.45, 0.6, 0.3), (0.0, 1.0, 0.38), (0.42, 0.72, 0.3)):
        cx = x + dx * size
        hh, ww = h * size * rnd.uniform(0.85, 1.1), w * size
        lean = rnd.uniform(-0.15, 0.15) * size
        pts = [(cx - ww, y), (cx - ww * 0.8 + lean, y - hh * 0.75), (cx + lean, y - hh), (cx + ww * 0.8 + lean,
                                                                                        y - hh * 0.7), (cx + ww, y)]
        stroke = f' stroke="{outline}" stroke-width="1.5" stroke-linejoin="round"' if outline else ""
        parts.append(f'<path d="{fmt(pts)}" fill="{colour}"{stroke}/>')
        parts.append(f'<path d="{fmt([(cx + lean, y - hh), (cx + ww * 0.8 + lean, y - hh * 0.7), (cx + ww, y), (cx, y)])}" '
                     f'fill="{shade}"/>')
    return parts


def ragged(rnd, points, amount):
    """Nudges a polygon's points sideways, so straight-edged shapes look like rock."""
    out = []
    for (x0, y0), (x1, y1) in zip(points, points[1:] + points[:1]):
        out.append((x0, y0))
        for t in (0.33, 0.66):
            out.append((x0 + (x1 - x0) * t + rnd.uniform(-amount, amount), y0 + (y1 - y0) * t))
    return out


def far_layer():
    rnd = random.Random(5)
    w, h = 20 * PX, 13 * PX
    parts = [
        # SDL2_image's rasteriser reads gradient coordinates in user space only.
        f'<defs><linearGradient id="depth" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="{h}">'
        '<stop offset="0" stop-color="#0e0b24"/><stop offset="0.3" stop-color="#1c1f52"/>'
        '<stop offset="0.62" stop-color="#2c3a7c"/><stop offset="1" stop-color="#1a1a46"/></linearGradient></defs>',
        f'<rect x="0" y="0" width="{w}" height="{h}" fill="url(#depth)"/>',
    ]
    # Distant pillars, tapering towards their middle.
    for _ in range(3):
        cx, top_w, mid_w = rnd.uniform(0, w), rnd.uniform(40, 70), rnd.uniform(16, 30)
        def pillar(off, cx=cx, top_w=top_w, mid_w=mid_w):
            c = cx + off
            pts = [(c - top_w, 0), (c + top_w, 0), (c + mid_w, h * 0.5), (c + top_w * 1.2, h), (c - top_w * 1.2, h),
                   (c - mid_w, h * 0.5)]
            return f'<path d="{fmt(ragged(random.Random(int(cx)), pts, 8))}" fill="#1d2158" fill-opacity="0.9"/>'
        parts += wrapped(pillar, cx - 90, cx + 90, w)
    parts.append(f'<path d="{fmt(fringe(rnd, w, 0, 110, 16, True))}" fill="#141233"/>')
    parts.append(f'<path d="{fmt(fringe(rnd, w, h - 50, 70, 12, False))}" fill="#16163c"/>')
    for _ in range(14):
        x, y = rnd.uniform(10, w - 10), rnd.uniform(h * 0.35, h * 0.85)
        colour = rnd.choice(["#7fe8ff", "#ff9ae2", "#9fdcff"])
        s = rnd.uniform(2.5, 5)
        parts.append(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{s * 3:.1f}" fill="{colour}" fill-opacity="0.07"/>')
        parts.append(f'<path d="{fmt([(x, y - s * 1.6), (x + s * 0.6, y), (x, y + s * 0.8), (x - s * 0.6, y)])}" '
                     f'fill="{colour}" fill-opacity="0.55"/>')
    return w, h, parts


def mid_layer():
    rnd = random.Random(9)
    w, h = 20 * PX, 16 * PX
    parts = []
    # Pillars from roof to floor, a little lit on one side.
    for cx in (rnd.uniform(60, 200), rnd.uniform(380, 560)):
        half = rnd.uniform(26, 40)
        waist = half * rnd.uniform(0.45, 0.6)
        def pillar(off, cx=cx, half=half, waist=waist):
            c = cx + off
            pts = [(c - half * 1.4, 0), (c + half * 1.4, 0), (c + waist, h * 0.45), (c + waist * 1.1, h * 0.6),
                   (c + half * 1.5, h), (c - half * 1.5, h), (c - waist * 1.1, h * 0.6), (c - waist, h * 0.45)]
            lit = [(c + waist * 0.3, h * 0.1), (c + half * 1.2, 0), (c + waist, h * 0.45), (c + waist * 1.1, h * 0.6),
                   (c + half * 1.3, h), (c + waist * 0.4, h)]
            jag = random.Random(int(cx))
            return (f'<path d="{fmt(ragged(jag, pts, 7))}" fill="#2a2b66"/>'
                    f'<path d="{fmt(ragged(jag, lit, 4))}" fill="#333878"/>')
        parts += wrapped(pillar, cx - 70, cx + 70, w)
    parts.append(f'<path d="{fmt(fringe(rnd, w, 0, 120, 14, True))}" fill="#262760"/>')
    parts.append(f'<path d="{fmt(fringe(rnd, w, 40, 40, 22, True))}" fill="#2f3172"/>')
    floor = fringe(rnd, w, h - 70, 80, 10, False)
    parts.append(f'<path d="{fmt(floor)}" fill="#262760"/>')
    parts.append(f'<path d="{fmt(fringe(rnd, w, h - 30, 30, 18, False))}" fill="#202154"/>')
    # Crystal clusters on the floor fringe.
    for _ in range(6):
        x = rnd.uniform(30, w - 30)
        y = h - rnd.uniform(40, 70)
        colour, shade = rnd.choice([("#4cbfe0", "#3794b8"), ("#d86ab8", "#a9528f")])
        parts += crystal(rnd, x, y, rnd.uniform(14, 26), colour, shade, None, True)
    # A few hanging from the roof, upside down.
    for _ in range(4):
        x = rnd.uniform(30, w - 30)
        y = rnd.uniform(40, 70)
        colour, shade = rnd.choice([("#4cbfe0", "#3794b8"), ("#d86ab8", "#a9528f")])
        cluster = crystal(rnd, 0, 0, rnd.uniform(10, 18), colour, shade, None, True)
        parts.append(f'<g transform="translate({x:.1f} {y:.1f}) scale(1 -1)">' + "".join(cluster) + "</g>")
    return w, h, parts


def write(name, layer):
    w, h, parts = layer()
    body = "\n  ".join(parts)
    text = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n  {body}\n'
            f'</svg>\n')
    path = OUT / f"{name}.svg"
    if not path.exists() or path.read_text() != text:
        path.write_text(text)


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    write("cave_far", far_layer)
    write("cave_mid", mid_layer)


if __name__ == "__main__":
    main()
