#!/usr/bin/env python3
"""Writes the popup screens: assets/Screens/SettingPopup.json, RatePopup.json, ShopCoinPopup.json,
EndingPopup.json and Toast.json.

Run from the repository root: python3 -m tools.screens.popups
"""
from tools.content.jsonfiles import write
from tools.content.ui import button, centred, fill, image, rect, text

DIM = "#0b1220a0"


def card(width, height, title, title_color, children, pos=(0, 40)):
    return {"name": "Card", "id": "card",
            "components": [centred(list(pos), [width, height]), image("#ffffff", "Sprites/UI/Panel", raycast=True)],
            "children": [
                {"name": "Header", "components": [rect([0.5, 1], [0.5, 1], [0, 0], [620, 140]),
                                                  image(title_color, "Sprites/UI/ButtonFace")],
                 "children": [{"name": "Title", "components": [centred([0, 4], [600, 120]), text(title, 66, outline=5)]}]},
            ] + children}


def close_button(handler, node_id="btnClose"):
    return button("BtnClose", handler, "#ff6b6b", "#c94848", [-20, -20], [110, 110], "Sprites/UI/RoundFace",
                  anchor=(1, 1), node_id=node_id,
                  children=[{"name": "Icon", "components": [centred([0, 0], [52, 52]), image("#ffffff", "Sprites/UI/Cross")]}])


def slider_row(key, label, y, lo, hi, value):
    return {"name": key.capitalize() + "Row",
            "components": [centred([0, y], [760, 200])],
            "children": [
                {"name": "Name", "components": [rect([0, 1], [0, 1], [190, -40], [380, 70]), text(label, 46, "#1d2b42", 0)]},
                {"name": "Percent", "id": key + "Tx",
                 "components": [rect([1, 1], [1, 1], [-90, -40], [180, 70]), text("50%", 50, "#ff9f2e", 4)]},
                {"name": "Slider", "id": key,
                 "components": [rect([0, 0], [1, 0], [0, 60], [-40, 60]),
                                {"type": "Slider", "minValue": lo, "maxValue": hi, "value": value,
                                 "fillRect": "#%sFill:RectTransform" % key, "handleRect": "#%sHandle:RectTransform" % key,
                                 "targetGraphic": "#%sHandleFace:UiImage" % key}],
                 "children": [
                     {"name": "Track", "components": [fill(), image("#d8e2ef", "Sprites/UI/PillPlain", raycast=True)]},
                     {"name": "FillArea", "components": [fill()],
                      "children": [{"name": "Fill", "id": key + "Fill",
                                    "components": [fill(), image("#4aa8ff", "Sprites/UI/PillPlain")]}]},
                     {"name": "HandleArea", "components": [fill()],
                      "children": [{"name": "Handle", "id": key + "Handle",
                                    "components": [rect([0, 0], [0, 1], [0, 0], [90, 30])],
                                    "children": [{"name": "Face", "id": key + "HandleFace",
                                                  "components": [fill(), image("#ffffff", "Sprites/UI/RoundFace")]}]}]}]}]}


def setting_popup():
    rows = [slider_row("stiffness", "STIFFNESS", 250, 1, 3, 2),
            slider_row("elasticity", "ELASTICITY", 20, 0, 2, 1),
            slider_row("vabiral", "VIBRATION", -210, 0, 2, 1)]
    buttons = [button("BtnDefault", "SettingPopup.OnClickDefualt", "#4aa8ff", "#2c73c0", [-190, 90], [320, 130],
                      anchor=(0.5, 0), label="DEFAULT", label_size=50),
               button("BtnApply", "SettingPopup.OnClickApply", "#3ecf6e", "#23984c", [190, 90], [320, 130],
                      anchor=(0.5, 0), label="APPLY", label_size=50),
               close_button("SettingPopup.OnClose")]
    return {"name": "SettingPopup", "active": False,
            "components": [fill(), image(DIM, raycast=True),
                           {"type": "SettingPopup", "stiffness": "#stiffness:Slider", "elasticity": "#elasticity:Slider",
                            "vabiral": "#vabiral:Slider", "stiffnessTx": "#stiffnessTx:Text",
                            "elasticityTx": "#elasticityTx:Text", "vabiralTx": "#vabiralTx:Text"}],
            "children": [card(900, 1000, "SETTINGS", "#2ec4b6", rows + buttons)]}


def rate_popup():
    stars = []
    for i in range(5):
        sid = "star%d" % i
        stars.append({"name": "Star%d" % (i + 1), "id": sid,
                      "components": [centred([(i - 2) * 150, 60], [130, 130]),
                                     image("#ffffff", "Sprites/UI/StarEmpty", raycast=True),
                                     {"type": "Button", "onClick": ["#%s:Star.OnClick" % sid], "targetGraphic": "#%s:UiImage" % sid},
                                     {"type": "Star", "_ratePopup": "#rateRoot:RatePopup", "_image": "#%s:UiImage" % sid,
                                      "_disable": "Sprites/UI/StarEmpty", "_enable": "Sprites/UI/StarGold"}]})
    body = [{"name": "Question", "components": [centred([0, 230], [760, 90]), text("Do you enjoy the game?", 48, "#1d2b42", 0)]},
            {"name": "Stars", "components": [centred([0, 0], [800, 300])], "children": stars},
            {"name": "BtnRateArea", "id": "btnRate", "active": False, "components": [rect([0.5, 0], [0.5, 0], [0, 100], [420, 130])],
             "children": [button("BtnRate", "RatePopup.OnRateButtonClick", "#3ecf6e", "#23984c", [0, 0], [420, 130],
                                 label="RATE", label_size=56)]},
            close_button("RatePopup.OnClose", "rateClose")]
    c = card(880, 760, "RATE US", "#ffc83d", body)
    c["transform"] = {"scale": [0, 0, 1]}
    return {"name": "RatePopup", "id": "rateRoot", "active": False,
            "components": [fill(), {"type": "RatePopup", "container": "#card", "_stars": ["#star%d:Star" % i for i in range(5)],
                                    "_btnRate": "#btnRate"}],
            "children": [c]}


