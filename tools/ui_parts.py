"""Screen-canvas pieces in the game's UI look, as scene JSON: rounded dark wood panels with a gold
edge, wooden buttons with light text, sliders, focus panels and scene-bound calls. The menu and the
level canvases are written from these (tools/make_menu.py, tools/make_level_ui.py), so every screen
shares one look.

Canvas units are pixels at 1080p with y up (anchor (0, 0) is the parent's bottom-left corner). Body
text is never below 28 units.
"""

import json
from pathlib import Path

ASSETS = Path(__file__).resolve().parent.parent / "assets"

WOOD = "#2A1D14D9"  # the panels' dark translucent wood, 85 %
WOOD_SOLID = "#2A1D14FF"
GOLD_EDGE = "#D9B25FFF"
TEXT = "#F4ECD8FF"
TEXT_DIM = "#C9BBA0FF"
LEAF_GOLD = "#E0B64AFF"
COIN_GOLD = "#F5C542FF"
BUTTON = "#6B4A2EFF"  # living wood, darkened so light text reads on it
BUTTON_PRIMARY = "#2A7E72FF"  # elven teal, darkened
BUTTON_DANGER = "#8E3B2CFF"
TRACK = "#1D2540FF"
SHADE = "#0B0818B3"

BODY = 32  # body text on buttons and rows
SMALL = 28  # the smallest text anywhere
TITLE = 56


def rect(pos=(0, 0), size=(100, 100), anchor=(0.5, 0.5), pivot=(0.5, 0.5), anchor_max=None) -> dict:
    """An anchored rectangle: `pos` from the anchor point, `size` its width and height."""
    return {"type": "RectTransform", "anchorMin": list(anchor), "anchorMax": list(anchor_max or anchor),
            "pivot": list(pivot), "anchoredPosition": list(pos), "sizeDelta": list(size)}


def stretch(inset=(0, 0), pos=(0, 0)) -> dict:
    """Fills the parent, `inset` units in from each side (x, y)."""
    return rect(pos=pos, size=(-2 * inset[0], -2 * inset[1]), anchor=(0, 0), anchor_max=(1, 1))


def node(name: str, *components, children=(), active=True, **extra) -> dict:
    out = {"name": name}
    if not active:
        out["active"] = False
    out.update(extra)
    out["components"] = [c for c in components if c]
    if children:
        out["children"] = [c for c in children if c]
    return out


def text(content: str, size=BODY, color=TEXT, align="MiddleCenter", bold=False, wrap=True, spacing=None) -> dict:
    out = {"type": "Text", "text": content, "fontSize": size, "color": color, "alignment": align,
           "raycastTarget": False}
    if bold:
        out["bold"] = True
    if not wrap:
        out["wrap"] = False
    if spacing:
        out["lineSpacing"] = spacing
    return out


def image(sprite: str, preserve=True, color=None, raycast=False) -> dict:
    out = {"type": "Image", "sprite": sprite, "raycastTarget": raycast}
    if preserve:
        out["preserveAspect"] = True
    if color:
        out["color"] = color
    return out


def fill(color: str, raycast=False) -> dict:
    return {"type": "Image", "color": color, "raycastTarget": raycast}


def rounded(color=WOOD, radius=28, border=4, border_color=GOLD_EDGE, raycast=True) -> dict:
    out = {"type": "Image", "imageType": "Rounded", "color": color, "cornerRadius": radius,
           "raycastTarget": raycast}
    if border:
        out["borderWidth"] = border
        out["borderColor"] = border_color
    return out


def call(path: str, type_: str, operation: str, arg=None) -> dict:
    out = {"target": {"path": path, "type": type_}, "operation": operation}
    if arg is not None:
        out["arg"] = arg
    return out


def show(path: str) -> dict:
    return call(path, "Activation", "Show")


def hide(path: str) -> dict:
    return call(path, "Activation", "Hide")


