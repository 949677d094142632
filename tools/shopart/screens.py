#!/usr/bin/env python3
"""Writes the shop's data: the catalogue in the shop screen's template (Screens/Shop), the offer popup's
template (Screens/ShopUnlockItem), the loose hats (Shop/Hat/HatN) and the hat attachments of the head's
skeleton (Skeletons/StickHead, its face in head.py).

Unlock ways are chosen here: most items for one rewarded advertisement, a handful only in the gacha (lines
and hats, the gacha's prizes), and the golden crown with the golden skin as the special pair.
"""
from tools.content.jsonfiles import write, write_template
from tools.content.ui import close_button, image, label as text, node, offer_button, rt
from tools.shopart import head

LINES = ["Line", "Brick", "Chain", "Coil", "Grass", "Ice", "Musical", "Rainbow", "Rock", "Rope"]
LINE_WAYS = {"Musical": "Gacha", "Rainbow": "Gacha"}
SKINS = {"Normal": "#ffffff", "Skin1": "#5aa9f0", "Skin2": "#62c96b", "Skin3": "#ff8fc0", "Skin4": "#a17ee6",
         "Skin5": "#f5c542"}
SKIN_NAMES = {"Normal": "skin-normal", "Skin1": "skin-blue", "Skin2": "skin-green", "Skin3": "skin-pink",
              "Skin4": "skin-purple", "Skin5": "skin-gold"}
SKIN_WAYS = {"Skin5": "SpecialBonus"}
HATS = ["Normal"] + ["Hat%d" % i for i in range(1, 27)]
HAT_WAYS = {"Hat3": "SpecialBonus", "Hat7": "Gacha", "Hat10": "Gacha", "Hat22": "Gacha", "Hat24": "Gacha"}

HAT_SIZE = 0.72          # world units of a hat picture on the head
HAT_LIFT = 0.2 * HAT_SIZE  # the picture's centre above the head's top (its brim sits at y = -0.2 of it)


def badge(name, id, anchor, pos, size, color, icon=None, label=None):
    kids = []
    if icon:
        kids.append(node("Icon", [rt(size=(size * 0.5, size * 0.5)), image(sprite=icon)]))
    if label:
        kids.append(node("Label", [rt(size=(size, size)), text(label, int(size * 0.62))]))
    return node(name, [rt(anchor, pos, (size, size)), image(color, "Sprites/UI/RoundFace")], kids, id=id, active=False)


def entry(kind, type_name, data, icon, size, pos, ref):
    """One catalogue entry: frame, icon and the markers, tapped through its own button."""
    s = size
    b = s * 0.3
    kids = [
        node("Icon", [rt(size=(s * 0.8, s * 0.8)), image(sprite=icon)]),
        badge("Ads", ref + "Ads", (1, 1), (-b * 0.5, -b * 0.5), b, "#ff9f2e", icon="Sprites/UI/Play"),
        badge("Gacha", ref + "Gacha", (1, 1), (-b * 0.5, -b * 0.5), b, "#8e44ad", label="?"),
        badge("Special", ref + "Special", (1, 1), (-b * 0.5, -b * 0.5), b, "#ffc928", icon="Sprites/UI/Star"),
        badge("Tick", ref + "Tick", (1, 0), (-b * 0.5, b * 0.5), b, "#3ecf6e", icon="Sprites/UI/Check"),
    ]
    component = {"type": kind, "Data": data, "_image": "#%s:UiImage" % ref, "_spriteLock": "Shop/UI/FrameLock",
                 "_spriteUse": "Shop/UI/FrameUse", "_spriteActive": "Shop/UI/FrameActive",
                 "_adsIcon": "#%sAds" % ref, "_tickIcon": "#%sTick" % ref, "_gachaIcon": "#%sGacha" % ref}
    if kind != "ShopWeaponItem":
        component["_specialIcon"] = "#%sSpecial" % ref
    comps = [rt((0.5, 1), pos, (s, s)), image(sprite="Shop/UI/FrameLock", raycast=True), component]
    if kind != "ShopWeaponItem":
        comps.insert(2, {"type": "Button", "onClick": ["#%s:%s.OnItemClick" % (ref, kind)],
                         "targetGraphic": "#%s:UiImage" % ref})
    return node(type_name, comps, kids, id=ref)


def grid(count, columns, cell, gap, width=940, top=0):
    rows = (count + columns - 1) // columns
    out = []
    for i in range(count):
        r, c = divmod(i, columns)
        in_row = min(columns, count - r * columns)
        x0 = -((in_row - 1) * (cell + gap)) / 2
        out.append((x0 + c * (cell + gap), -top - cell / 2 - r * (cell + gap)))
    return out