def shop_coin_popup():
    coin = [{"name": "Coin", "id": "coinAds", "components": [centred([-110, 0], [110, 110]), image("#ffffff", "Sprites/UI/Coin")]},
            {"name": "Amount", "components": [centred([60, 4], [220, 110]), text("+50", 72, outline=6)]}]
    body = [{"name": "Body", "components": [centred([0, 150], [760, 120]), text("Watch a video for free coins!", 44, "#54627a", 0)]},
            {"name": "Pile", "components": [centred([0, 0], [200, 200]), image("#ffe27a", "Sprites/UI/Disc")],
             "children": [{"name": "Coin", "components": [centred([0, 0], [150, 150]), image("#ffffff", "Sprites/UI/Coin")]}]},
            button("BtnFreeAds", "ShopCoinPopup.OnClickFreeAds", "#3ecf6e", "#23984c", [0, 120], [460, 150],
                   anchor=(0.5, 0), children=coin + [
                       {"name": "Ad", "components": [centred([170, 50], [90, 56]), image("#ff6b9a", "Sprites/UI/Pill")],
                        "children": [{"name": "Label", "components": [centred([0, 2], [90, 56]), text("AD", 32, outline=3)]}]}]),
            close_button("ShopCoinPopup.OnClickClose", "coinClose")]
    # The whole screen dims; the coins' flight lifts the counter above the dimming while they land.
    dim = {"name": "Dim", "components": [fill(), image(DIM)]}
    return {"name": "ShopCoinPopup", "active": False,
            "components": [fill(), image("#00000000", raycast=True),
                           {"type": "ShopCoinPopup", "btnClose": "#coinClose", "coinAdsObj": "#coinAds"}],
            "children": [dim, card(860, 820, "COINS", "#ffc83d", body, pos=(0, -40))]}


def ending_popup():
    """After the last level: every level done, the coins won, and the ways on (the fights, the level list)."""
    coins = [{"name": "Coin", "components": [centred([-150, 0], [110, 110]), image("#ffffff", "Sprites/UI/Coin")]},
             {"name": "Amount", "id": "endingCoins", "components": [centred([60, 4], [300, 110]), text("0", 72, outline=6)]}]
    body = [{"name": "Done", "id": "endingDone",
             "components": [centred([0, 300], [760, 90]), text("All 170 levels done!", 54, "#1d2b42", 0)]},
            {"name": "Won", "components": [centred([0, 200], [760, 70]), text("Your coins", 44, "#54627a", 0)]},
            {"name": "Coins", "components": [centred([0, 90], [520, 130]), image("#ffe27a", "Sprites/UI/PillPlain")],
             "children": coins},
            {"name": "Next", "components": [centred([0, -40], [760, 70]),
                                            text("Fight the bots, or play any level again", 38, "#54627a", 0)]},
            button("BtnFights", "EndingPopup.OnClickFights", "#9b6bff", "#6b43c0", [0, 300], [560, 140],
                   anchor=(0.5, 0), label="FIGHTS", label_size=60),
            button("BtnLevels", "EndingPopup.OnClickLevels", "#4aa8ff", "#2c73c0", [0, 120], [560, 140],
                   anchor=(0.5, 0), label="LEVELS", label_size=60)]
    return {"name": "EndingPopup", "active": False,
            "components": [fill(), image(DIM, raycast=True),
                           {"type": "EndingPopup", "coinsText": "#endingCoins:Text", "doneText": "#endingDone:Text"}],
            "children": [card(900, 1100, "THE END", "#3ecf6e", body)]}


def toast():
    """A short line over the bottom of every screen, for what a player would otherwise miss."""
    return {"name": "Toast", "active": False,
            "components": [rect([0.5, 0], [0.5, 0], [0, 330], [960, 110]), image("#1d2b42e6", "Sprites/UI/PillPlain"),
                           {"type": "Toast", "label": "#toastText:Text"}],
            "children": [{"name": "Text", "id": "toastText",
                          "components": [rect([0, 0], [1, 1], [0, 0], [-60, 0]),
                                         text("", 34, outline=0, wrap=True)]}]}


if __name__ == "__main__":
    write("Screens/SettingPopup.json", setting_popup())
    write("Screens/RatePopup.json", rate_popup())
    write("Screens/ShopCoinPopup.json", shop_coin_popup())
    write("Screens/EndingPopup.json", ending_popup())
    write("Screens/Toast.json", toast())
