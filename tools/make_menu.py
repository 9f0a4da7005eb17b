#!/usr/bin/env python3
"""Writes the main menu scene, assets/scenes/mainmenu.json (build index 0, "MainMenu"):

    python3 tools/make_menu.py

Layout (canvas units, 1920 x 1080):
- MenuCanvas: the background, the logo, and the button group (Start, Tankvilas, Options, Exit, the
  shop's icon button and the coin box), each view a menu focus panel whose Cancel goes back.
- OptionsPanel: master, music and sound volume rows (a mute toggle, the name, a slider, "N / 100"),
  the language panel, the reset with its confirmation, controls and display, the switch for the
  levels' touch buttons, the credits, and back.
- ShopPanel: five staff cards (an equipped seal on the staff in use), the staff looked at large with
  its damage, cooldown and price, the balance, Buy, Equip and back.
- LocationSelectionPanel: the map with six location buttons in this order (Crystal Cave,
  Labyrinth, Tregan, Litirite, Ivory Tower, the far wall; the last two "Soon"), then one panel of
  level buttons per location, levels 1-16 in order. Buttons of levels not built yet, and of their
  locations, are not interactable in the scene; the level-button pass opens the built ones.
- Five loading screens (the four locations and Tankvilas), each with its bar driver.

Every text of the language table is set by MainMenuText (English in the file, as a fallback);
our own texts (master volume, credits) by PanelTextLabel. Russian overlays are plates with Russian
lettering shown over closed buttons and over the level panels' English ribbon.
"""

from ui_parts import (BODY, volume_row, BUTTON_DANGER, BUTTON_PRIMARY, COIN_GOLD, GOLD_EDGE, LEAF_GOLD, SHADE, SMALL, TEXT,
                      TEXT_DIM, TITLE, WOOD, WOOD_SOLID, button, call, check_toggle, fill, focus, hide, icon_button,
                      image, label, node, own_text, rect, rounded, screen_canvas, show, slider, stretch, text,
                      touch_buttons_toggle, write)

CANVAS = "/MenuCanvas"
BUTTONS = f"{CANVAS}/AllButtons"
OPTIONS = f"{CANVAS}/OptionsPanel"
CREDITS = f"{CANVAS}/CreditPanel"
SHOP = f"{CANVAS}/ShopPanel"
LOCATIONS = f"{CANVAS}/LocationSelectionPanel"
MAP = f"{LOCATIONS}/MapImage"
CLICK = call("/MenuAudio/Click", "AudioSource", "Play")

# Build index of the Tankvilas scene.
TANKVILAS_LEVEL = 17

# (panel, label list of MainMenuText or None, location data, loading screen, art, levels, button name, handler,
#  map plate position)
LOCATION_ROWS = [
    ("CrystalLevels", "_crystalCave", "CrystalCave", "Crystal", "loading_crystal_cave", range(1, 5),
     "CrystalCaveButton", "CrystalCaveHandler", (-430, -190), "Crystal Cave"),
    ("LabyrinthLevels", "_labyrinth", "Labyrinth", "Labyrinth", "loading_labyrinth", range(5, 9),
     "LabyrinthButton", "LabyrinthHandler", (-140, -190), "Labyrinth of Grindmur"),
    ("TreganLevels", "_tregan", "Tregan", "Tregan", "loading_tregan", range(9, 13),
     "TreganButton", "TreganHandler", (150, -190), "Tregan Forest"),
    ("LitiriteLevels", "_litirite", "Litirite", "Litirite", "loading_litirite", range(13, 17),
     "LitiriteButton", "LitiriteHandler", (440, -190), "Litirite Waterfalls"),
]
# The two locations without levels: (panel, field of LocationCanvas, badge, button, handler, Soon label, plate)
SOON_ROWS = [
    ("IvoryLevels", "_ivoryLevels", "badge_ivory", "IvoryButton", "IvoryHandler", "_soon", (300, 250)),
    ("SixthLevels", "_blackwallLevels", "badge_blackwall", "SixthButton", "BlackWallHandler", "_soon1", (370, -330)),
]
# Loading screens of the menu: (name, Biom, art, location name shown before the texts are set)
LOADING_SCREENS = [
    ("Crystal", "CrystalCave", "loading_crystal_cave", "Crystal Cave"),
    ("Labyrinth", "Labyrinth", "loading_labyrinth", "Labyrinth of Grindmur"),
    ("Tregan", "Tregan", "loading_tregan", "Tregan Forest"),
    ("Litirite", "Litirite", "loading_litirite", "Litirite Waterfalls"),
    ("Tankvilas", "Tankvilas", "loading_tankvilas", "Tankvilas"),
]
# The five staffs in StaffType order: (name, art, damage, cooldown, price), the basic shot's values.
STAFFS = [
    ("Poison", "staff_poison", 1, "0.5", 0),
    ("Ice", "staff_ice", 1, "0.6", 60),
    ("Wind", "staff_wind", 1, "0.4", 120),
    ("Fire", "staff_fire", 2, "0.8", 200),
    ("Abyss", "staff_abyss", 2, "0.6", 320),
]
VOLUME_ROWS = [  # (row, channel, label text field or our own text, icon)
    ("MasterRow", "Master", None, "icon_master"),
    ("MusicRow", "Music", "_music", "icon_music"),
    ("SoundRow", "Sound", "_sound", "icon_sound"),
]

