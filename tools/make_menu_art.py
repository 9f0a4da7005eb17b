#!/usr/bin/env python3
"""Writes the menu's art, assets/art/menu/*.svg, and the loading-screen pictures of the locations
that have none yet (assets/art/ui/loading_<location>.svg):

    python3 tools/make_menu_art.py

- background: Tankvilas at night, the elves' tree city under the moon, lanterns in the branches;
  the top centre stays dark sky for the logo, the middle calm for the buttons.
- logo_crest: the ornament behind the game's name (the name itself is a text label): two golden
  leaf sprays around a staff whose crystal glows poison green.
- location_map: the world as a painted map, one region per location, joined by a dotted road.
- icons (64 x 64): shop, credits, options gear, pause, sound, music, master volume, and one badge per
  location for the map's buttons.
- loading screens for the Labyrinth of Grindmur, the Tregan Forest, the Litirite Waterfalls and
  Tankvilas, laid out like the Crystal Cave's (dark top centre for the name, calm bottom band).

Flat shapes with a dark outline, two tones and one highlight, in each location's palette. Seeded, so
the output never changes by itself.
"""

import math
import random
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
MENU = ROOT / "assets" / "art" / "menu"
UI = ROOT / "assets" / "art" / "ui"

# Tankvilas
WOOD, WOOD_SHADE, WOOD_DARK = "#8a5a3c", "#6b4430", "#3a2418"
LEAF, LEAF_SHADE, LEAF_LIGHT = "#e0b64a", "#b48a34", "#f3d98a"
TEAL, TEAL_SHADE = "#3fb8a6", "#2a7e72"
NIGHT, NIGHT_LOW = "#1d2540", "#2c3a5e"
LANTERN = "#ffe08a"
OUTLINE = "#120c08"
# Crystal Cave
INDIGO, VIOLET, CYAN, PINK, MOSS = "#2b2250", "#5b3f9a", "#5fe1ff", "#ff7ad9", "#4f8a5b"
# Labyrinth of Grindmur
STONE, SANDSTONE, TORCH, SHADOW, RUST = "#7a6a58", "#b59a6d", "#ffb347", "#2e2620", "#9c4a2f"
# Tregan Forest
BARK, FOREST_LEAF, BRIGHT_LEAF, SWAMP, MIST = "#5a3b24", "#3f7d3a", "#8cc63f", "#3b5d4a", "#cfe3d4"
# Litirite Waterfalls
SLATE, WATER, FOAM, WET_MOSS, SUNLIT = "#3d4a5c", "#3fa7d6", "#e8f6ff", "#5c8f5a", "#c9b48a"
# Staff crystals
POISON = "#7be36a"


def svg(width, height, body, view=None, note=""):
    view = view or f"0 0 {width} {height}"
    comment = f"  <!-- {note} -->\n" if note else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" viewBox="{view}">\n'
            f"{comment}{body}</svg>\n")


def write(path: Path, content: str) -> None:
    path.parent.mkdir(parents=True, exist_ok=True)
    if not path.exists() or path.read_text() != content:
        path.write_text(content)


def pts(points):
    return " ".join(f"{x:.1f} {y:.1f}" for x, y in points)


