#!/usr/bin/env python3
"""Writes the fifteen ability icons, assets/art/ui/ability_<staff>_<key>.svg.

    python3 tools/make_ability_icons.py

One icon per attack: the staff's colour as a thick rounded frame around a dark field, and the attack's
shape drawn in that colour with a pale highlight, so the icons of a staff belong together and the
three attacks differ by shape. 48 art pixels square: 96 screen pixels at 1080p (the HUD draws them at
96 x 96). The HUD lays a radial cooldown fill over them.
Keys: k = the basic attack (Fire1), l = skill L (Fire2), j = skill J (Fire3).
"""

from pathlib import Path

OUT = Path(__file__).resolve().parent.parent / "assets" / "art" / "ui"

# staff: (colour, shade, field, outline, highlight)
STAFFS = {
    "poison": ("#7be36a", "#3f9a38", "#16301a", "#0c1a0c", "#e4ffd9"),
    "ice": ("#9fe7ff", "#4fa6c8", "#122a40", "#0a1626", "#f2fcff"),
    "wind": ("#d9f2e6", "#8fbfa8", "#1c3a32", "#0c1e18", "#ffffff"),
    "fire": ("#ff7a2f", "#c44a12", "#3a1406", "#1e0a02", "#ffe08a"),
    "abyss": ("#8a4dff", "#5426b0", "#170c2e", "#0a0614", "#e2d2ff"),
}