backs = []  # every back button's label, for MainMenuText._allBack


def back_button(path: str, on_click, pos, anchor=(0.5, 0.5), size=(320, 90)) -> dict:
    backs.append(f"{path}/BackButton/Label")
    return button("BackButton", pos, size, [CLICK, *on_click], "Back", anchor=anchor)


def loading_path(screen: str) -> str:
    return f"/LoadingScreen_{screen}"


def travel_fields(screen: str) -> dict:
    root = loading_path(screen)
    return {"loadingScreen": root, "loading": f"{root}/Loading", "press": f"{root}/Press", "_slider": f"{root}/Bar"}


def russian_plate(name: str, lettering: str, pos=(0, 0), size=(220, 56), anchor=(0.5, 0.5), font=SMALL) -> dict:
    """A Russian overlay: dark plate with Russian lettering, inactive until the code shows it."""
    return node(name, rect(pos, size, anchor), rounded(WOOD_SOLID, 12, 3, raycast=False),
                children=[node("Lettering", stretch((6, 0)), text(lettering, font, LEAF_GOLD, bold=True))],
                active=False)


# --- main button group ------------------------------------------------------------------------------
def logo() -> dict:
    return node("GameLogo", rect((0, -30), (900, 330), (0.5, 1), (0.5, 1)), children=[
        node("Crest", stretch(), image("art/menu/logo_crest.svg")),
        node("Shadow", rect((5, 31), (900, 230)), text("Ellor", 176, "#120C08CC", bold=True, wrap=False)),
        node("Name", rect((0, 36), (900, 230)), text("Ellor", 176, LEAF_GOLD, bold=True, wrap=False)),
    ])


def all_buttons() -> dict:
    tank = {"type": "TankvilasLoading", **travel_fields("Tankvilas"), "_level": TANKVILAS_LEVEL}
    coin_box = node("CoinBox", rect((-40, -40), (300, 96), (1, 1), (1, 1)), rounded(WOOD, 22, 3, raycast=False), children=[
        node("Icon", rect((20, 0), (64, 64), (0, 0.5), (0, 0.5)), image("art/ui/coin_icon.svg")),
        node("Amount", rect((-24, 0), (190, 80), (1, 0.5), (1, 0.5)),
             text("0", 44, COIN_GOLD, "MiddleRight", bold=True),
             {"type": "CoinMenu", "textScore": f"{BUTTONS}/CoinBox/Amount"}),
    ])
    return node("AllButtons", stretch(), focus(f"{BUTTONS}/StartButton"), children=[
        button("StartButton", (0, 10), (560, 100), [CLICK, call(CANVAS, "MainMenu", "StartHandler")], "Start",
               color=BUTTON_PRIMARY, size_text=40),
        button("TankvilasButton", (0, -110), (560, 100), [CLICK, call(f"{BUTTONS}/TankvilasButton", "TankvilasLoading",
                                                                      "LevelHandler")],
               "Tankvilas", size_text=40, components=[tank]),
        button("OptionsButton", (0, -230), (560, 100), [CLICK, call(CANVAS, "MainMenu", "OptionsHandler")], "Options",
               size_text=40),
        button("ExitButton", (0, -350), (560, 100), [CLICK, call(CANVAS, "MainMenu", "ExitHandler")], "Exit",
               size_text=40),
        icon_button("ShopButton", (500, -110), (220, 220), [CLICK, call(CANVAS, "MainMenu", "ShopHandler")],
                    "art/menu/icon_shop.svg", inset=30),
        coin_box,
    ])


