#!/usr/bin/env python3
"""Writes the level canvas's menus as templates, and places them in the shared play canvas
(assets/templates/ui/AllCanvas.json), so every level gets them:

    python3 tools/make_level_ui.py

- ui/PauseButton: the on-screen pause button, top right (Esc and pad Start pause too).
- ui/PauseCanvas: the pause panel (Resume, Restart, the options gear, Main Menu), a menu focus
  panel whose Cancel resumes.
- ui/LevelOptions: the in-level options, master, music and sound (each with its mute toggle), the
  switch for the touch buttons (it applies at once) and Back to the pause panel.
- ui/EndPanel: "End of Adventure", shown by the last level.
The play canvas gets the text component that fills these labels (AllCanvasText) and the pause
component (PauseMenu), and its game-over screen a Main Menu button under Restart; the level's loading
screen breathes its "Loading..." and blinks its prompt (animations/loading_prompt).
"""

import json

from ui_parts import (ASSETS, BODY, BUTTON_PRIMARY, LEAF_GOLD, SHADE, TITLE, WOOD, WOOD_SOLID, button, call, fill,
                      focus, hide, icon_button, node, rect, rounded, show, stretch, text, touch_buttons_toggle,
                      volume_row, write)

CANVAS = "/AllCanvas"
PAUSE_CANVAS = f"{CANVAS}/PauseCanvas"
PAUSE = f"{PAUSE_CANVAS}/PausePanel"
OPTIONS = f"{CANVAS}/OptionsPanel"
GAME_OVER = f"{CANVAS}/GameOverCanvas"
END = f"{CANVAS}/EndPanel"
CLICK = call("/LevelAudio/Click", "AudioSource", "Play")


def template(root: dict) -> dict:
    return {"format": 1, "root": root}


def pause_button() -> dict:
    return icon_button("PauseButton", (-40, -36), (96, 96), [CLICK, call(CANVAS, "PauseMenu", "Pause")],
                       "art/menu/icon_pause.svg", anchor=(1, 1), pivot=(1, 1), inset=20)


def pause_canvas() -> dict:
    box = f"{PAUSE}/Box"
    panel = node("PausePanel", stretch(), fill(SHADE, raycast=True), {"type": "Activation"},
                 focus(f"{box}/Resume", [call(CANVAS, "PauseMenu", "Resume")]), active=False, children=[
        node("Box", rect((0, 0), (680, 760)), rounded(WOOD, 32, 4), children=[
            node("Title", rect((0, -40), (600, 90), (0.5, 1), (0.5, 1)), text("Pause", TITLE, LEAF_GOLD, bold=True)),
            button("Resume", (0, 150), (520, 96), [CLICK, call(CANVAS, "PauseMenu", "Resume")], "Resume",
                   color=BUTTON_PRIMARY, size_text=40),
            button("Restart", (0, 30), (520, 96), [CLICK, call(CANVAS, "PauseMenu", "RestartHandler")], "Restart",
                   size_text=40),
            button("MainMenu", (0, -90), (520, 96), [CLICK, call(CANVAS, "PauseMenu", "ExitHandler")], "Main Menu",
                   size_text=40),
            # No handler opens the options: the gear swaps the panels itself, and the options' Back
            # (OptionCanvas.BackHandler) swaps them back.
            icon_button("Options", (0, -250), (120, 120), [CLICK, hide(PAUSE), hide(PAUSE_CANVAS), show(OPTIONS)],
                        "art/menu/icon_gear.svg", inset=20),
        ]),
    ])
    return node("PauseCanvas", stretch(), {"type": "Activation"}, children=[panel])


def level_options() -> dict:
    rows = [volume_row(f"{OPTIONS}/Box/Rows", row, channel, icon, y, click=[CLICK], width=900)
            for (row, channel, icon), y in zip([("MasterRow", "Master", "icon_master"), ("MusicRow", "Music", "icon_music"),
                                                 ("SoundRow", "Sound", "icon_sound")], (180, 70, -40))]
    return node("OptionsPanel", stretch(), fill(SHADE, raycast=True), {"type": "Activation"},
                {"type": "OptionCanvas", "optionsMenuUI": OPTIONS, "pauseMenuUI": PAUSE, "pauseCanvas": PAUSE_CANVAS},
                focus(f"{OPTIONS}/Box/Rows/MasterRow/Slider", [call(OPTIONS, "OptionCanvas", "BackHandler")]), children=[
        node("Box", rect((0, 0), (1000, 760)), rounded(WOOD, 32, 4), children=[
            node("Icon", rect((0, -30), (110, 110), (0.5, 1), (0.5, 1)),
                 {"type": "Image", "sprite": "art/menu/icon_gear.svg", "preserveAspect": True, "raycastTarget": False}),
            node("Rows", stretch(), children=rows),
            touch_buttons_toggle(f"{OPTIONS}/Box/TouchButtons", (0, -160), (900, 90)),
            button("Back", (0, -290), (360, 96), [CLICK, call(OPTIONS, "OptionCanvas", "BackHandler")], "Back"),
        ]),
    ])


