#!/usr/bin/env python3
"""Writes the two level-list screens, assets/Screens/ListLevelNew.json and ListLevelBonus.json.

Both are the same layout: the sky, a header with the back button, a scroll view whose recycling list
shows rows of three level tiles, the inactive row and footer templates the list copies its cells from,
the screen's native-ad slot, and the unlock offer's button in a strip of its own under the list, so that it
never covers a tile nor sits under the banner. Run from the repository root: python3 -m tools.screens.level_lists
"""
from tools.content.jsonfiles import write
from tools.content.ui import centred, fill, image, offer_button, rect, text

HEADER = 230
BANNER_CLEARANCE = 260  # the closed bottom banner (225 high on a 3:4 screen) and a margin
OFFER_STRIP = 250  # the offer button (170) with its label under it
OFFER_SIZE = 170
TILE = 250
CELL_WIDTH = 800  # cells overlap by the row's negative spacing; the tile sits in the middle
ROW_SPACING = -440


def backdrop():
    bands = ["#84c8ef", "#89caf0", "#8dcdf1", "#92d0f2", "#96d2f3", "#9bd4f4", "#a0d7f5", "#a4daf6"]
    children = [{"name": "Sky%d" % (i + 1),
                 "components": [rect([0, 1], [1, 1], [0, -130 * i], [0, 130], [0.5, 1]), image(c)]}
                for i, c in enumerate(bands)]
    return {"name": "Backdrop", "components": [fill(), image("#a9dcf7", raycast=True)],
            "children": children}


def header(title, back_handler, prefix, color):
    return [
        {"name": "Header",
         "components": [rect([0, 1], [1, 1], [0, 0], [0, HEADER], [0.5, 1]), image(color)],
         "children": [{"name": "Title", "components": [centred([40, -10], [800, 120]), text(title, 80)]}]},
        {"name": "BtnBack",
         "components": [rect([0, 1], [0, 1], [95, -115], [130, 130]),
                        {"type": "Button", "onClick": [back_handler], "targetGraphic": "#%sBackFace:UiImage" % prefix}],
         "children": [
             {"name": "Shadow", "components": [rect([0, 0], [1, 1], [0, -12], [0, 0]),
                                               image("#2c73c0", "Sprites/UI/Disc")]},
             {"name": "Face", "id": prefix + "BackFace",
              "components": [fill(), image("#4aa8ff", "Sprites/UI/RoundFace")],
              "children": [{"name": "Icon", "transform": {"rotation": 180},
                            "components": [centred([-3.25, 0], [52, 52]), image("#ffffff", "Sprites/UI/Play")]}]}]},
    ]


def level_cell(i, cell_type, prefix):
    cid = "%sCell%d" % (prefix, i)
    tile = {"name": "Tile", "id": cid + "Tile",
            "components": [centred([0, 0], [TILE, TILE]),
                           image("#ffffff", "Sprites/UI/LevelTilePass", raycast=True),
                           {"type": "Button", "targetGraphic": "#%sTile:UiImage" % cid}],
            "children": [
                {"name": "Number", "id": cid + "Number",
                 "components": [centred([0, 6], [230, 130]), text("1", 80, outline=7)]},
                {"name": "Decoration", "id": cid + "Decoration",
                 "components": [centred([0, -86], [200, 50])],
                 "children": [{"name": "Star%d" % k,
                               "components": [centred([(k - 1) * 52, 0], [44, 44]),
                                              image("#ffffffa0", "Sprites/UI/Star")]} for k in range(3)]},
                {"name": "Unlocked", "id": cid + "Unlocked",
                 "components": [centred([96, 96], [74, 74]), image("#3ecf6e", "Sprites/UI/RoundFace")],
                 "children": [{"name": "Check", "components": [centred([0, 0], [40, 40]),
                                                               image("#ffffff", "Sprites/UI/Check")]}]},
                {"name": "Play", "id": cid + "Play", "active": False,
                 "components": [centred([0, -84], [66, 66]), image("#ffffff", "Sprites/UI/Play")]},
                {"name": "Ads", "id": cid + "Ads", "active": False,
                 "components": [centred([92, 96], [96, 64]), image("#ff6b9a", "Sprites/UI/Pill")],
                 "children": [{"name": "Label", "components": [centred([0, 2], [90, 60]), text("AD", 36, outline=3)]}]},
            ]}
    return {"name": "Level%d" % i, "id": cid,
            "components": [rect([0, 1], [0, 1], [0, 0], [CELL_WIDTH, 350]),
                           {"type": cell_type, "container": "#%sContent" % cid,
                            "itemLevelIdText": "#%sNumber:Text" % cid, "bgImage": "#%sTile:UiImage" % cid,
                            "bgImagePass": "Sprites/UI/LevelTilePass", "bgImageNotPass": "Sprites/UI/LevelTileLocked",
                            "bgImageProcessing": "Sprites/UI/LevelTilePlay", "playObj": "#%sPlay" % cid,
                            "adsObj": "#%sAds" % cid, "UnlockLevel": "#%sUnlocked" % cid,
                            "itemWinParent": "#%sDecoration" % cid, "button": "#%sTile:Button" % cid}],
            "children": [{"name": "Content", "id": cid + "Content", "components": [fill()], "children": [tile]}]}