# --- options ---------------------------------------------------------------------------------------
def volume_name(field: str | None) -> dict:
    """A volume row's name: a row of the language table (set by MainMenuText), or our own text."""
    place = rect((120, 0), (300, 80), (0, 0.5), (0, 0.5))
    if field is None:
        return own_text("Name", place, "Master volume", BODY, TEXT, "MiddleLeft")
    return node("Name", place, text(field, BODY, TEXT, "MiddleLeft"))


ACTIONS = ["RunLeft", "RunRight", "Jump", "Down", "BasicAttack", "SkillL", "SkillJ", "Interact", "Pause"]


def controls_panel() -> dict:
    """Every game action with its keys and pad buttons; a row's button rebinds it."""
    path = f"{OPTIONS}/ControlsPanel"
    rows, fields = [], []
    for i, action in enumerate(ACTIONS):
        row = f"Row{action}"
        fields.append({"action": action, "label": f"{path}/Box/{row}/Label", "key": f"{path}/Box/{row}/Key",
                       "pad": f"{path}/Box/{row}/Pad"})
        rows.append(node(row, rect((0, 300 - i * 70), (1260, 62)), rounded("#3A2A1EFF", 14, 2),
                         {"type": "Button", "onClick": [CLICK, call(path, "ControlsPanel", "Rebind", action)]}, children=[
            node("Label", rect((24, 0), (470, 58), (0, 0.5), (0, 0.5)), text(action, 30, TEXT, "MiddleLeft")),
            node("Key", rect((-130, 0), (440, 58)), text("", 30, LEAF_GOLD, "MiddleCenter")),
            node("Pad", rect((-24, 0), (300, 58), (1, 0.5), (1, 0.5)), text("", 30, LEAF_GOLD, "MiddleRight")),
        ]))
    return node("ControlsPanel", stretch(), fill(SHADE, raycast=True), {"type": "Activation"},
                focus(f"{path}/Box/RowJump", [hide(path)]),
                {"type": "ControlsPanel", "rows": fields, "message": f"{path}/Box/Message"}, active=False, children=[
        node("Box", rect((0, 0), (1400, 1000)), rounded(WOOD_SOLID, 28, 4), children=[
            own_text("Title", rect((0, -30), (900, 80), (0.5, 1), (0.5, 1)), "Controls", TITLE, LEAF_GOLD, bold=True),
            own_text("Keyboard", rect((-130, 365), (440, 44)), "Keyboard", SMALL, TEXT_DIM),
            own_text("Gamepad", rect((456, 365), (300, 44)), "Gamepad", SMALL, TEXT_DIM, "MiddleRight"),
            *rows,
            node("Message", rect((0, -330), (1260, 60)), text("", 30, TEXT)),
            button("DefaultsButton", (-250, -420), (440, 90), [CLICK, call(path, "ControlsPanel", "RestoreDefaults")],
                   None, children=[own_text("Label", stretch((12, 0)), "Defaults")]),
            back_button(f"{path}/Box", [hide(path)], (250, -420), size=(440, 90)),
        ]),
    ])


def display_panel() -> dict:
    """Full screen and the window's size."""
    path = f"{OPTIONS}/DisplayPanel"
    box = f"{path}/Box"
    toggle = check_toggle("Fullscreen", (0, 90), (800, 90), "Fullscreen", [call(path, "DisplayOptions", "SetFullscreen")])
    size_row = node("WindowSize", rect((0, -40), (800, 96)), children=[
        own_text("Label", rect((0, 0), (280, 80), (0, 0.5), (0, 0.5)), "Window size", BODY, TEXT, "MiddleLeft"),
        button("Smaller", (340, 0), (80, 80), [CLICK, call(path, "DisplayOptions", "PreviousSize")], "‹",
               anchor=(0, 0.5), size_text=48),
        node("Size", rect((540, 0), (300, 80), (0, 0.5)), text("1280 × 720", BODY, LEAF_GOLD)),
        button("Larger", (740, 0), (80, 80), [CLICK, call(path, "DisplayOptions", "NextSize")], "›",
               anchor=(0, 0.5), size_text=48),
    ])
    return node("DisplayPanel", stretch(), fill(SHADE, raycast=True), {"type": "Activation"},
                focus(f"{box}/Fullscreen", [hide(path)]),
                {"type": "DisplayOptions", "fullscreenToggle": f"{box}/Fullscreen", "sizeLabel": f"{box}/WindowSize/Size"},
                active=False, children=[
        node("Box", rect((0, 0), (960, 560)), rounded(WOOD_SOLID, 28, 4), children=[
            own_text("Title", rect((0, -30), (800, 80), (0.5, 1), (0.5, 1)), "Display", TITLE, LEAF_GOLD, bold=True),
            toggle, size_row,
            back_button(box, [hide(path)], (0, -200), size=(360, 90)),
        ]),
    ])