def line_data(name):
    return {"Type": name, "UnlockType": LINE_WAYS.get(name, "Video"), "MaterialPath": "Shop/Line/" + name,
            "IconUnlockPath": "Shop/LineReward/" + name}


def skin_data(name):
    return {"Type": name, "UnlockType": SKIN_WAYS.get(name, "Video"), "IconUnlockPath": "Shop/SkinReward/" + name,
            "SkinColor": SKINS[name], "SkinName": SKIN_NAMES[name]}


def hat_data(name):
    worn = name != "Normal"
    return {"Type": name, "UnlockType": HAT_WAYS.get(name, "Video"),
            "HatTemplatePath": "Shop/Hat/" + name if worn else "",
            "AttachmentName": "hair/shop/" + name if worn else "", "IconUnlockPath": "Shop/HatReward/" + name}


def tab_page(name, id, active, entries):
    return node(name, [rt((0.5, 1), (0, -820), (940, 1120))], entries, id=id, active=active)


def toggle(name, id, label, x, on):
    return node(name, [rt((0.5, 1), (x, -178), (296, 118)), image(sprite="Shop/UI/Tab", color="#9fb3c8", raycast=True),
                       {"type": "Toggle", "isOn": on, "group": "#shopTabs:ToggleGroup", "graphic": "#%sOn:UiImage" % id,
                        "targetGraphic": "#%s:UiImage" % id, "onValueChanged": ["ShopPopup.OnToggleChange"]}],
                [node("On", [rt(stretch=True), image(sprite="Shop/UI/Tab", color="#ff9f2e")], id=id + "On"),
                 node("Label", [rt(size=(296, 118)), text(label, 50)])], id=id)


def shop_screen():
    lines = [entry("ShopLineItem", "Line" + n, line_data(n), "Shop/LineReward/" + n, 255, p, "line" + n)
             for n, p in zip(LINES, grid(len(LINES), 3, 255, 25))]
    skins = [entry("ShopSkinItem", "Skin" + n, skin_data(n), "Shop/SkinReward/" + n, 280, p, "skin" + n)
             for n, p in zip(SKINS, grid(len(SKINS), 3, 280, 30))]
    hats = [entry("ShopHatItem", n, hat_data(n), "Shop/HatReward/" + n, 172, p, "hat" + n)
            for n, p in zip(HATS, grid(len(HATS), 5, 172, 16))]
    ref = lambda prefix, names, kind: ["#%s%s:%s" % (prefix, n, kind) for n in names]
    shop = {"type": "ShopPopup", "container": "#shop:CanvasGroup",
            "shopLineItem": ref("line", LINES, "ShopLineItem"), "shopSkinItem": ref("skin", SKINS, "ShopSkinItem"),
            "shopHatItems": ref("hat", HATS, "ShopHatItem"),
            "_lineToggle": "#tabLines:Toggle", "_skinToggle": "#tabSkins:Toggle", "_hatToggle": "#tabHats:Toggle",
            "_lineTab": "#pageLines", "_skinTab": "#pageSkins", "_hatTab": "#pageHats",
            "_unlockRandomItem": "#shopOffer:UnlockRandomItem", "nativeAd": "#shopNativeAd:NativeAdSlot"}
    card = node("Card", [rt(pos=(0, 60), size=(1000, 1640)), image(sprite="Sprites/UI/Panel", raycast=True)], [
        node("Header", [rt((0.5, 1), (0, 0), (620, 140)), image("#ff6b9a", "Sprites/UI/ButtonFace")],
             [node("Title", [rt(pos=(0, 4), size=(600, 120)), text("SHOP", 66)])]),
        close_button("ShopPopup.OnClose", "shopCloseFace"),
        node("Tabs", [rt((0.5, 1), (0, 0), (1000, 10)), {"type": "ToggleGroup"}], id="shopTabs"),
        toggle("TabLines", "tabLines", "LINES", -310, True),
        toggle("TabSkins", "tabSkins", "SKINS", 0, False),
        toggle("TabHats", "tabHats", "HATS", 310, False),
        tab_page("Lines", "pageLines", True, lines),
        tab_page("Skins", "pageSkins", False, skins),
        tab_page("Hats", "pageHats", False, hats),
        node("NativeAd", [rt((0.5, 0), (110, 130), (660, 170)), image("#e9eef4", "Sprites/UI/Pill", raycast=True),
                          {"type": "NativeAdSlot"}], id="shopNativeAd"),
        offer_button("shopOffer", (160, 130), 170),
    ])
    return node("ShopPopup", [rt(stretch=True), image("#0b1220c0", raycast=True),
                              {"type": "CanvasGroup", "alpha": 0}, shop], [card], id="shop", active=False)


