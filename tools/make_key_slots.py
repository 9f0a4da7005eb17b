#!/usr/bin/env python3
"""Gives every level the hero's two item slots: the key and emerald the hero carries.

    python3 tools/make_key_slots.py

edits in place
- assets/templates/ui/AllCanvas.json: "/AllCanvas/MobileCanvas/KeySlots" under the coin box, two
  slots side by side, each with a hidden key panel and a hidden emerald panel (KeyHold shows the
  item picked up first on the left, the second on the right);
- assets/templates/hero/Ellor.json: KeyHold on the hero, wired to those panels, and its two pickup
  sounds under "Audio";
and writes assets/sounds/pickup_key.json and pickup_emerald.json. Running it again gives the same files.
"""

import json
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
CANVAS = ROOT / "assets" / "templates" / "ui" / "AllCanvas.json"
HERO = ROOT / "assets" / "templates" / "hero" / "Ellor.json"
SOUNDS = ROOT / "assets" / "sounds"
SLOTS = "/AllCanvas/MobileCanvas/KeySlots"


def rect(position, size, anchor=(0, 1), pivot=(0, 1)) -> dict:
    return {"type": "RectTransform", "anchorMin": list(anchor), "anchorMax": list(anchor), "pivot": list(pivot),
            "anchoredPosition": list(position), "sizeDelta": list(size)}


def panel(name: str, x: float, art: str) -> dict:
    """One slot's panel for one item: a rounded wood tile with the item's icon, hidden until held."""
    return {"name": name, "active": False,
            "components": [rect((x, 0), (72, 72)),
                           {"type": "Image", "imageType": "Rounded", "color": "#2A1D14D9", "cornerRadius": 16,
                            "borderWidth": 2, "borderColor": "#D9B25FFF", "raycastTarget": False}],
            "children": [{"name": "Icon",
                          "components": [rect((0, 0), (52, 52), (0.5, 0.5), (0.5, 0.5)),
                                         {"type": "Image", "preserveAspect": True, "raycastTarget": False,
                                          "sprite": art}]}]}


def slots() -> dict:
    key, emerald = "art/pickups/key.svg", "art/pickups/emerald.svg"
    return {"name": "KeySlots", "components": [rect((40, -188), (152, 72))],
            "children": [panel("KeyLeft", 0, key), panel("EmeraldLeft", 0, emerald),
                         panel("KeyRight", 80, key), panel("EmeraldRight", 80, emerald)]}


def key_hold() -> dict:
    return {"type": "KeyHold", "KeyPanelLeft": f"{SLOTS}/KeyLeft", "EmeraldPanelLeft": f"{SLOTS}/EmeraldLeft",
            "KeyPanelRight": f"{SLOTS}/KeyRight", "EmeraldPanelRight": f"{SLOTS}/EmeraldRight",
            "soundKey": "Audio/Key", "soundEmerald": "Audio/Emerald"}


# A bright metallic clink for the key, a glassy rising shimmer for the emerald.
PICKUP_KEY = {"format": 1, "kind": "effect", "wave": "triangle", "frequency": 1568, "duration": 0.35, "volume": 0.5,
              "envelope": {"attack": 0.002, "decay": 0.12, "sustain": 0.25, "release": 0.15, "curve": 2},
              "layers": [{"wave": "square", "duty": 0.2, "frequency": 2349, "delay": 0.07, "volume": 0.25},
                         {"wave": "noise", "frequency": 14000, "duration": 0.04, "volume": 0.3,
                          "filter": {"type": "highpass", "cutoff": 5000}}],
              "echo": {"time": 0.06, "feedback": 0.3, "repeats": 2}, "peak": -3}
PICKUP_EMERALD = {"format": 1, "kind": "effect", "wave": "sine", "frequency": 1047, "duration": 0.6, "volume": 0.5,
                  "arpeggio": {"notes": [0, 4, 7, 11, 14], "step": 0.07},
                  "envelope": {"attack": 0.005, "decay": 0.2, "sustain": 0.4, "release": 0.2, "curve": 2},
                  "layers": [{"wave": "triangle", "frequency": 2094, "volume": 0.2, "tremolo": {"rate": 12, "depth": 0.5}}],
                  "echo": {"time": 0.08, "feedback": 0.35, "repeats": 3}, "peak": -3}


def main() -> None:
    canvas = json.loads(CANVAS.read_text())
    mobile = next(c for c in canvas["root"]["children"] if c.get("name") == "MobileCanvas")
    children = [c for c in mobile["children"] if c.get("name") != "KeySlots"]
    at = next(i for i, c in enumerate(children) if c.get("name") == "CoinBox") + 1
    children[at:at] = [slots()]
    mobile["children"] = children
    CANVAS.write_text(json.dumps(canvas, indent=1, ensure_ascii=False))

    hero = json.loads(HERO.read_text())
    root = hero["root"]
    root["components"] = [c for c in root["components"] if c["type"] != "KeyHold"]
    at = next(i for i, c in enumerate(root["components"]) if c["type"] == "PlayerHealth") + 1
    root["components"][at:at] = [key_hold()]
    audio = next(c for c in root["children"] if c["name"] == "Audio")
    audio["children"] = [c for c in audio["children"] if c["name"] not in ("Key", "Emerald")]
    for name, clip in (("Key", "pickup_key"), ("Emerald", "pickup_emerald")):
        audio["children"].append({"name": name, "components": [{"type": "AudioSource", "clip": clip,
                                                                  "outputGroup": "Sound"}]})
    HERO.write_text(json.dumps(hero, indent=1, ensure_ascii=False))

    (SOUNDS / "pickup_key.json").write_text(json.dumps(PICKUP_KEY, indent=2) + "\n")
    (SOUNDS / "pickup_emerald.json").write_text(json.dumps(PICKUP_EMERALD, indent=2) + "\n")


if __name__ == "__main__":
    main()