def options_panel() -> dict:
    sure = f"{OPTIONS}/AreYouSurePanel"
    language = f"{OPTIONS}/LanguagePanel"
    are_you_sure = node("AreYouSurePanel", stretch(), fill(SHADE, raycast=True),
                        focus(f"{sure}/Box/NoButton", [call(SHOP, "ShopCanvas", "NoHandler")]), active=False, children=[
        node("Box", rect((0, 0), (860, 420)), rounded(WOOD_SOLID, 28, 4), children=[
            node("Question", rect((0, -90), (760, 100), (0.5, 1)), text(" Are you sure?", 44, TEXT, bold=True)),
            button("YesButton", (-190, -70), (320, 96), [CLICK, call(SHOP, "ShopCanvas", "YesHandler")], "Yes",
                   color=BUTTON_DANGER),
            button("NoButton", (190, -70), (320, 96), [CLICK, call(SHOP, "ShopCanvas", "NoHandler")], "No"),
        ]),
    ])
    language_panel = node("LanguagePanel", stretch(), fill(SHADE, raycast=True), {"type": "Activation"},
                          {"type": "ChooseLanguage"},
                          focus(f"{language}/Box/EnglishButton", [hide(language)]), active=False, children=[
        node("Box", rect((0, 0), (760, 560)), rounded(WOOD_SOLID, 28, 4), children=[
            node("Title", rect((0, -70), (680, 80), (0.5, 1)), text("Language", TITLE, LEAF_GOLD, bold=True)),
            button("EnglishButton", (0, 60), (460, 96),
                   [CLICK, call(language, "ChooseLanguage", "LanguageChooseEnHandler")], "English"),
            button("RussianButton", (0, -56), (460, 96),
                   [CLICK, call(language, "ChooseLanguage", "LanguageChooseRuHandler")], "Russian"),
            back_button(f"{language}/Box", [hide(language)], (0, -190)),
        ]),
    ])
    rows = [volume_row(OPTIONS, row, channel, icon, y, volume_name(field), [CLICK])
            for (row, channel, field, icon), y in zip(VOLUME_ROWS, (280, 170, 60))]
    return node("OptionsPanel", rect((0, 0), (1280, 940)), rounded(WOOD, 32, 4),
                {"type": "OptionCanvasMenu", "AreYouSurePanel": sure, "optionsMenuUI": OPTIONS, "_allButtons": BUTTONS,
                 "_gameLogo": f"{CANVAS}/GameLogo", "_creditPanel": CREDITS},
                focus(f"{OPTIONS}/MasterRow/Slider", [call(OPTIONS, "OptionCanvasMenu", "BackHandler")]),
                active=False, children=[
        node("Title", rect((0, -70), (900, 90), (0.5, 1)), text("Options", TITLE, LEAF_GOLD, bold=True)),
        *rows,
        button("LanguageButton", (-250, -50), (440, 96), [CLICK, show(language)], "Language"),
        button("ResetButton", (250, -50), (440, 96), [CLICK, call(OPTIONS, "OptionCanvasMenu", "ResetGameHandler")],
               "Reset", color=BUTTON_DANGER),
        button("ControlsButton", (-250, -160), (440, 96), [CLICK, show(f"{OPTIONS}/ControlsPanel")], None,
               children=[own_text("Label", stretch((12, 0)), "Controls")]),
        button("DisplayButton", (250, -160), (440, 96), [CLICK, show(f"{OPTIONS}/DisplayPanel")], None,
               children=[own_text("Label", stretch((12, 0)), "Display")]),
        icon_button("CreditsButton", (-520, -390), (110, 110),
                    [CLICK, call(OPTIONS, "OptionCanvasMenu", "CreditHandler")], "art/menu/icon_credits.svg"),
        touch_buttons_toggle(f"{OPTIONS}/TouchButtons", (0, -270), (940, 90)),
        back_button(OPTIONS, [call(OPTIONS, "OptionCanvasMenu", "BackHandler")], (0, -390), size=(360, 96)),
        language_panel,
        controls_panel(),
        display_panel(),
        are_you_sure,
    ])


