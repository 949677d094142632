"""The gacha's screen (Screens/Gacha): the start panel with every prize and its odds, the strip of pieces
that spins under the marker, and the two result panels."""
from tools.content.ui import close_button, coin, image, label as text, node, rt

# (reward, value, chance): coins of several sizes, and the gacha-only hats, line styles and weapon (the
# spiked club, which the weapon shop marks as a gacha prize).
PIECES = [("Coin", 20, 300), ("Hat", "Hat7", 50), ("Coin", 40, 250), ("Line", "Musical", 50),
          ("Coin", 60, 200), ("Hat", "Hat10", 50), ("Coin", 100, 150), ("Hat", "Hat22", 50),
          ("Coin", 200, 80), ("Line", "Rainbow", 50), ("Coin", 500, 20), ("Hat", "Hat24", 50),
          ("Weapon", "Weapon5", 50)]
ITEM_WIDTH = 210
CELL_HEIGHT = 250
START_OFFSET = -11          # piece widths: where the strip rests before a spin
BEFORE, AFTER = 14, 3       # copies before piece 0 and after the last piece fill the view at both ends
COLOURS = {"Coin": "#5aa9f0", "Hat": "#a17ee6", "Line": "#ff9f2e", "Weapon": "#e8564a"}
COIN_SIZES = {20: 0.34, 40: 0.39, 60: 0.44, 100: 0.48, 200: 0.52, 500: 0.56}


def picture(kind, value):
    if kind == "Coin":
        return "Sprites/UI/Coin"
    folder = {"Hat": "Shop/HatReward/", "Line": "Shop/LineReward/", "Weapon": "Shop/WeaponReward/"}[kind]
    return folder + value


def reward(kind, value, odds_id=None, choice_id=None):
    d = {"type": "RewardGacha", "rewardType": kind, "spriteReward": picture(kind, value)}
    if kind == "Coin":
        d["amount"] = value
    elif kind == "Hat":
        d["_shopHatItem"] = {"Type": value, "UnlockType": "Gacha"}
    elif kind == "Line":
        d["_shopLineItem"] = {"Type": value, "UnlockType": "Gacha"}
    elif kind == "Weapon":
        d["_shopWeaponItem"] = {"Type": value, "UnlockType": "Gacha"}
    if odds_id:
        d["oddsText"] = "#%s:Text" % odds_id
    if choice_id:
        d["ImageChoice"] = "#" + choice_id
    return d


def label(kind, value):
    return "%d" % value if kind == "Coin" else kind.upper()


def piece_cell(name, ref, kind, value, pos, size, highlight):
    w, h = size
    icon = w * (COIN_SIZES[value] if kind == "Coin" else 0.72)
    kids = [
        coin("Icon", (0, h * 0.04), icon) if kind == "Coin" else
        node("Icon", [rt(pos=(0, h * 0.04), size=(icon, icon)), image(sprite=picture(kind, value))]),
        node("Label", [rt((0.5, 0), (0, h * 0.14), (w, h * 0.2)), text(label(kind, value), int(h * 0.15))]),
        node("Odds", [rt((0.5, 1), (0, -h * 0.1), (w * 0.62, h * 0.15)), image("#22324a", "Sprites/UI/PillPlain")],
             [node("Text", [rt(stretch=True), text("", int(h * 0.1), outline=False)], id=ref + "Odds")]),
    ]
    if highlight:
        kids.append(node("Choice", [rt(stretch=True) | {"sizeDelta": [16, 16]}, image("#ffd84a", "Sprites/UI/Frame")],
                         id=ref + "Choice", active=False))
    comps = [rt(pos=pos, size=(w - 12, h)), image(COLOURS[kind], "Sprites/UI/Panel"),
             reward(kind, value, ref + "Odds", ref + "Choice" if highlight else None)]
    return node(name, comps, kids)