# (staff, key) -> (what it is, glyph). In a glyph, C is the staff colour, S its shade, O the outline
# and H the highlight.
GLYPHS = {
    ("poison", "k"): ("venom bolt", """
  <circle cx="12" cy="29" r="2.4" fill="C" stroke="O" stroke-width="1.4"/>
  <circle cx="15" cy="19" r="3" fill="C" stroke="O" stroke-width="1.4"/>
  <path d="M17 24 Q25 15 32 15 Q40 15 40 24 Q40 33 32 33 Q25 33 17 24 Z" fill="C" stroke="O" stroke-width="2" stroke-linejoin="round"/>
  <path d="M22 27 Q28 31 33 30.6 Q38 30 38.6 25.6 Q38 32 32 32 Q26 32 22 27 Z" fill="S"/>
  <ellipse cx="33" cy="19.6" rx="3.2" ry="1.8" fill="H"/>"""),
    ("poison", "l"): ("acid orb", """
  <path d="M9 30 Q13 11 27 12" fill="none" stroke="S" stroke-width="2" stroke-dasharray="3 3" stroke-linecap="round"/>
  <circle cx="28" cy="28" r="10.5" fill="C" stroke="O" stroke-width="2"/>
  <path d="M19.6 31 Q22 37.6 29 37.6 Q36 37 38 31 Q35 35.4 28.6 35.4 Q22.6 35.4 19.6 31 Z" fill="S"/>
  <circle cx="24" cy="29" r="2.6" fill="H" stroke="S" stroke-width="1"/>
  <circle cx="31.4" cy="31.4" r="1.7" fill="H" stroke="S" stroke-width="0.9"/>
  <circle cx="31.6" cy="23.6" r="2" fill="H" stroke="S" stroke-width="0.9"/>"""),
    ("poison", "j"): ("three-way venom fan", """
  <g stroke="O" stroke-width="1.6" stroke-linejoin="round">
    <path d="M10 24 L30 14 L29 11 L39 9 L32 17 L31 14.6 Z" fill="C"/>
    <path d="M10 24 L30 22 L30 19 L40 24 L30 29 L30 26 Z" fill="C"/>
    <path d="M10 24 L30 34 L29 37 L39 39 L32 31 L31 33.4 Z" fill="C"/>
  </g>
  <circle cx="10" cy="24" r="3.4" fill="S" stroke="O" stroke-width="1.4"/>
  <path d="M32 21.4 L37 23.6 L32 23 Z" fill="H"/>"""),
    ("ice", "k"): ("ice shard", """
  <path d="M8 24 L16 15 L30 16 L41 24 L30 32 L16 33 Z" fill="C" stroke="O" stroke-width="2" stroke-linejoin="round"/>
  <path d="M9 24 L40.4 24 L30 31.4 L16.4 32.4 Z" fill="S"/>
  <path d="M17 16.6 L29 17.4 L35 21.4 L21 20.4 Z" fill="H"/>
  <path d="M16 15.4 L20.6 24 L16.4 32.6" fill="none" stroke="O" stroke-width="1.2" stroke-linejoin="round"/>"""),
    ("ice", "l"): ("frost spear", """
  <path d="M7 38 L12 33 M9 41 L13 36" stroke="H" stroke-width="1.6" stroke-linecap="round"/>
  <path d="M12 33 L30 17 L33 20 L15 36 Z" fill="C" stroke="O" stroke-width="1.8" stroke-linejoin="round"/>
  <path d="M13.6 34.4 L31.6 18.6 L33 20 L15 36 Z" fill="S"/>
  <path d="M27 12 L41 7 L36 21 L33.4 14.6 Z" fill="C" stroke="O" stroke-width="1.8" stroke-linejoin="round"/>
  <path d="M33.4 14.6 L41 7 L36 21 Z" fill="S"/>
  <path d="M29.4 12.6 L37 9.4 L32.6 13 Z" fill="H"/>"""),
    ("ice", "j"): ("ice wall", """
  <path d="M14 41 L14 14 L18 8 L22 13 L26 6 L30 12 L34 9 L34 41 Z" fill="C" stroke="O" stroke-width="2" stroke-linejoin="round"/>
  <path d="M24.6 41 L24.6 11 L26 6 L30 12 L34 9 L34 41 Z" fill="S"/>
  <path d="M14.8 22 L33.2 22 M14.8 31 L33.2 31 M20 22 L20 31 M28 31 L28 40.4 M28 14 L28 22" stroke="O" stroke-width="1.4" stroke-linecap="round"/>
  <path d="M16.4 15 L18.4 11 L18 20 Z" fill="H"/>"""),
    ("wind", "k"): ("gust", """
  <g fill="none" stroke-linecap="round">
    <path d="M24 9 Q38 14 38.6 24 Q38 34 24 39" stroke="O" stroke-width="6.4"/>
    <path d="M24 9 Q38 14 38.6 24 Q38 34 24 39" stroke="C" stroke-width="3.4"/>
    <path d="M16 14 Q27 17.6 27.6 24 Q27 30.4 16 34" stroke="O" stroke-width="5.8"/>
    <path d="M16 14 Q27 17.6 27.6 24 Q27 30.4 16 34" stroke="S" stroke-width="2.8"/>
    <path d="M9 19 Q16 21.4 16.6 24 Q16 26.6 9 29" stroke="O" stroke-width="5"/>
    <path d="M9 19 Q16 21.4 16.6 24 Q16 26.6 9 29" stroke="S" stroke-width="2.2"/>
  </g>"""),
    ("wind", "l"): ("cyclone", """
  <path d="M10 11 Q24 6 38 11 Q33 20 28.6 28 Q26.6 34 25 41 Q22.6 41.4 22 38.6 Q21.4 33 19.6 28 Q15 20 10 11 Z" fill="C" stroke="O" stroke-width="2" stroke-linejoin="round"/>
  <path d="M24 9.6 Q34 10 36.6 11.4 Q32 20 28.6 28 Q26.6 34 25 41 Q23.6 30 24 9.6 Z" fill="S"/>
  <ellipse cx="24" cy="11" rx="13" ry="3" fill="H" stroke="O" stroke-width="1.6"/>
  <path d="M14 18 Q24 22 34 17.4 M17 25 Q24 28 31 24.6" fill="none" stroke="O" stroke-width="1.4" stroke-linecap="round"/>"""),
    ("wind", "j"): ("air blade", """
  <path d="M16 7 Q39 16 37 24 Q39 32 16 41 Q29 32 28 24 Q29 16 16 7 Z" fill="C" stroke="O" stroke-width="2" stroke-linejoin="round"/>
  <path d="M28 24 Q29 32 16 41 Q35 33 37 24 Z" fill="S"/>
  <path d="M9 17 Q16 21 16.6 24 Q16 27 9 31" fill="none" stroke="S" stroke-width="2" stroke-linecap="round"/>"""),
    ("fire", "k"): ("fireball", """
  <path d="M7 24 Q14 17 19 19.6 Q18 13 25 13 Q26 13 30 13 Q40 14 40 24 Q40 34 30 35 Q26 35 25 35 Q18 35 19 28.4 Q14 31 7 24 Z" fill="C" stroke="O" stroke-width="2" stroke-linejoin="round"/>
  <path d="M14 24 Q19 21 22 22 Q22.4 17 29.6 17 Q37 17.6 37 24 Q37 30.4 29.6 31 Q22.4 31 22 26 Q19 27 14 24 Z" fill="S" fill-opacity="0.55"/>
  <circle cx="30" cy="24" r="5.2" fill="H"/>
  <circle cx="31.4" cy="22" r="1.8" fill="#ffffff"/>"""),
    ("fire", "l"): ("falling meteor", """
  <path d="M31 34 Q20 33 15 26 Q9 25 6 17 Q12 19 14 17.4 Q9 12 9 6 Q15 12 19 12 Q21 7 25 6 Q24 12 28 15 Q38 16 39 25 Q39 34 31 34 Z" fill="C" stroke="O" stroke-width="1.8" stroke-linejoin="round"/>
  <path d="M27 20 L31.6 17.6 L37 20.4 L38.4 26.6 L35 32 L28.4 32.6 L24.6 28 L24.4 23.4 Z" fill="#6b4a3a" stroke="O" stroke-width="1.6" stroke-linejoin="round"/>
  <path d="M28 22.6 L31.6 25 L30 28.6 M31.6 25 L35.6 23.6" fill="none" stroke="C" stroke-width="1.5" stroke-linecap="round"/>"""),
    ("fire", "j"): ("flame wave", """
  <path d="M10 41 Q9 31 13 25 Q11 19 15 13 Q16 17 18.6 17 Q18 10 24 4 Q24.4 10 28 12 Q31 9 30.6 6 Q37 13 36 22 Q38 27 35.6 31 Q37 35 36 41 Z" fill="C" stroke="O" stroke-width="2" stroke-linejoin="round"/>
  <path d="M13.6 41 Q13 33 16.6 28 Q16 23 18.4 20 Q19.6 22.6 22 22.4 Q22 15 25.4 11 Q26 16 29.4 17 Q31.4 15 31.6 13 Q34 18 32 23.6 Q33.6 28 31.6 32 Q33 36 32 41 Z" fill="S" fill-opacity="0.6"/>
  <path d="M18 41 Q18 35 21 31 Q21.6 34 23.4 34 Q24.4 27 27.6 25 Q27.6 29.6 29.6 31.4 Q30 36.6 29 41 Z" fill="H"/>"""),
    ("abyss", "k"): ("void bolt", """
  <path d="M7 17 L11 19 L8.4 22 Z M8 31 L13 28.6 L12 33 Z" fill="C" stroke="O" stroke-width="1.2" stroke-linejoin="round"/>
  <path d="M13 24 Q18 17 24 16 L24 32 Q18 31 13 24 Z" fill="S"/>
  <circle cx="28" cy="24" r="11" fill="C" stroke="O" stroke-width="2"/>
  <circle cx="28.6" cy="24" r="6.6" fill="O"/>
  <path d="M21.6 18 Q24.6 14.6 29 14.6" fill="none" stroke="H" stroke-width="1.8" stroke-linecap="round"/>"""),
    ("abyss", "l"): ("black-hole field", """
  <g stroke="O" stroke-width="1.6" stroke-linejoin="round" fill="C">
    <path d="M24 6 Q39 6 41 20 Q36 13 26 13 Q19 13 16 18 Q17 8 24 6 Z"/>
    <path d="M42 24 Q42 39 28 41 Q35 36 35 26 Q35 19 30 16 Q40 17 42 24 Z"/>
    <path d="M24 42 Q9 42 7 28 Q12 35 22 35 Q29 35 32 30 Q31 40 24 42 Z"/>
    <path d="M6 24 Q6 9 20 7 Q13 12 13 22 Q13 29 18 32 Q8 31 6 24 Z"/>
  </g>
  <circle cx="24" cy="24" r="6.4" fill="O" stroke="H" stroke-width="1.6"/>"""),
    ("abyss", "j"): ("abyss lance", """
  <path d="M7 40 L12 33 L14 34 L17 29 L20 30 L23 25 L26 26 L29 21 L31 22 L31 27 L28 27.6 L25 32 L22 31 L19 36 L16 35 L13 39 Z" fill="C" stroke="O" stroke-width="1.6" stroke-linejoin="round"/>
  <path d="M28 16 L42 6 L34 21 L32 18.6 Z" fill="C" stroke="O" stroke-width="1.8" stroke-linejoin="round"/>
  <path d="M32 18.6 L42 6 L34 21 Z" fill="S"/>
  <path d="M10 37.6 L29.4 22.6 L30 24 Z" fill="O"/>
  <path d="M30.6 16 L38 9.6 L33 16.4 Z" fill="H"/>"""),
}