def credit_panel() -> dict:
    return node("CreditPanel", rect((0, 0), (1280, 860)), rounded(WOOD, 32, 4),
                focus(f"{CREDITS}/BackButton", [call(OPTIONS, "OptionCanvasMenu", "BackCreditPanel")]),
                active=False, children=[
        node("Icon", rect((0, -40), (120, 120), (0.5, 1), (0.5, 1)), image("art/menu/icon_credits.svg")),
        node("Name", rect((0, -170), (900, 90), (0.5, 1), (0.5, 1)), text("Ellor", 64, LEAF_GOLD, bold=True)),
        node("Text", rect((0, -40), (1060, 360)), text("", 34, TEXT, "UpperCenter", spacing=1.15),
             {"type": "PanelTextLabel", "text": "Credits"}),
        back_button(CREDITS, [call(OPTIONS, "OptionCanvasMenu", "BackCreditPanel")], (0, -340), size=(360, 96)),
    ])


# --- shop ------------------------------------------------------------------------------------------
def staff_card(index: int, staff) -> dict:
    name, art, *_ = staff
    x = -520 + index * 260
    return node(f"{name}Card", rect((x, 200), (220, 220)), rounded("#3A2A1EFF", 22, 3),
                {"type": "Button", "onClick": [CLICK]},
                {"type": "ShopStaffButton", "shop": SHOP, "staffType": index}, children=[
        node("Looked", stretch((-8, -8)), rounded("#00000000", 28, 6, LEAF_GOLD, raycast=False), active=False),
        node("Art", rect((0, 0), (56, 210)), image(f"art/hero/{art}.svg"), rotation=[0, 0, -35]),
        node("Equipped", rect((-6, -6), (72, 72), (1, 1), (1, 1)), image("art/menu/icon_check.svg"), active=False),
    ])


def staff_preview(index: int, staff) -> dict:
    name, art, damage, cooldown, price = staff
    value = lambda row, content, colour=TEXT: node(row, rect((-72, 0), (220, 80), (1, 0.5), (1, 0.5)),
                                                    text(content, 44, colour, "MiddleRight", bold=True))
    return node(f"{name}Preview", stretch(), active=index == 0, children=[
        node("Glow", rect((-420, -170), (460, 460)), rounded("#1D2540B3", 230, 0, raycast=False)),
        node("Art", rect((-420, -170), (110, 430)), image(f"art/hero/{art}.svg"), rotation=[0, 0, -30]),
        node("Values", rect((360, -150), (760, 380)), children=[
            node("Damage", rect((0, 120), (760, 90)), children=[value("Value", str(damage))]),
            node("Cooldown", rect((0, 0), (760, 90)), children=[value("Value", cooldown)]),
            node("Price", rect((0, -120), (760, 90)), children=[
                value("Value", str(price), COIN_GOLD),
                node("Coin", rect((-14, 0), (52, 52), (1, 0.5), (1, 0.5)), image("art/ui/coin_icon.svg"))]),
        ]),
    ])