def end_panel() -> dict:
    return node("EndPanel", stretch(), fill(SHADE), children=[
        node("Box", rect((0, 0), (1100, 260)), rounded(WOOD, 32, 4, raycast=False), children=[
            node("Label", stretch((30, 20)), text("End of Adventure", 72, LEAF_GOLD, bold=True))]),
    ])


def place_in_play_canvas() -> None:
    """Puts the menus in the shared play canvas (idempotent) and gives its game-over screen the way
    back to the menu."""
    path = ASSETS / "templates" / "ui" / "AllCanvas.json"
    data = json.loads(path.read_text())
    root = data["root"]
    root["components"] = [c for c in root["components"] if c["type"] not in ("AllCanvasText", "PauseMenu")]
    root["components"] += [
        {"type": "PauseMenu", "pauseMenuUI": PAUSE},
        {"type": "AllCanvasText", "_end": f"{END}/Box/Label", "_restart": f"{PAUSE}/Box/Restart/Label",
         "_resurrection": f"{GAME_OVER}/Panel/Resurrection/Label", "_mainMenu": f"{PAUSE}/Box/MainMenu/Label",
         "_pause": f"{PAUSE}/Box/Title", "_resume": f"{PAUSE}/Box/Resume/Label",
         "_restart1": f"{GAME_OVER}/Panel/Restart/Label", "_mainMenu1": f"{GAME_OVER}/Panel/MainMenu/Label",
         "_back": f"{OPTIONS}/Box/Back/Label"},
    ]
    children = root["children"]
    ours = {"PauseCanvas", "OptionsPanel", "EndPanel"}
    children[:] = [c for c in children if c.get("name") not in ours]
    # After the HUD, before the game-over screen: the game-over screen stays on top.
    at = next(i for i, c in enumerate(children) if c.get("name") == "GameOverCanvas")
    children[at:at] = [{"template": "ui/PauseCanvas", "name": "PauseCanvas"},
                       {"template": "ui/LevelOptions", "name": "OptionsPanel", "active": False},
                       {"template": "ui/EndPanel", "name": "EndPanel", "active": False}]
    mobile = next(c for c in children if c.get("name") == "MobileCanvas")
    mobile["children"] = [c for c in mobile["children"] if c.get("name") != "PauseButton"]
    mobile["children"].append({"template": "ui/PauseButton", "name": "PauseButton"})

    game_over = next(c for c in children if c.get("name") == "GameOverCanvas")
    panel = next(c for c in game_over["children"] if c["name"] == "Panel")
    panel_rect = next(c for c in panel["components"] if c["type"] == "RectTransform")
    panel_rect["sizeDelta"] = [760, 660]
    panel["children"] = [c for c in panel["children"] if c["name"] != "MainMenu"]
    for name, y in (("Resurrection", 12), ("Restart", -108)):
        button_ = next(c for c in panel["children"] if c["name"] == name)
        next(c for c in button_["components"] if c["type"] == "RectTransform")["anchoredPosition"] = [0, y]
    restart = next(c for c in panel["children"] if c["name"] == "Restart")
    main_menu = json.loads(json.dumps(restart))
    main_menu["name"] = "MainMenu"
    next(c for c in main_menu["components"] if c["type"] == "RectTransform")["anchoredPosition"] = [0, -228]
    next(c for c in main_menu["components"] if c["type"] == "Button")["onClick"] = [
        call(GAME_OVER, "GameOverScreen", "ExitHandler")]
    next(c for c in main_menu["children"][0]["components"] if c["type"] == "Text")["text"] = "Main Menu"
    panel["children"].append(main_menu)
    path.write_text(json.dumps(data, indent=1, ensure_ascii=False))


def animate_loading_screen() -> None:
    """The level's loading screen breathes its "Loading..." and blinks its prompt, as the menu's do."""
    path = ASSETS / "templates" / "ui" / "LoadingScreen.json"
    data = json.loads(path.read_text())
    components = data["root"]["components"]
    if not any(c["type"] == "Animator" for c in components):
        components.append({"type": "Animator", "controller": "loading_prompt"})
        path.write_text(json.dumps(data, indent=1, ensure_ascii=False))


def main() -> None:
    write("templates/ui/PauseButton.json", template(pause_button()))
    write("templates/ui/PauseCanvas.json", template(pause_canvas()))
    write("templates/ui/LevelOptions.json", template(level_options()))
    write("templates/ui/EndPanel.json", template(end_panel()))
    place_in_play_canvas()
    animate_loading_screen()


if __name__ == "__main__":
    main()