def focus(first: str | None, on_cancel=()) -> dict:
    out = {"type": "MenuFocus"}
    if first:
        out["firstSelected"] = first
    if on_cancel:
        out["onCancel"] = list(on_cancel)
    return out


# Our own panel texts (PanelTexts) by their English, where the name differs from it.
PANEL_TEXT_NAMES = {"Master volume": "MasterVolume", "Window size": "WindowSize", "Touch buttons": "TouchControls"}


def own_text(name: str, rect_, content: str, size=BODY, colour=TEXT, align="MiddleCenter", bold=False) -> dict:
    """A label showing one of our own panel texts (PanelTextLabel), `content` being its English."""
    return node(name, rect_, text(content, size, colour, align, bold),
                {"type": "PanelTextLabel", "text": PANEL_TEXT_NAMES.get(content, content)})


def check_toggle(name: str, pos, size, caption: str, on_change, components=()) -> dict:
    """A row that switches something on and off: a check box on the left, our panel text `caption`
    beside it; the whole row is the toggle, so a finger anywhere on it switches."""
    return node(name, rect(pos, size), rounded("#3A2A1EFF", 14, 2),
                {"type": "Toggle", "graphic": "Box/Check", "onValueChanged": list(on_change)}, *components, children=[
        node("Box", rect((40, 0), (64, 64), (0, 0.5), (0, 0.5)), rounded("#1D2540FF", 10, 3), children=[
            node("Check", rect((0, 0), (38, 38)), rounded("#3FB8A6FF", 8, 0, raycast=False))]),
        own_text("Label", rect((130, 0), (size[0] - 170, size[1] - 10), (0, 0.5), (0, 0.5)), caption, BODY, TEXT,
                 "MiddleLeft"),
    ])


def touch_buttons_toggle(path: str, pos, size) -> dict:
    """The options' switch for the on-screen buttons in levels (TouchControlsOption), at `path`."""
    return check_toggle(path.rsplit("/", 1)[1], pos, size, "Touch buttons",
                        [call(path, "TouchControlsOption", "SetTouchControls")],
                        [{"type": "TouchControlsOption", "toggle": path}])


def label(content: str, size=BODY, color=TEXT, bold=False, name="Label", inset=(12, 0), align="MiddleCenter") -> dict:
    return node(name, stretch(inset), text(content, size, color, align, bold))


def button(name: str, pos, size, on_click, caption=None, *, anchor=(0.5, 0.5), color=BUTTON, size_text=BODY,
           interactable=True, components=(), children=(), active=True, radius=18) -> dict:
    """A wooden button with a gold edge; `caption` is its label's text (None: no label)."""
    btn = {"type": "Button", "onClick": list(on_click)}
    if not interactable:
        btn["interactable"] = False
    kids = [label(caption, size_text)] if caption is not None else []
    kids.extend(children)
    return node(name, rect(pos, size, anchor), rounded(color, radius, 3), btn, *components, children=kids,
                active=active)


def icon_button(name: str, pos, size, on_click, icon: str, *, anchor=(0.5, 0.5), pivot=(0.5, 0.5), color=BUTTON,
                inset=14, components=(), children=()) -> dict:
    """A square button showing an icon (for actions the text table has no row for)."""
    kids = [node("Icon", stretch((inset, inset)), image(icon))]
    kids.extend(children)
    return node(name, rect(pos, size, anchor, pivot), rounded(color, 18, 3), {"type": "Button", "onClick": list(on_click)},
                *components, children=kids)


