"""Template pieces the enemy and prop generators share: the world-space health bar, loot tables,
sound sources and the self-removing effect root."""

from cutout import r

# The warning red-orange of everything that hurts the hero, and the bar's frame.
WARNING = "#FF4A3DFF"


def health_bar(y: float, width: float = 100) -> dict:
    """The enemy's bar: an inactive world canvas (the `_hiddenSlider` container, shown on the first
    hit) carrying the Slider, `width` canvas units wide at 0.01 world units each, `y` above the
    enemy's origin. It is a sibling of the drawn model, so turning the model never mirrors it."""
    return {
        "name": "HealthBar",
        "active": False,
        "position": [0, r(y)],
        "components": [
            {"type": "Canvas", "renderMode": "WorldSpace", "worldUnitsPerUnit": 0.01, "sortOrder": 0},
            {"type": "RectTransform", "sizeDelta": [width, 16]},
            {"type": "Image", "color": "#2A1D14D9", "imageType": "Rounded", "cornerRadius": 8, "borderWidth": 2,
             "borderColor": "#D9B25FFF", "raycastTarget": False},
            {"type": "Slider", "interactable": False, "minValue": 0, "maxValue": 1, "value": 1,
             "fillRect": "Fill Area/Fill"},
        ],
        "children": [{
            "name": "Fill Area",
            "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
                            "sizeDelta": [-8, -8]}],
            "children": [{
                "name": "Fill",
                "components": [
                    {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                    {"type": "Image", "color": WARNING, "imageType": "Rounded", "cornerRadius": 4,
                     "raycastTarget": False},
                ],
            }],
        }],
    }


def loot(chance: int, rows: list, vector_y: int = 0) -> dict:
    """EnemyLoot with (template, weight) rows, the most common first (the first row wins ties)."""
    table = [{"name": item.split("/")[-1], "item": item, "dropRarity": weight} for item, weight in rows]
    return {"type": "EnemyLoot", "LootTable": table, "dropChance": chance, "_vectorY": vector_y}


def sound_child(name: str, clip: str, volume: float = 1, when: str = "code", pitch: float = 1) -> dict:
    """A child object with one sound source. `when` says who plays it: "code" (a component calls
    Play), "spawn" (it plays as the object is made) or "clip" (off until a clip turns it on; see
    cutout.py's ".play")."""
    source = {"type": "AudioSource", "clip": clip, "outputGroup": "Sound"}
    if when == "clip":
        source["enabled"] = False
    if volume != 1:
        source["volume"] = volume
    if pitch != 1:
        source["pitch"] = pitch
    if when in ("spawn", "clip"):
        source["playOnEnable"] = True
    return {"name": name, "components": [source]}