def shop_panel() -> dict:
    defaults = [{"staffType": i, "price": s[4], "bought": i == 0} for i, s in enumerate(STAFFS)]
    shop = {"type": "ShopCanvas", "_defaultStaff": 0, "_equip": f"{SHOP}/EquipButton", "_buy": f"{SHOP}/BuyButton",
            "_textCoins": f"{SHOP}/Coins/Amount", "_allButtons": BUTTONS, "_gameLogo": f"{CANVAS}/GameLogo",
            "_shopCanvas": SHOP,
            "staffObjects": [{"staffType": i, "objects": [f"{SHOP}/{s[0]}Preview", f"{SHOP}/Cards/{s[0]}Card/Looked"]}
                             for i, s in enumerate(STAFFS)],
            "equipedObjects": [{"staffType": i, "objects": [f"{SHOP}/Cards/{s[0]}Card/Equipped"]}
                               for i, s in enumerate(STAFFS)],
            "_deafaultStaffInfo": defaults, "AreYouSurePanel": f"{OPTIONS}/AreYouSurePanel", "_defaultCoins": 0}
    return node("ShopPanel", rect((0, 0), (1760, 1000)), rounded(WOOD, 32, 4), shop,
                focus(f"{SHOP}/Cards/PoisonCard", [call(SHOP, "ShopCanvas", "BackHandler")]), active=False, children=[
        node("Icon", rect((40, -24), (120, 120), (0, 1), (0, 1)), image("art/menu/icon_shop.svg")),
        node("Coins", rect((-40, -40), (640, 96), (1, 1), (1, 1)), rounded("#1D2540CC", 22, 3, raycast=False), children=[
            node("Label", rect((24, 0), (380, 80), (0, 0.5), (0, 0.5)), text("My coins", BODY, TEXT, "MiddleLeft")),
            node("Icon", rect((-200, 0), (60, 60), (1, 0.5), (1, 0.5)), image("art/ui/coin_icon.svg")),
            node("Amount", rect((-24, 0), (170, 80), (1, 0.5), (1, 0.5)), text("0", 44, COIN_GOLD, "MiddleRight", bold=True)),
        ]),
        node("Cards", stretch(), children=[staff_card(i, s) for i, s in enumerate(STAFFS)]),
        node("Stats", rect((360, -150), (760, 380)), rounded("#1D2540B3", 22, 3, raycast=False), children=[
            node("DamageLabel", rect((40, 120), (440, 80), (0, 0.5), (0, 0.5)), text("Damage", 40, TEXT, "MiddleLeft")),
            node("CooldownLabel", rect((40, 0), (440, 80), (0, 0.5), (0, 0.5)), text("Cooldown", 40, TEXT, "MiddleLeft")),
            node("PriceLabel", rect((40, -120), (440, 80), (0, 0.5), (0, 0.5)), text("Price", 40, TEXT, "MiddleLeft")),
        ]),
        *[staff_preview(i, s) for i, s in enumerate(STAFFS)],
        back_button(SHOP, [call(SHOP, "ShopCanvas", "BackHandler")], (-640, -420), size=(340, 96)),
        button("BuyButton", (160, -420), (400, 96), [CLICK], "Buy", color=BUTTON_PRIMARY, size_text=40),
        button("EquipButton", (600, -420), (400, 96), [CLICK], "Equip", size_text=40),
    ])


# --- location and level selection ---------------------------------------------------------------------
def location_button(row, built: bool) -> dict:
    panel, field, biom, screen, art, levels, name, handler, pos, shown = row
    return button(name, pos, (270, 100), [CLICK, call(LOCATIONS, "LocationCanvas", handler)], None,
                  interactable=built, components=[{"type": "LocationView", "_rusImage": f"{MAP}/{name}/RusClosed"}],
                  children=[label(shown, 30, TEXT, inset=(10, 4)),
                            russian_plate("RusClosed", "Закрыто", (0, 0), (250, 84), font=32)])


def soon_button(row) -> dict:
    panel, field, badge, name, handler, soon, pos = row
    return button(name, pos, (220, 150), [CLICK, call(LOCATIONS, "LocationCanvas", handler)], None,
                  interactable=False, components=[{"type": "LocationView", "_rusImage": f"{MAP}/{name}/RusClosed"}],
                  children=[node("Badge", rect((0, -10), (70, 70), (0.5, 1), (0.5, 1)), image(f"art/menu/{badge}.svg")),
                            node("Label", rect((0, 8), (200, 110), (0.5, 0), (0.5, 0)),
                                 text("\nSoon", 30, TEXT_DIM)),
                            russian_plate("RusClosed", "Закрыто", (0, -30), (200, 56))])


def map_image() -> dict:
    built = [True, False, False, False]
    return node("MapImage", stretch(), children=[
        node("Frame", rect((0, 0), (1640, 1010)), rounded(WOOD, 32, 4)),
        node("Title", rect((0, -45), (900, 90), (0.5, 1), (0.5, 1)), text("Locations", TITLE, LEAF_GOLD, bold=True)),
        node("Map", rect((0, -20), (1420, 720)), image("art/menu/location_map.svg", preserve=False)),
        *[location_button(row, b) for row, b in zip(LOCATION_ROWS, built)],
        *[soon_button(row) for row in SOON_ROWS],
        back_button(MAP, [call(LOCATIONS, "LocationCanvas", "BackHandler")], (-620, -440)),
    ])