def strip():
    cells = []
    for i, (kind, value, _) in enumerate(PIECES):
        cells.append(piece_cell("Piece%d" % i, "gachaPiece%d" % i, kind, value, (-ITEM_WIDTH * i, 0),
                                (ITEM_WIDTH, CELL_HEIGHT), True))
    n = len(PIECES)
    for p in list(range(-1, -BEFORE - 1, -1)) + list(range(n, n + AFTER)):
        kind, value, _ = PIECES[p % n]
        cells.append(piece_cell("Copy%d" % p, "gachaCopy%d" % (p + BEFORE), kind, value, (-ITEM_WIDTH * p, 0),
                                (ITEM_WIDTH, CELL_HEIGHT), False))
    content = node("Content", [rt(pos=(ITEM_WIDTH * START_OFFSET, 0), size=(ITEM_WIDTH, CELL_HEIGHT))], cells,
                   id="gachaContent")
    mask = node("Mask", [rt(stretch=True) | {"sizeDelta": [-28, -16]}, {"type": "RectMask"}], [content])
    view = node("Viewport", [rt(pos=(0, 40), size=(880, CELL_HEIGHT + 40)), image("#22324a", "Sprites/UI/Panel")],
                [mask], id="gachaViewport")
    marker = [
        node("MarkerLine", [rt(pos=(0, 40), size=(5, CELL_HEIGHT + 40)), image("#ffd84acc")], id="gachaMarker"),
        node("MarkerTop", [rt(pos=(0, 40 + CELL_HEIGHT / 2 + 50), size=(70, 70)), image(sprite="Sprites/UI/Pointer")]),
        node("MarkerBottom", [rt(pos=(0, 40 - CELL_HEIGHT / 2 - 50), size=(70, 70)) ,
                              image(sprite="Sprites/UI/Pointer")]),
    ]
    marker[2]["transform"] = {"rotation": 180}
    return node("PanelCaseSimulor", [rt(stretch=True)], [view] + marker + [
        node("Caption", [rt(pos=(0, -300), size=(800, 80)), text("Good luck!", 56, "#54627a", outline=False)]),
    ], id="gachaCase", active=False)


def prize_list():
    w, h, gap, columns = 190, 210, 22, 4
    cells = []
    for i, (kind, value, _) in enumerate(PIECES):
        r, c = divmod(i, columns)
        x = (c - (columns - 1) / 2) * (w + gap)
        y = -h / 2 - r * (h + gap)
        cells.append(piece_cell("Prize%d" % i, "gachaPrize%d" % i, kind, value, (x, y), (w + 12, h), False))
    for cell in cells:
        cell["components"][0]["anchorMin"] = cell["components"][0]["anchorMax"] = [0.5, 1]
    return node("PrizeList", [rt((0.5, 1), (0, -200), (900, 3 * h + 2 * gap), pivot=(0.5, 1))], cells,
                id="gachaPrizes")


def big_button(name, handler, face_id, colour, shadow, caption, pos, size, ad=False, id=None):
    face_kids = [node("Label", [rt(pos=(40 if ad else 0, 4), size=(size[0] - 40, size[1])), text(caption, 70)])]
    if ad:
        face_kids.insert(0, node("Badge", [rt((0, 0.5), (80, 0), (90, 90)), image("#ff9f2e", "Sprites/UI/RoundFace")],
                                 [node("Icon", [rt(size=(44, 44)), image(sprite="Sprites/UI/Play")])]))
    return node(name, [rt((0.5, 0), pos, size), {"type": "Button", "onClick": [handler],
                                                 "targetGraphic": "#%s:UiImage" % face_id}], [
        node("Shadow", [rt(stretch=True) | {"anchoredPosition": [0, -12]}, image(shadow, "Sprites/UI/ButtonShadow")]),
        node("Face", [rt(stretch=True), image(colour, "Sprites/UI/ButtonFace")], face_kids, id=face_id),
    ], id=id)


def start_panel():
    return node("PanelStart", [rt(stretch=True)], [
        node("Subtitle", [rt((0.5, 1), (0, -130), (900, 70)), text("Prizes and their odds", 44, "#54627a",
                                                                     outline=False)]),
        prize_list(),
        big_button("BtnSpin", "GachaPopup.OnClickGacha", "gachaSpinFace", "#3ecf6e", "#23984c", "SPIN",
                   (0, 130), (560, 170), ad=True),
    ], id="gachaStart")