def offer_popup():
    popup = {"type": "ShopUnlockItem", "_container": "#unlockOffer:CanvasGroup", "_icon": "#unlockOfferIcon:UiImage",
             "_BtLoseIt": "#unlockOfferLose", "nativeAd": "#unlockOfferNativeAd:NativeAdSlot"}
    card = node("Card", [rt(pos=(0, 80), size=(880, 1180)), image(sprite="Sprites/UI/Panel", raycast=True)], [
        node("Header", [rt((0.5, 1), (0, 0), (640, 140)), image("#2ec4b6", "Sprites/UI/ButtonFace")],
             [node("Title", [rt(pos=(0, 4), size=(620, 120)), text("NEW ITEM!", 66)])]),
        node("Glow", [rt((0.5, 1), (0, -440), (560, 560)), image("#fff1c2", "Sprites/UI/Disc")]),
        node("Star", [rt((0.5, 1), (0, -440), (520, 520)), image("#ffe08a", "Sprites/UI/Star")]),
        node("Icon", [rt((0.5, 1), (0, -440), (440, 440)), image()], id="unlockOfferIcon"),
        node("BtnGetIt", [rt((0.5, 0), (0, 250), (600, 170)),
                          {"type": "Button", "onClick": ["ShopUnlockItem.OnGetIt"], "targetGraphic": "#unlockOfferGet:UiImage"}], [
            node("Shadow", [rt(stretch=True) | {"anchoredPosition": [0, -12]}, image("#23984c", "Sprites/UI/ButtonShadow")]),
            node("Face", [rt(stretch=True), image("#3ecf6e", "Sprites/UI/ButtonFace")], [
                node("Badge", [rt((0, 0.5), (90, 0), (96, 96)), image("#ff9f2e", "Sprites/UI/RoundFace")],
                     [node("Icon", [rt(size=(46, 46)), image(sprite="Sprites/UI/Play")])]),
                node("Label", [rt(pos=(50, 4), size=(440, 160)), text("GET IT", 76)])], id="unlockOfferGet")]),
        node("BtnLoseIt", [rt((0.5, 0), (0, 95), (420, 100)),
                           {"type": "Button", "onClick": ["ShopUnlockItem.OnLoseIt"], "targetGraphic": "#unlockOfferLoseText:Text"}],
             [node("Label", [rt(stretch=True), text("No, thanks", 48, "#7a879c", outline=False, raycastTarget=True)],
                   id="unlockOfferLoseText")], id="unlockOfferLose"),
    ])
    native = node("NativeAd", [rt((0.5, 0), (0, 300), (800, 200)), image("#e9eef4", "Sprites/UI/Pill", raycast=True),
                               {"type": "NativeAdSlot"}], id="unlockOfferNativeAd")
    return node("ShopUnlockItem", [rt(stretch=True), image("#0b1220c0", raycast=True), {"type": "CanvasGroup", "alpha": 0},
                                   popup], [card, native], id="unlockOffer", active=False)


def loose_hat(name):
    return {"name": name, "layer": 8, "components": [
        {"type": "RigidBody2D", "mass": 8, "angularDrag": 0.5, "linearDrag": 0.3},
        {"type": "BoxCollider2D", "size": [0.5, 0.22], "offset": [0, 0.08], "friction": 0.6}],
        "children": [{"name": "Picture", "transform": {"position": [0, HAT_LIFT - 0.03]},
                      "components": [{"type": "SpriteRenderer", "sprite": "Shop/HatReward/" + name,
                                      "size": [HAT_SIZE, HAT_SIZE], "sortingOrder": 6}]}]}


def worn_hats():
    """(attachment name, picture) of every hat of the catalogue that a head wears ("Normal" is none)."""
    return [("hair/shop/" + n, "Shop/HatReward/" + n) for n in HATS if n != "Normal"]


def hat_attachments():
    """The "hat-shop" slot's attachments: every hat of the catalogue as the head wears it."""
    return {name: {"shape": "Image", "image": picture, "size": [HAT_SIZE, HAT_SIZE], "offset": [0, round(HAT_LIFT, 4)]}
            for name, picture in worn_hats()}


if __name__ == "__main__":
    write_template("Screens/Shop.json", shop_screen())
    write_template("Screens/ShopUnlockItem.json", offer_popup())
    for n in HATS[1:]:
        write_template("Shop/Hat/%s.json" % n, loose_hat(n))
    write("Skeletons/StickHead.json", head.skeleton(hat_attachments()))