def level_panel(row) -> dict:
    panel, field, biom, screen, art, levels, *_ , shown = row
    path = f"{LOCATIONS}/{panel}"
    level_buttons = []
    for k, level in enumerate(levels):
        built = level <= 2
        level_buttons.append(button(
            f"LevelButton{k + 1}", (-450 + k * 300, -100), (240, 240),
            [CLICK, call(f"{path}/Levels/LevelButton{k + 1}", "LevelSelection", "LevelHandler")], None,
            interactable=built, color="#3A2A1EFF", radius=28,
            components=[{"type": "LevelSelection", "_level": level, **travel_fields(screen),
                         "_rusCloseImage": f"{path}/Levels/LevelButton{k + 1}/RusClosed"}],
            children=[label(str(level), 110, LEAF_GOLD, bold=True),
                      russian_plate("RusClosed", "Закрыто", (0, 40), (220, 56), (0.5, 0))]))
    return node(panel, stretch(),
                {"type": "Levels", "_levels": path, "_locationImage": MAP, "_rusBackground": f"{path}/Ribbon/RusBackground"},
                focus(f"{path}/Levels/LevelButton1", [call(path, "Levels", "BackHandler")]), active=False, children=[
        node("Art", stretch(), image(f"art/ui/{art}.svg", preserve=False, raycast=True)),
        node("Frame", rect((0, -20), (1500, 700)), rounded(WOOD, 32, 4)),
        node("Title", rect((0, 240), (1300, 110)), text(shown, 64, LEAF_GOLD, bold=True)),
        node("Ribbon", rect((0, 120), (420, 76)), rounded("#3A2A1EFF", 16, 3, raycast=False), children=[
            node("Lettering", stretch((8, 0)), text("Levels", 36, TEXT_DIM, bold=True)),
            russian_plate("RusBackground", "Уровни", (0, 0), (420, 76), font=36)]),
        node("Levels", stretch(), children=level_buttons),
        back_button(path, [call(path, "Levels", "BackHandler")], (-620, -440)),
    ])


def soon_panel(row) -> dict:
    panel, field, badge, *_ = row
    path = f"{LOCATIONS}/{panel}"
    return node(panel, stretch(), {"type": "Levels", "_levels": path, "_locationImage": MAP},
                focus(f"{path}/BackButton", [call(path, "Levels", "BackHandler")]), active=False, children=[
        node("Frame", rect((0, -20), (1500, 700)), rounded(WOOD, 32, 4)),
        node("Badge", rect((0, 60), (260, 260)), image(f"art/menu/{badge}.svg")),
        back_button(path, [call(path, "Levels", "BackHandler")], (-620, -440)),
    ])


def location_panel() -> dict:
    fields = {row[1].replace("_crystalCave", "_crystalLevels").replace("_labyrinth", "_labyrinthLevels")
              .replace("_tregan", "_treganLevels").replace("_litirite", "_litiriteLevels"): f"{LOCATIONS}/{row[0]}"
              for row in LOCATION_ROWS}
    fields.update({row[1]: f"{LOCATIONS}/{row[0]}" for row in SOON_ROWS})
    canvas = {"type": "LocationCanvas", "LevelPerLocation": 4, "_allButtons": BUTTONS, "_locationSelectionPanel": LOCATIONS,
              "_locationSelectionImage": MAP, "_gameLogo": f"{CANVAS}/GameLogo", "Location": "Locations", **fields}
    return node("LocationSelectionPanel", stretch(), canvas,
                focus(f"{MAP}/CrystalCaveButton", [call(LOCATIONS, "LocationCanvas", "BackHandler")]), active=False,
                children=[map_image(), *[level_panel(row) for row in LOCATION_ROWS], *[soon_panel(row) for row in SOON_ROWS]])


# --- loading screens -----------------------------------------------------------------------------------
def loading_screen(name: str, biom: str, art: str, shown: str) -> dict:
    root = loading_path(name)
    screen = screen_canvas(f"LoadingScreen_{name}", [
        {"type": "LoadingScreenText", "_locations": f"{root}/LocationName", "_biom": biom,
         "_loadings": f"{root}/Loading", "_pressAnyKey": f"{root}/Press"},
        # "Loading..." breathes while the bar fills; the prompt blinks once it shows.
        {"type": "Animator", "controller": "loading_prompt"}], sort=50, active=False, children=[
        # The picture takes every pointer: nothing behind a loading screen can be pressed.
        node("Art", stretch(), image(f"art/ui/{art}.svg", preserve=False, raycast=True)),
        node("Shade", stretch(), fill("#0B081866")),
        node("LocationName", rect((0, 140), (1400, 120)), text(shown, 88, LEAF_GOLD, bold=True)),
        node("Loading", rect((0, 250), (1200, 80), (0.5, 0), (0.5, 0)), text("Loading...", 44)),
        node("Press", rect((0, 250), (1200, 80), (0.5, 0), (0.5, 0)), text("Tap screen", 48), active=False),
        node("Bar", rect((0, 170), (900, 36), (0.5, 0), (0.5, 0)),
             {"type": "Slider", "interactable": False, "minValue": 0, "maxValue": 1, "value": 0,
              "fillRect": "Fill Area/Fill"}, {"type": "LoadingBarFill"}, children=[
            node("Background", stretch(), rounded("#1D2540E6", 12, 3, raycast=False)),
            node("Fill Area", stretch((5, 5)), children=[node("Fill", stretch(), rounded("#3FB8A6FF", 9, 0, raycast=False))]),
        ]),
    ])
    return screen