def result_coin():
    return node("ResultCoin", [rt(stretch=True)], [
        node("Title", [rt((0.5, 1), (0, -160), (900, 100)), text("YOU WON", 72, "#ffc83d")]),
        node("Glow", [rt(pos=(0, 120), size=(460, 460)), image("#fff1c2", "Sprites/UI/Disc")]),
        coin("Coin", (0, 140), 300, id="gachaResultCoinImage"),
        node("Amount", [rt(pos=(0, -110), size=(600, 120)), text("0", 100)], id="gachaResultCoinText"),
        big_button("BtnDouble", "GachaPopup.OnClickGetX2Coin", "gachaDoubleFace", "#ff9f2e", "#c46f12", "x2",
                   (0, 250), (520, 160), ad=True),
        node("BtnCollect", [rt((0.5, 0), (0, 100), (420, 100)),
                            {"type": "Button", "onClick": ["GachaPopup.OnClickGetCoin"],
                             "targetGraphic": "#gachaCollectText:Text"}],
             [node("Label", [rt(stretch=True), text("Collect", 54, "#54627a", outline=False, raycastTarget=True)],
                   id="gachaCollectText")], id="gachaCollect"),
    ], id="gachaResultCoin", active=False) | {"transform": {"scale": [0, 0, 1]}}


def result_item():
    return node("ResultItem", [rt(stretch=True)], [
        node("Title", [rt((0.5, 1), (0, -160), (900, 100)), text("NEW ITEM!", 72, "#a17ee6")]),
        node("Glow", [rt(pos=(0, 100), size=(520, 520)), image("#fff1c2", "Sprites/UI/Disc")]),
        node("Star", [rt(pos=(0, 100), size=(500, 500)), image("#ffe08a", "Sprites/UI/Star")]),
        node("Icon", [rt(pos=(0, 100), size=(400, 400)), image()], id="gachaResultItemImage"),
        big_button("BtnTake", "GachaPopup.OnClickUseNewSkin", "gachaTakeFace", "#3ecf6e", "#23984c", "TAKE IT",
                   (0, 150), (560, 170), id="gachaTake"),
    ], id="gachaResultItem", active=False) | {"transform": {"scale": [0, 0, 1]}}


def gacha_screen():
    card = node("Card", [rt(pos=(0, 40), size=(960, 1250)), image(sprite="Sprites/UI/Panel", raycast=True)], [
        node("Header", [rt((0.5, 1), (0, 0), (640, 140)), image("#2ec4b6", "Sprites/UI/ButtonFace")],
             [node("Title", [rt(pos=(0, 4), size=(620, 120)), text("LUCKY SPIN", 66)])]),
        start_panel(), strip(), result_coin(), result_item(),
        dict(close_button("GachaPopup.OnClickClose", "gachaCloseFace"), id="gachaClose"),
    ])
    pieces = [{"chance": chance, "rewardGacha": "#gachaPiece%d:RewardGacha" % i}
              for i, (_, _, chance) in enumerate(PIECES)]
    # A piece cell is reached through its reward: give each piece cell its id.
    for i, cell in enumerate(card["children"][2]["children"][0]["children"][0]["children"][0]["children"][:len(PIECES)]):
        cell["id"] = "gachaPiece%d" % i
    popup = {"type": "GachaPopup", "BtnClose": "#gachaClose", "panelStart": "#gachaStart",
             "panelCaseSimulor": "#gachaCase", "resultCoin": "#gachaResultCoin",
             "resultImageCoins": "#gachaResultCoinImage:UiImage", "resultTextCoins": "#gachaResultCoinText:Text",
             "BtnCloseCoin": "#gachaCollect", "resultItem": "#gachaResultItem",
             "resultImageItem": "#gachaResultItemImage:UiImage", "BtnCloseItem": "#gachaTake",
             "gachaController": "#gacha:GachaController", "prizeList": "#gachaPrizes"}
    controller = {"type": "GachaController", "content": "#gachaContent:RectTransform", "itemWidth": ITEM_WIDTH,
                  "wheelPieces": pieces}
    return node("GachaPopup", [rt(stretch=True), image("#0b1220c0", raycast=True), popup, controller], [card],
                id="gacha", active=False)