def icon(staff: str, key: str) -> str:
    colour, shade, field, outline, highlight = STAFFS[staff]
    what, glyph = GLYPHS[(staff, key)]
    for letter, value in (("C", colour), ("S", shade), ("O", outline), ("H", highlight)):
        glyph = glyph.replace(f'"{letter}"', f'"{value}"')
    label = {"k": "basic attack", "l": "skill L", "j": "skill J"}[key]
    return f"""<svg xmlns="http://www.w3.org/2000/svg" width="48" height="48" viewBox="0 0 48 48">
  <!-- Ability icon, {staff} staff, {label}: {what}. -->
  <rect x="1.2" y="1.2" width="45.6" height="45.6" rx="9" fill="{colour}" stroke="{outline}" stroke-width="2.4"/>
  <rect x="5" y="5" width="38" height="38" rx="6" fill="{field}" stroke="{shade}" stroke-width="1.6"/>
  <path d="M4 10 Q4.6 4.6 10 4" fill="none" stroke="{highlight}" stroke-width="1.6" stroke-linecap="round"/>{glyph}
</svg>
"""


def main() -> None:
    OUT.mkdir(parents=True, exist_ok=True)
    for staff, key in GLYPHS:
        (OUT / f"ability_{staff}_{key}.svg").write_text(icon(staff, key))


if __name__ == "__main__":
    main()