# --- the scene -----------------------------------------------------------------------------------------
def main_menu_text() -> dict:
    b, o, s, m = BUTTONS, OPTIONS, SHOP, MAP
    out = {"type": "MainMenuText",
           "_start": f"{b}/StartButton/Label", "_options": f"{b}/OptionsButton/Label", "_exit": f"{b}/ExitButton/Label",
           "_music": f"{o}/MusicRow/Name", "_sound": f"{o}/SoundRow/Name", "_language": f"{o}/LanguageButton/Label",
           "_reset": f"{o}/ResetButton/Label", "_options1": f"{o}/Title",
           "_yes": f"{o}/AreYouSurePanel/Box/YesButton/Label", "_no": f"{o}/AreYouSurePanel/Box/NoButton/Label",
           "_areYouSure": f"{o}/AreYouSurePanel/Box/Question", "_language1": f"{o}/LanguagePanel/Box/Title",
           "_english": f"{o}/LanguagePanel/Box/EnglishButton/Label",
           "_russian": f"{o}/LanguagePanel/Box/RussianButton/Label",
           "_damage": f"{s}/Stats/DamageLabel", "_cooldown": f"{s}/Stats/CooldownLabel", "_price": f"{s}/Stats/PriceLabel",
           "_myCoins": f"{s}/Coins/Label", "_buy": f"{s}/BuyButton/Label", "_equip": f"{s}/EquipButton/Label",
           "_locations": f"{m}/Title", "_soon": f"{m}/IvoryButton/Label", "_soon1": f"{m}/SixthButton/Label",
           "_tankvilas": f"{b}/TankvilasButton/Label",
           "_loadings": [f"{loading_path(n)}/Loading" for n, *_ in LOADING_SCREENS],
           "_pressAnyKey": [f"{loading_path(n)}/Press" for n, *_ in LOADING_SCREENS],
           "_allBack": backs}
    for row in LOCATION_ROWS:
        out[row[1]] = [f"{m}/{row[6]}/Label", f"{LOCATIONS}/{row[0]}/Title"]
    return out


def scene() -> dict:
    # The panels fill the 1920 x 1080 reference, so the menu keeps all of it on every screen shape.
    canvas = screen_canvas("MenuCanvas", fit=True, children=[
        node("Background", stretch(), image("art/menu/background.svg", preserve=False)),
        logo(), all_buttons(), options_panel(), credit_panel(), shop_panel(), location_panel()])
    # Labels are gathered while building, so the text component comes last.
    canvas["components"] += [{"type": "MainMenu", "optionsUI": OPTIONS, "shopUI": SHOP, "_allButtons": BUTTONS,
                              "_locationsSelectionCanvas": LOCATIONS, "_gameLogo": f"{CANVAS}/GameLogo"},
                             main_menu_text()]
    return {"format": 1, "name": "MainMenu", "objects": [
        node("Systems", {"type": "Language"}, {"type": "MobAdsInitialize"}),
        node("MainCamera", {"type": "Camera", "size": 5.5, "backgroundColor": "#121831FF"}, tag="MainCamera",
             position=[0, 0, -10]),
        node("MenuMusic", {"type": "AudioSource", "clip": "music_menu", "loop": True, "playOnEnable": True,
                           "outputGroup": "Music"}),
        node("MenuAudio", children=[node("Click", {"type": "AudioSource", "clip": "ui_click", "outputGroup": "Sound"})]),
        canvas,
        *[loading_screen(*row) for row in LOADING_SCREENS],
    ]}


def main() -> None:
    write("scenes/mainmenu.json", scene())


if __name__ == "__main__":
    main()