def row_template(row_type, cell_type, prefix):
    return {"name": "RowTemplate", "id": prefix + "Row", "active": False,
            "components": [rect([0, 1], [1, 1], [0, 0], [0, 350], [0.5, 1]),
                           {"type": row_type, "rowCellViews": ["#%sCell%d:%s" % (prefix, i, cell_type) for i in range(3)],
                            "layoutGroup": "#%sRow:HorizontalLayoutGroup" % prefix},
                           {"type": "HorizontalLayoutGroup", "spacing": ROW_SPACING, "childAlignment": "MiddleCenter"}],
            "children": [level_cell(i, cell_type, prefix) for i in range(3)]}


def footer_template(prefix):
    return {"name": "FooterTemplate", "id": prefix + "Footer", "active": False,
            "components": [rect([0, 1], [1, 1], [0, 0], [0, 350], [0.5, 1]),
                           {"type": "CrossAdsCellView", "crossAds": "#%sCrossAds:CrossAdsEvent" % prefix}],
            "children": [
                {"name": "CrossAds", "id": prefix + "CrossAds",
                 "components": [centred([0, -30], [220, 220]), image("#ffffff80", "Sprites/UI/Panel"),
                                {"type": "CrossAdsEvent", "container": "#%sCrossAds:RectTransform" % prefix}]}]}


BOTTOM = BANNER_CLEARANCE + OFFER_STRIP  # the list ends above the offer's strip


def screen(name, screen_type, title, row_type, cell_type, prefix, header_color):
    scroller = {
        "name": "Scroller", "id": prefix + "Scroller",
        "components": [rect([0, 0], [1, 1], [0, (BOTTOM - HEADER) / 2], [0, -(HEADER + BOTTOM)]),
                       image("#00000000", raycast=True), {"type": "RectMask"},
                       {"type": "ScrollRect", "content": "#%sContent:RectTransform" % prefix, "vertical": True,
                        "horizontal": False, "movementType": "Elastic", "scrollSensitivity": 175},
                       {"type": "RecyclingListView", "paddingTop": 20, "paddingBottom": 20, "snapping": True}],
        "children": [{"name": "Content", "id": prefix + "Content",
                      "components": [rect([0, 1], [1, 1], [0, 0], [0, 0], [0.5, 1])]}]}
    root = {"name": name, "id": prefix + "Root", "active": False,
            "components": [fill(),
                           {"type": screen_type, "container": "#%sRoot" % prefix,
                            "scroller": "#%sScroller:RecyclingListView" % prefix,
                            "rowCellViewTemplate": "#%sRow:%s" % (prefix, row_type),
                            "footerCellViewTemplate": "#%sFooter:CrossAdsCellView" % prefix,
                            "nativeAd": "#%sNativeAd:NativeAdSlot" % prefix,
                            "_unlockRandomItem": "#%sOffer:UnlockRandomItem" % prefix}],
            "children": [backdrop(), scroller] + header(title, screen_type + ".OnClickBackToHome", prefix, header_color) + [
                {"name": "NativeAd", "id": prefix + "NativeAd",
                 "components": [rect([1, 1], [1, 1], [-200, -115], [280, 104]), image("#00000000"),
                                {"type": "NativeAdSlot"}]},
                offer_button(prefix + "Offer", (0, BANNER_CLEARANCE + OFFER_STRIP / 2 + 15), OFFER_SIZE, anchor=(0.5, 0)),
                row_template(row_type, cell_type, prefix), footer_template(prefix)]}
    return root


if __name__ == "__main__":
    write("Screens/ListLevelNew.json",
          screen("ListLevel", "ListLevelNew", "LEVELS", "LevelRowCellView", "LevelCellView", "list", "#1d2b42"))
    write("Screens/ListLevelBonus.json",
          screen("ListLevelBonus", "ListLevelBonus", "BONUS LEVELS", "LevelRowCellViewBonus", "LevelCellViewBonus",
                 "bonus", "#5a2340"))