def stars(rnd, count, width, height, colour=LANTERN):
    out = []
    for _ in range(count):
        x, y = rnd.uniform(0, width), rnd.uniform(0, height)
        r = rnd.choice([0.6, 0.8, 0.8, 1.1, 1.5])
        out.append(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{r}" fill="{colour}" fill-opacity="{rnd.uniform(0.35, 0.9):.2f}"/>')
    return "\n  ".join(out)


def lantern(x, y, r=3.2):
    return (f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{r * 3.2:.1f}" fill="{LANTERN}" fill-opacity="0.16"/>'
            f'<line x1="{x:.1f}" y1="{y - r * 2.4:.1f}" x2="{x:.1f}" y2="{y - r:.1f}" stroke="{OUTLINE}" stroke-width="0.8"/>'
            f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{r}" fill="{LANTERN}" stroke="{OUTLINE}" stroke-width="0.9"/>')


def canopy(rnd, cx, cy, rx, ry, lobes=9):
    """A leafy crown of overlapping lobes, gold with a shaded underside and a lit top."""
    shapes = []
    for i in range(lobes):
        a = math.pi * 2 * i / lobes
        x = cx + math.cos(a) * rx * 0.62
        y = cy + math.sin(a) * ry * 0.5
        r = rnd.uniform(0.42, 0.55) * (rx + ry) / 2
        shapes.append((x, y, r))
    base = "".join(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{r:.1f}" fill="{LEAF}" stroke="{OUTLINE}" stroke-width="1.6"/>'
                   for x, y, r in shapes)
    fill = "".join(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{r - 1.4:.1f}" fill="{LEAF}"/>' for x, y, r in shapes)
    shade = f'<ellipse cx="{cx:.1f}" cy="{cy + ry * 0.38:.1f}" rx="{rx * 0.86:.1f}" ry="{ry * 0.34:.1f}" fill="{LEAF_SHADE}"/>'
    light = "".join(f'<ellipse cx="{x - r * 0.2:.1f}" cy="{y - r * 0.45:.1f}" rx="{r * 0.38:.1f}" ry="{r * 0.16:.1f}" fill="{LEAF_LIGHT}" fill-opacity="0.8"/>'
                    for x, y, r in shapes if y < cy)
    return base + fill + shade + light


def trunk(x, top, bottom, width, lean=0):
    """A living-wood trunk flaring into roots, with a shaded right side."""
    w = width / 2
    body = (f'M{x - w + lean:.1f} {top} C{x - w:.1f} {top + (bottom - top) * 0.5:.1f} {x - w * 0.9:.1f} {bottom - 30:.1f} '
            f'{x - w * 2.4:.1f} {bottom} L{x + w * 2.4:.1f} {bottom} C{x + w * 0.9:.1f} {bottom - 30:.1f} '
            f'{x + w:.1f} {top + (bottom - top) * 0.5:.1f} {x + w + lean:.1f} {top} Z')
    shade = (f'M{x + w * 0.25 + lean:.1f} {top} C{x + w * 0.3:.1f} {top + (bottom - top) * 0.5:.1f} {x + w * 0.4:.1f} {bottom - 30:.1f} '
             f'{x + w * 1.2:.1f} {bottom} L{x + w * 2.4:.1f} {bottom} C{x + w * 0.9:.1f} {bottom - 30:.1f} '
             f'{x + w:.1f} {top + (bottom - top) * 0.5:.1f} {x + w + lean:.1f} {top} Z')
    return (f'<path d="{body}" fill="{WOOD}" stroke="{OUTLINE}" stroke-width="2" stroke-linejoin="round"/>'
            f'<path d="{shade}" fill="{WOOD_SHADE}"/>')


def house(x, y, w, h):
    """A round elven house on a branch: a teal-lit window and a leaf-gold roof."""
    return (f'<ellipse cx="{x}" cy="{y}" rx="{w / 2}" ry="{h / 2}" fill="{WOOD_SHADE}" stroke="{OUTLINE}" stroke-width="1.6"/>'
            f'<path d="M{x - w / 2 - 4} {y - h * 0.15} Q{x} {y - h * 1.05} {x + w / 2 + 4} {y - h * 0.15} Z" fill="{LEAF_SHADE}" stroke="{OUTLINE}" stroke-width="1.6" stroke-linejoin="round"/>'
            f'<ellipse cx="{x}" cy="{y + h * 0.08}" rx="{w * 0.16}" ry="{h * 0.22}" fill="{TEAL}" stroke="{OUTLINE}" stroke-width="1"/>'
            f'<ellipse cx="{x}" cy="{y + h * 0.08}" rx="{w * 0.3}" ry="{h * 0.36}" fill="{TEAL}" fill-opacity="0.18"/>')


def background():
    rnd = random.Random(9)
    parts = [f'''  <defs>
    <linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#121831"/>
      <stop offset="0.7" stop-color="{NIGHT}"/>
      <stop offset="1" stop-color="{NIGHT_LOW}"/>
    </linearGradient>
  </defs>
  <rect width="960" height="540" fill="url(#sky)"/>
  {stars(rnd, 140, 960, 330)}
  <circle cx="780" cy="92" r="64" fill="#f4ecd8" fill-opacity="0.07"/>
  <circle cx="780" cy="92" r="46" fill="#f4ecd8" fill-opacity="0.1"/>
  <circle cx="780" cy="92" r="32" fill="#f4ecd8" stroke="{OUTLINE}" stroke-width="1.5"/>
  <circle cx="770" cy="86" r="5" fill="#ddd2b8"/><circle cx="790" cy="102" r="3.6" fill="#ddd2b8"/><circle cx="786" cy="80" r="2.4" fill="#ddd2b8"/>''']
    # far hills and a far tree line
    parts.append(f'  <path d="M0 372 Q120 330 240 356 Q360 318 480 350 Q600 322 720 348 Q840 318 960 344 L960 540 L0 540 Z" fill="#18203a"/>')
    far = []
    for i in range(26):
        x = i * 40 + rnd.uniform(-8, 8)
        h = rnd.uniform(40, 80)
        far.append(f'<ellipse cx="{x:.1f}" cy="{352 - h * 0.5:.1f}" rx="{rnd.uniform(18, 28):.1f}" ry="{h * 0.55:.1f}" fill="#1b2442"/>')
    parts.append("  " + "".join(far))
    # the great trees, left and right, framing the middle
    for x, top, width, crown in [(90, 140, 46, (110, 150, 150, 110)), (300, 230, 30, (300, 215, 100, 70)),
                                 (660, 230, 30, (660, 215, 100, 70)), (880, 120, 52, (860, 130, 160, 120))]:
        parts.append("  " + trunk(x, top, 540, width))
        parts.append("  " + canopy(rnd, *crown))
    # branches with houses, bridges and lanterns
    parts.append(f'''  <path d="M112 300 Q190 280 262 296" fill="none" stroke="{OUTLINE}" stroke-width="9" stroke-linecap="round"/>
  <path d="M112 300 Q190 280 262 296" fill="none" stroke="{WOOD}" stroke-width="5.6" stroke-linecap="round"/>
  <path d="M690 300 Q770 276 852 290" fill="none" stroke="{OUTLINE}" stroke-width="9" stroke-linecap="round"/>
  <path d="M690 300 Q770 276 852 290" fill="none" stroke="{WOOD}" stroke-width="5.6" stroke-linecap="round"/>
  <path d="M318 338 Q480 380 642 338" fill="none" stroke="{OUTLINE}" stroke-width="6" stroke-linecap="round"/>
  <path d="M318 338 Q480 380 642 338" fill="none" stroke="{WOOD_SHADE}" stroke-width="3.2" stroke-linecap="round"/>
  <path d="M318 330 Q480 372 642 330" fill="none" stroke="{WOOD_DARK}" stroke-width="1.2" stroke-dasharray="2 5"/>''')
    # the night over the trees; the lights come after it and keep their glow
    parts.append(f'  <rect width="960" height="540" fill="{NIGHT}" fill-opacity="0.45"/>')
    parts.append("  " + house(150, 262, 46, 40) + house(820, 252, 50, 44) + house(96, 408, 42, 36) + house(888, 420, 46, 40))
    parts.append("  " + "".join(lantern(x, y) for x, y in
                               [(360, 350), (420, 362), (480, 366), (540, 362), (600, 350), (200, 292), (236, 294),
                                (730, 292), (770, 286), (70, 220), (900, 200), (300, 250), (660, 250)]))
    # fireflies and the ground
    parts.append("  " + "".join(
        f'<circle cx="{rnd.uniform(0, 960):.1f}" cy="{rnd.uniform(380, 500):.1f}" r="1.3" fill="{TEAL}" fill-opacity="{rnd.uniform(0.5, 0.95):.2f}"/>'
        for _ in range(40)))
    parts.append(f'''  <path d="M0 488 Q160 470 320 486 Q480 500 640 484 Q800 470 960 486 L960 540 L0 540 Z" fill="#10162a" stroke="{OUTLINE}" stroke-width="1.5"/>
  <path d="M0 500 Q240 492 480 506 Q720 494 960 502 L960 540 L0 540 Z" fill="#0c1122"/>''')
    return svg(1920, 1080, "\n".join(parts) + "\n", "0 0 960 540",
               "Main menu: Tankvilas at night. The top centre stays sky for the logo, the middle calm for the buttons.")


def logo_crest():
    sprays = []
    for side in (-1, 1):
        p0, p1, p2 = (225 + side * 60, 128), (225 + side * 150, 118), (225 + side * 196, 58)
        leaves = []
        for i in range(9):
            t = 0.12 + i * 0.11
            x = (1 - t) ** 2 * p0[0] + 2 * (1 - t) * t * p1[0] + t * t * p2[0]
            y = (1 - t) ** 2 * p0[1] + 2 * (1 - t) * t * p1[1] + t * t * p2[1]
            dx = 2 * (1 - t) * (p1[0] - p0[0]) + 2 * t * (p2[0] - p1[0])
            dy = 2 * (1 - t) * (p1[1] - p0[1]) + 2 * t * (p2[1] - p1[1])
            along = math.degrees(math.atan2(dy, dx))
            a = along + (-38 if i % 2 else 38) * side
            size = 1.0 - t * 0.35
            leaves.append(f'<g transform="translate({x:.1f} {y:.1f}) rotate({a:.1f}) scale({size:.2f})">'
                          f'<path d="M0 0 Q12 -9 26 0 Q12 9 0 0 Z" fill="{LEAF}" stroke="{OUTLINE}" stroke-width="1.8" stroke-linejoin="round"/>'
                          f'<path d="M3 0.6 Q12 4.6 23 0.4" fill="none" stroke="{LEAF_SHADE}" stroke-width="2"/></g>')
        branch = f"M{p0[0]} {p0[1]} Q{p1[0]} {p1[1]} {p2[0]} {p2[1]}"
        sprays.append(f'<path d="{branch}" fill="none" stroke="{OUTLINE}" stroke-width="5" stroke-linecap="round"/>'
                      f'<path d="{branch}" fill="none" stroke="{WOOD}" stroke-width="2.6" stroke-linecap="round"/>'
                      + "".join(leaves))
    staff = (f'<path d="M70 146 L380 146" stroke="{OUTLINE}" stroke-width="9" stroke-linecap="round"/>'
             f'<path d="M70 146 L380 146" stroke="{WOOD}" stroke-width="5" stroke-linecap="round"/>'
             f'<path d="M74 147.4 L376 147.4" stroke="{WOOD_SHADE}" stroke-width="1.6"/>'
             f'<circle cx="225" cy="146" r="17" fill="{POISON}" fill-opacity="0.25"/>'
             f'<path d="M225 132 L236 146 L225 160 L214 146 Z" fill="{POISON}" stroke="{OUTLINE}" stroke-width="2" stroke-linejoin="round"/>'
             f'<path d="M225 136 L231 146 L225 146 Z" fill="#e4ffd9"/>'
             f'<path d="M380 146 L392 140 L392 152 Z" fill="{LEAF}" stroke="{OUTLINE}" stroke-width="1.6" stroke-linejoin="round"/>')
    glow = f'<ellipse cx="225" cy="84" rx="210" ry="70" fill="{NIGHT}" fill-opacity="0.55"/>'
    return svg(900, 330, "  " + glow + "\n  " + "\n  ".join(sprays) + "\n  " + staff + "\n", "0 0 450 165",
               "The logo's ornament: leaf sprays around the name, over a staff with a poison-green crystal.")


def icon(body, note):
    return svg(64, 64, body, note=note)


def gear():
    teeth = []
    for k in range(32):
        a = math.pi * 2 * (k + 0.5) / 32
        r = 26 if k % 4 < 2 else 20
        teeth.append(f"{'M' if k == 0 else 'L'}{32 + math.cos(a) * r:.1f} {32 + math.sin(a) * r:.1f}")
    return (f'  <path d="{" ".join(teeth)} Z" fill="{LEAF}" stroke="{OUTLINE}" stroke-width="2.4" stroke-linejoin="round"/>\n'
            f'  <circle cx="32" cy="32" r="15" fill="{LEAF_SHADE}"/>\n'
            f'  <circle cx="32" cy="32" r="8" fill="{WOOD_DARK}" stroke="{OUTLINE}" stroke-width="2"/>\n'
            f'  <path d="M18 22 Q24 14 34 13" fill="none" stroke="{LEAF_LIGHT}" stroke-width="2.4" stroke-linecap="round"/>\n')


ICONS = {
    "icon_shop": ("The shop: a satchel with a staff and a coin.", f'''  <path d="M44 6 L22 44" stroke="{OUTLINE}" stroke-width="5" stroke-linecap="round"/>
  <path d="M44 6 L22 44" stroke="{WOOD}" stroke-width="2.6" stroke-linecap="round"/>
  <path d="M44 3 L49 8 L44 13 L39 8 Z" fill="{POISON}" stroke="{OUTLINE}" stroke-width="1.6"/>
  <path d="M10 28 Q10 22 16 22 L46 22 Q52 22 52 28 L50 54 Q50 58 46 58 L16 58 Q12 58 12 54 Z" fill="{WOOD}" stroke="{OUTLINE}" stroke-width="2.4" stroke-linejoin="round"/>
  <path d="M14 44 L50 44 L50 54 Q50 58 46 58 L16 58 Q12 58 12 54 Z" fill="{WOOD_SHADE}"/>
  <path d="M10 28 Q31 38 52 28 L52 32 Q31 42 10 32 Z" fill="{WOOD_DARK}"/>
  <circle cx="44" cy="48" r="9" fill="#f5c542" stroke="{OUTLINE}" stroke-width="2"/>
  <circle cx="44" cy="48" r="5" fill="none" stroke="#c4901c" stroke-width="1.4"/>
  <path d="M15 26 Q20 24 26 24" fill="none" stroke="#c89a72" stroke-width="2" stroke-linecap="round"/>
'''),
    "icon_credits": ("Credits: an open book with a quill.", f'''  <path d="M6 16 Q18 10 32 16 Q46 10 58 16 L58 52 Q46 46 32 52 Q18 46 6 52 Z" fill="#f4ecd8" stroke="{OUTLINE}" stroke-width="2.4" stroke-linejoin="round"/>
  <path d="M32 16 L32 52" stroke="{OUTLINE}" stroke-width="2"/>
  <path d="M32 16 Q46 10 58 16 L58 52 Q46 46 32 52 Z" fill="#ddd2b8"/>
  <path d="M12 24 L26 22 M12 31 L26 29 M12 38 L24 36" stroke="{WOOD_SHADE}" stroke-width="2" stroke-linecap="round"/>
  <path d="M54 4 Q40 14 36 40 L40 40 Q46 18 54 4 Z" fill="{LEAF}" stroke="{OUTLINE}" stroke-width="1.8" stroke-linejoin="round"/>
  <path d="M36 40 L34 46" stroke="{OUTLINE}" stroke-width="2" stroke-linecap="round"/>
'''),
    "icon_gear": ("Options: a gear.", gear()),
    "icon_pause": ("Pause: two bars.", f'''  <rect x="14" y="10" width="13" height="44" rx="4" fill="#f4ecd8" stroke="{OUTLINE}" stroke-width="2.4"/>
  <rect x="37" y="10" width="13" height="44" rx="4" fill="#f4ecd8" stroke="{OUTLINE}" stroke-width="2.4"/>
  <rect x="22" y="12" width="3" height="40" fill="#ddd2b8"/><rect x="45" y="12" width="3" height="40" fill="#ddd2b8"/>
'''),
    "icon_sound": ("Sound effects: a speaker with a burst.", f'''  <path d="M8 24 L18 24 L30 12 L30 52 L18 40 L8 40 Z" fill="#f4ecd8" stroke="{OUTLINE}" stroke-width="2.4" stroke-linejoin="round"/>
  <path d="M18 40 L30 52 L30 44 Z" fill="#ddd2b8"/>
  <path d="M40 32 L58 32 M40 20 L54 12 M40 44 L54 52" stroke="{LEAF}" stroke-width="4" stroke-linecap="round"/>
'''),
    "icon_music": ("Music: two notes.", f'''  <path d="M22 46 L22 14 L52 8 L52 40" fill="none" stroke="{OUTLINE}" stroke-width="6" stroke-linejoin="round"/>
  <path d="M22 46 L22 14 L52 8 L52 40" fill="none" stroke="#f4ecd8" stroke-width="3" stroke-linejoin="round"/>
  <path d="M22 14 L52 8 L52 16 L22 22 Z" fill="#f4ecd8" stroke="{OUTLINE}" stroke-width="2"/>
  <ellipse cx="15" cy="47" rx="9" ry="7" fill="{LEAF}" stroke="{OUTLINE}" stroke-width="2.4"/>
  <ellipse cx="45" cy="41" rx="9" ry="7" fill="{LEAF}" stroke="{OUTLINE}" stroke-width="2.4"/>
'''),
    "icon_check": ("Equipped: a teal seal with a check mark.", f'''  <circle cx="32" cy="32" r="27" fill="{TEAL}" stroke="{OUTLINE}" stroke-width="3"/>
  <path d="M14 38 Q22 50 32 54 Q46 50 54 36 Q46 46 32 48 Q22 46 14 38 Z" fill="{TEAL_SHADE}"/>
  <path d="M19 33 L28 42 L46 22" fill="none" stroke="{OUTLINE}" stroke-width="9" stroke-linecap="round" stroke-linejoin="round"/>
  <path d="M19 33 L28 42 L46 22" fill="none" stroke="#f4ecd8" stroke-width="5" stroke-linecap="round" stroke-linejoin="round"/>
'''),
    "icon_master": ("All sound: a speaker with waves.", f'''  <path d="M6 24 L16 24 L28 12 L28 52 L16 40 L6 40 Z" fill="#f4ecd8" stroke="{OUTLINE}" stroke-width="2.4" stroke-linejoin="round"/>
  <path d="M16 40 L28 52 L28 44 Z" fill="#ddd2b8"/>
  <path d="M36 22 Q42 32 36 42" fill="none" stroke="{LEAF}" stroke-width="4" stroke-linecap="round"/>
  <path d="M44 14 Q54 32 44 50" fill="none" stroke="{LEAF}" stroke-width="4" stroke-linecap="round"/>
'''),
}

# The map's location badges, 96 x 96.
BADGES = {
    "badge_crystal_cave": ("Crystal Cave: crystals in a cave mouth.", f'''  <path d="M8 84 Q12 24 48 14 Q84 24 88 84 Z" fill="{INDIGO}" stroke="{OUTLINE}" stroke-width="3" stroke-linejoin="round"/>
  <path d="M24 84 Q28 44 48 38 Q68 44 72 84 Z" fill="#120e24"/>
  <path d="M38 84 L44 52 L52 84 Z" fill="{CYAN}" stroke="{OUTLINE}" stroke-width="2" stroke-linejoin="round"/>
  <path d="M50 84 L58 60 L64 84 Z" fill="{PINK}" stroke="{OUTLINE}" stroke-width="2" stroke-linejoin="round"/>
  <path d="M30 84 L34 66 L40 84 Z" fill="{CYAN}" stroke="{OUTLINE}" stroke-width="2" stroke-linejoin="round"/>
  <path d="M42 56 L44 52 L46 62 Z" fill="#e8fbff"/>
  <path d="M20 40 Q30 24 46 20" fill="none" stroke="{VIOLET}" stroke-width="4" stroke-linecap="round"/>
'''),
    "badge_labyrinth": ("Labyrinth of Grindmur: a stone gate with a torch.", f'''  <rect x="10" y="22" width="76" height="64" fill="{STONE}" stroke="{OUTLINE}" stroke-width="3"/>
  <path d="M10 40 H86 M10 58 H86 M30 22 V40 M60 22 V40 M20 40 V58 M48 40 V58 M74 40 V58 M34 58 V86 M64 58 V86" stroke="{SHADOW}" stroke-width="2"/>
  <path d="M34 86 L34 56 Q48 42 62 56 L62 86 Z" fill="{SHADOW}" stroke="{OUTLINE}" stroke-width="2.4"/>
  <rect x="10" y="14" width="76" height="10" fill="{SANDSTONE}" stroke="{OUTLINE}" stroke-width="3"/>
  <path d="M76 50 L76 66" stroke="{OUTLINE}" stroke-width="4"/>
  <circle cx="76" cy="46" r="9" fill="{TORCH}" fill-opacity="0.3"/>
  <path d="M76 38 Q82 46 76 52 Q70 46 76 38 Z" fill="{TORCH}" stroke="{OUTLINE}" stroke-width="1.6"/>
'''),
    "badge_tregan": ("Tregan Forest: two trees over a swamp.", f'''  <ellipse cx="48" cy="82" rx="40" ry="8" fill="{SWAMP}" stroke="{OUTLINE}" stroke-width="2.4"/>
  <path d="M30 82 L30 52" stroke="{OUTLINE}" stroke-width="8"/><path d="M30 82 L30 52" stroke="{BARK}" stroke-width="4"/>
  <path d="M64 82 L64 44" stroke="{OUTLINE}" stroke-width="9"/><path d="M64 82 L64 44" stroke="{BARK}" stroke-width="5"/>
  <circle cx="30" cy="44" r="18" fill="{FOREST_LEAF}" stroke="{OUTLINE}" stroke-width="3"/>
  <circle cx="64" cy="32" r="22" fill="{FOREST_LEAF}" stroke="{OUTLINE}" stroke-width="3"/>
  <path d="M52 24 Q60 14 72 16" fill="none" stroke="{BRIGHT_LEAF}" stroke-width="4" stroke-linecap="round"/>
  <path d="M20 38 Q24 32 32 32" fill="none" stroke="{BRIGHT_LEAF}" stroke-width="3.4" stroke-linecap="round"/>
'''),
    "badge_litirite": ("Litirite Waterfalls: a fall between cliffs.", f'''  <path d="M6 88 L6 20 L34 14 L36 88 Z" fill="{SLATE}" stroke="{OUTLINE}" stroke-width="3" stroke-linejoin="round"/>
  <path d="M90 88 L90 26 L62 14 L60 88 Z" fill="{SLATE}" stroke="{OUTLINE}" stroke-width="3" stroke-linejoin="round"/>
  <path d="M34 16 L62 16 L60 80 L36 80 Z" fill="{WATER}" stroke="{OUTLINE}" stroke-width="2.4"/>
  <path d="M42 20 L42 76 M50 18 L50 78 M56 20 L55 74" stroke="{FOAM}" stroke-width="2.4" stroke-linecap="round"/>
  <ellipse cx="48" cy="82" rx="26" ry="7" fill="{FOAM}" stroke="{OUTLINE}" stroke-width="2"/>
  <path d="M6 24 L34 18 L34 26 L6 30 Z M62 18 L90 30 L90 36 L62 24 Z" fill="{WET_MOSS}"/>
'''),
    "badge_ivory": ("Ivory Tower: a pale tower under stars.", f'''  <path d="M36 88 L40 30 L56 30 L60 88 Z" fill="#efe6d0" stroke="{OUTLINE}" stroke-width="3" stroke-linejoin="round"/>
  <path d="M50 30 L56 30 L60 88 L52 88 Z" fill="#cfc3a6"/>
  <path d="M32 32 L48 8 L64 32 Z" fill="{LEAF}" stroke="{OUTLINE}" stroke-width="3" stroke-linejoin="round"/>
  <rect x="44" y="44" width="8" height="12" rx="4" fill="{TEAL}" stroke="{OUTLINE}" stroke-width="1.6"/>
  <circle cx="18" cy="20" r="2.4" fill="{LANTERN}"/><circle cx="80" cy="14" r="2" fill="{LANTERN}"/><circle cx="76" cy="40" r="1.6" fill="{LANTERN}"/>
'''),
    "badge_blackwall": ("The far wall: dark ramparts under a red sky.", f'''  <path d="M6 60 Q48 30 90 60 L90 88 L6 88 Z" fill="#5a2020" fill-opacity="0.6"/>
  <path d="M6 88 L6 46 L16 46 L16 38 L26 38 L26 46 L40 46 L40 38 L56 38 L56 46 L70 46 L70 38 L80 38 L80 46 L90 46 L90 88 Z" fill="#1e1a22" stroke="{OUTLINE}" stroke-width="3" stroke-linejoin="round"/>
  <path d="M40 88 L40 66 Q48 58 56 66 L56 88 Z" fill="#0a080c"/>
  <path d="M10 58 H86 M10 72 H36 M60 72 H86" stroke="#3a3340" stroke-width="2"/>
'''),
}


def location_map():
    """1500 x 760 map; each region's centre is where its button sits (see make_menu.py)."""
    rnd = random.Random(4)
    body = [f'''  <rect x="4" y="4" width="742" height="372" rx="18" fill="#22304a" stroke="{OUTLINE}" stroke-width="4"/>
  <path d="M30 330 Q60 280 40 220 Q30 150 90 110 Q160 60 260 70 Q360 40 460 60 Q560 40 640 80 Q720 120 710 200 Q730 280 680 330 Q560 360 420 346 Q260 366 140 352 Q60 356 30 330 Z" fill="#3b4a3a" stroke="{OUTLINE}" stroke-width="3" stroke-linejoin="round"/>
  <path d="M60 320 Q80 280 66 226 Q60 170 110 134 Q170 96 260 102 Q350 78 450 94 Q540 80 614 110 Q680 146 676 206 Q690 272 648 310 Q540 336 420 326 Q270 342 150 330 Q86 334 60 320 Z" fill="#465a40"/>''']
    # regions
    body.append(f'''  <path d="M70 250 Q80 170 150 150 Q210 170 220 250 Z" fill="{INDIGO}" stroke="{OUTLINE}" stroke-width="2.4"/>
  <path d="M110 250 Q118 206 150 198 Q182 206 188 250 Z" fill="#120e24"/>
  <path d="M140 250 L146 222 L152 250 Z M154 250 L160 230 L166 250 Z" fill="{CYAN}"/>
  <rect x="250" y="140" width="130" height="100" fill="{STONE}" stroke="{OUTLINE}" stroke-width="2.4"/>
  <path d="M250 165 H330 M290 165 V200 M270 200 H380 M340 200 V240 M250 220 H310" stroke="{SHADOW}" stroke-width="3"/>
  <path d="M416 150 Q470 100 530 150 Q560 200 520 250 Q470 280 420 250 Q390 200 416 150 Z" fill="{FOREST_LEAF}" stroke="{OUTLINE}" stroke-width="2.4"/>''')
    for _ in range(14):
        x, y = rnd.uniform(420, 525), rnd.uniform(140, 245)
        body.append(f'  <circle cx="{x:.1f}" cy="{y:.1f}" r="{rnd.uniform(7, 12):.1f}" fill="{BRIGHT_LEAF if rnd.random() < 0.3 else "#356a31"}" stroke="{OUTLINE}" stroke-width="1.2"/>')
    body.append(f'''  <ellipse cx="470" cy="262" rx="40" ry="9" fill="{SWAMP}"/>
  <path d="M570 130 L610 120 L640 150 L650 250 L570 250 Z" fill="{SLATE}" stroke="{OUTLINE}" stroke-width="2.4" stroke-linejoin="round"/>
  <path d="M596 126 L616 126 L618 246 L596 246 Z" fill="{WATER}"/>
  <path d="M602 130 V240 M610 130 V242" stroke="{FOAM}" stroke-width="2"/>
  <ellipse cx="607" cy="252" rx="30" ry="7" fill="{FOAM}"/>
  <path d="M676 64 L680 26 L690 26 L694 64 Z" fill="#efe6d0" stroke="{OUTLINE}" stroke-width="2"/>
  <path d="M672 28 L685 8 L698 28 Z" fill="{LEAF}" stroke="{OUTLINE}" stroke-width="2"/>
  <path d="M640 372 L640 330 L650 330 L650 322 L660 322 L660 330 L680 330 L680 322 L690 322 L690 330 L712 330 L712 372 Z" fill="#1e1a22" stroke="{OUTLINE}" stroke-width="2"/>''')
    # the road between them
    road = "M145 262 Q210 300 300 260 Q360 240 420 280 Q480 300 560 266 Q600 250 640 210 Q670 150 686 70 M640 210 Q690 270 676 326"
    body.append(f'  <path d="{road}" fill="none" stroke="#1a140e" stroke-width="6" stroke-linecap="round"/>')
    body.append(f'  <path d="{road}" fill="none" stroke="{LEAF_LIGHT}" stroke-width="2.4" stroke-dasharray="6 7" stroke-linecap="round"/>')
    # a compass rose
    body.append(f'''  <g transform="translate(60 70)"><path d="M0 -26 L6 0 L0 26 L-6 0 Z" fill="{LEAF}" stroke="{OUTLINE}" stroke-width="1.6"/>
  <path d="M-26 0 L0 -6 L26 0 L0 6 Z" fill="{LEAF_SHADE}" stroke="{OUTLINE}" stroke-width="1.6"/><circle r="4" fill="{WOOD_DARK}"/></g>''')
    return svg(1500, 760, "\n".join(body) + "\n", "0 0 750 380",
               "The world map of the location selection: Crystal Cave, Labyrinth, Tregan Forest, Litirite Waterfalls, "
               "Ivory Tower and the far wall, on one road.")


def loading(name, note, sky_top, sky_low, scene):
    return svg(1920, 1080, f'''  <defs>
    <linearGradient id="depth" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="{sky_top}"/>
      <stop offset="1" stop-color="{sky_low}"/>
    </linearGradient>
  </defs>
  <rect width="960" height="540" fill="url(#depth)"/>
{scene}
  <rect y="400" width="960" height="140" fill="#000000" fill-opacity="0.28"/>
''', "0 0 960 540", note)


def loading_labyrinth():
    rnd = random.Random(5)
    walls = []
    for row, y in enumerate([150, 230, 310]):
        for i in range(12):
            x = i * 84 + (row % 2) * 42 - 20
            walls.append(f'<rect x="{x}" y="{y}" width="80" height="76" fill="{STONE if (i + row) % 3 else SANDSTONE}" stroke="{SHADOW}" stroke-width="3"/>')
    torches = "".join(
        f'<circle cx="{x}" cy="250" r="34" fill="{TORCH}" fill-opacity="0.18"/><path d="M{x} 270 L{x} 300" stroke="{OUTLINE}" stroke-width="5"/>'
        f'<path d="M{x} 236 Q{x + 10} 254 {x} 268 Q{x - 10} 254 {x} 236 Z" fill="{TORCH}" stroke="{OUTLINE}" stroke-width="2"/>'
        for x in (180, 480, 780))
    scene = f'''  <g opacity="0.9">{"".join(walls)}</g>
  <path d="M380 400 L380 250 Q480 170 580 250 L580 400 Z" fill="{SHADOW}" stroke="{OUTLINE}" stroke-width="4"/>
  {torches}
  <path d="M0 390 H960 V540 H0 Z" fill="{SHADOW}"/>
  <path d="M0 390 H960" stroke="{RUST}" stroke-width="4"/>
  {"".join(f'<rect x="{rnd.uniform(0, 940):.0f}" y="{rnd.uniform(398, 520):.0f}" width="{rnd.uniform(10, 30):.0f}" height="6" fill="{STONE}" fill-opacity="0.5"/>' for _ in range(20))}'''
    return loading("labyrinth", "Loading screen, Labyrinth of Grindmur: torchlit stone walls around a dark gate.",
                   "#1a1410", SHADOW, scene)


def loading_tregan():
    rnd = random.Random(6)
    trees = []
    for i in range(11):
        x = i * 96 + rnd.uniform(-20, 20)
        h = rnd.uniform(200, 300)
        trees.append(f'<path d="M{x - 12:.0f} 420 L{x - 8:.0f} {420 - h:.0f} L{x + 8:.0f} {420 - h:.0f} L{x + 12:.0f} 420 Z" fill="{BARK}" stroke="{OUTLINE}" stroke-width="2"/>'
                     f'<circle cx="{x:.0f}" cy="{420 - h:.0f}" r="{rnd.uniform(50, 70):.0f}" fill="{FOREST_LEAF}" stroke="{OUTLINE}" stroke-width="3"/>'
                     f'<circle cx="{x - 18:.0f}" cy="{400 - h:.0f}" r="{rnd.uniform(14, 22):.0f}" fill="{BRIGHT_LEAF}" fill-opacity="0.6"/>')
    scene = f'''  {"".join(trees)}
  <rect y="300" width="960" height="90" fill="{MIST}" fill-opacity="0.16"/>
  <path d="M0 400 Q240 380 480 404 Q720 388 960 400 V540 H0 Z" fill="{SWAMP}" stroke="{OUTLINE}" stroke-width="3"/>
  {"".join(f'<ellipse cx="{rnd.uniform(0, 960):.0f}" cy="{rnd.uniform(420, 520):.0f}" rx="{rnd.uniform(20, 50):.0f}" ry="4" fill="{MIST}" fill-opacity="0.25"/>' for _ in range(12))}'''
    return loading("tregan", "Loading screen, Tregan Forest: tall trees in mist over a swamp.", "#0f1a14", "#23392c", scene)


def loading_litirite():
    scene = f'''  <path d="M0 540 L0 90 L260 60 L330 540 Z" fill="{SLATE}" stroke="{OUTLINE}" stroke-width="4"/>
  <path d="M960 540 L960 110 L690 70 L630 540 Z" fill="{SLATE}" stroke="{OUTLINE}" stroke-width="4"/>
  <path d="M0 90 L260 60 L262 90 L0 120 Z M690 70 L960 110 L960 140 L690 100 Z" fill="{WET_MOSS}"/>
  <path d="M260 62 L690 72 L650 400 L320 400 Z" fill="{WATER}" stroke="{OUTLINE}" stroke-width="3"/>
  {"".join(f'<path d="M{x} 70 L{x + (x - 475) * 0.08:.0f} 396" stroke="{FOAM}" stroke-width="{w}" stroke-opacity="0.8" stroke-linecap="round"/>' for x, w in [(300, 4), (360, 6), (420, 3), (480, 7), (540, 4), (600, 6), (650, 3)])}
  <path d="M200 390 Q480 350 760 390 Q700 430 480 428 Q260 430 200 390 Z" fill="{FOAM}" stroke="{OUTLINE}" stroke-width="3"/>
  <path d="M0 420 Q480 400 960 420 V540 H0 Z" fill="#2f3a4a"/>
  <path d="M40 430 Q80 410 120 432 M820 428 Q860 410 900 430" fill="none" stroke="{SUNLIT}" stroke-width="4"/>'''
    return loading("litirite", "Loading screen, Litirite Waterfalls: a broad fall between slate cliffs.", "#1b2a3a", "#2c4058", scene)


def loading_tankvilas():
    rnd = random.Random(7)
    scene = f'''  {stars(rnd, 90, 960, 260)}
  {trunk(200, 120, 540, 50)}{canopy(rnd, 200, 130, 170, 110)}
  {trunk(760, 140, 540, 44)}{canopy(rnd, 760, 140, 150, 100)}
  {house(250, 290, 60, 52)}{house(720, 300, 56, 50)}
  <path d="M250 340 Q480 400 720 350" fill="none" stroke="{OUTLINE}" stroke-width="7" stroke-linecap="round"/>
  <path d="M250 340 Q480 400 720 350" fill="none" stroke="{WOOD}" stroke-width="4" stroke-linecap="round"/>
  {"".join(lantern(x, y, 4) for x, y in [(330, 366), (420, 384), (520, 386), (620, 372), (180, 250), (790, 260)])}
  <path d="M0 470 Q480 440 960 470 V540 H0 Z" fill="#10162a"/>'''
    return loading("tankvilas", "Loading screen, Tankvilas: the elves' tree city with its lantern bridge.", "#121831", NIGHT, scene)


def main() -> None:
    write(MENU / "background.svg", background())
    write(MENU / "logo_crest.svg", logo_crest())
    write(MENU / "location_map.svg", location_map())
    for name, (note, body) in ICONS.items():
        write(MENU / f"{name}.svg", icon(body, note))
    for name, (note, body) in BADGES.items():
        write(MENU / f"{name}.svg", svg(96, 96, body, note=note))
    write(UI / "loading_labyrinth.svg", loading_labyrinth())
    write(UI / "loading_tregan.svg", loading_tregan())
    write(UI / "loading_litirite.svg", loading_litirite())
    write(UI / "loading_tankvilas.svg", loading_tankvilas())


if __name__ == "__main__":
    main()