def slider(name: str, pos, size, on_changed, value=1.0, *, anchor=(0.5, 0.5), pivot=(0.5, 0.5), components=()) -> dict:
    """A 0..1 slider: a dark track, a gold fill and a light handle."""
    return node(
        name, rect(pos, size, anchor, pivot),
        {"type": "Slider", "minValue": 0, "maxValue": 1, "value": value, "fillRect": "Fill Area/Fill",
         "handleRect": "Handle Area/Handle", "onValueChanged": list(on_changed)},
        *components,
        children=[
            node("Background", rect((0, 0), (0, size[1] * 0.5), (0, 0.5), anchor_max=(1, 0.5)),
                 rounded(TRACK, 10, 2, raycast=True)),
            node("Fill Area", rect((0, 0), (0, size[1] * 0.5), (0, 0.5), anchor_max=(1, 0.5)),
                 children=[node("Fill", stretch(), rounded(LEAF_GOLD, 10, 0, raycast=False))]),
            node("Handle Area", stretch((12, 0)),
                 children=[node("Handle", rect((0, 0), (30, 0), (0, 0), anchor_max=(0, 1)),
                                rounded(TEXT, 12, 3, "#8A5A3CFF", raycast=False))]),
        ])


def volume_row(panel: str, row: str, channel: str, icon: str, y: float, name_label: dict | None = None,
               click=(), width=1160) -> dict:
    """One volume of the options: a mute toggle showing the channel's icon (MobileSoundUpdater), the
    channel's name (`name_label`, optional), a 0..1 slider with SoundUpdater and its "N / 100". The
    slider takes the volume a toggle set, so both always show the same."""
    path = f"{panel}/{row}"
    toggle = icon_button("Mute", (48, 0), (88, 88),
                         [*click, call(f"{path}/Mute", "MobileSoundUpdater", "UpdateSoundLevels"),
                          call(f"{path}/Slider", "SoundUpdater", "ShowChannelVolume")],
                         f"art/menu/{icon}.svg", anchor=(0, 0.5), inset=12,
                         components=[{"type": "MobileSoundUpdater", "channel": channel}])
    slider_x = 440 if name_label else 130
    bar = slider("Slider", (slider_x, 0), (width - slider_x - 220, 48),
                 [call(f"{path}/Slider", "SoundUpdater", "UpdateSoundLevels")], anchor=(0, 0.5), pivot=(0, 0.5),
                 components=[{"type": "SoundUpdater", "channel": channel, "soundLevelsText": f"{path}/Value"}])
    value = node("Value", rect((-8, 0), (190, 80), (1, 0.5), (1, 0.5)), text("100 / 100", BODY, TEXT_DIM, "MiddleRight"))
    return node(row, rect((0, y), (width, 96)), children=[toggle, name_label, bar, value])


def screen_canvas(name: str, components=(), children=(), sort=0, active=True, fit=False) -> dict:
    """A 1920 x 1080 screen canvas; `fit`: the whole reference stays on every screen shape (menus whose
    panels fill the reference), else it scales halfway between the width and the height."""
    canvas = {"type": "Canvas", "referenceResolution": [1920, 1080], "sortOrder": sort}
    if fit:
        canvas["scaleMode"] = "FitReference"
    return node(name, canvas, *components, children=children, active=active)


def dump(value, indent: int = 0) -> str:
    """JSON with short objects on one line, so scene files stay readable and diff well."""
    pad = " " * indent
    if isinstance(value, dict):
        inline = json.dumps(value, ensure_ascii=False)
        if len(inline) + indent <= 110:
            return inline
        items = [f'{pad} {json.dumps(k, ensure_ascii=False)}: {dump(v, indent + 1).lstrip()}'
                 for k, v in value.items()]
        return "{\n" + ",\n".join(items) + "\n" + pad + "}"
    if isinstance(value, list):
        inline = json.dumps(value, ensure_ascii=False)
        if len(inline) + indent <= 110:
            return inline
        items = [pad + " " + dump(v, indent + 1).lstrip() for v in value]
        return "[\n" + ",\n".join(items) + "\n" + pad + "]"
    return json.dumps(value, ensure_ascii=False)


def write(relative: str, value) -> None:
    out = ASSETS / relative
    out.parent.mkdir(parents=True, exist_ok=True)
    text_out = dump(value) + "\n"
    if not out.exists() or out.read_text() != text_out:
        out.write_text(text_out)
