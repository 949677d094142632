"""The room screen's interface: the title with the arrows between the rooms, the close button, and the bottom
panel of group tabs and item cells (each cell shows the item's own picture), with the level-30 panel."""

from tools.content import ui
from tools.content.ui import centred as centered, rect

LABELS = {"Window": "WINDOW", "Sofa": "SOFA", "Table": "TABLE", "Shelf": "SHELF", "Tivi": "TV", "Carpet": "RUG",
          "Pet": "PET", "Wall": "WALL", "Bathtub": "BATH", "Washstand": "SINK", "Shower": "SHOWER"}
PANEL_BOTTOM = 170   # the closed banner's height stays clear
PANEL_HEIGHT = 540
CELL = 184


def image(colour, sprite=None, radius=None, raycast=False):
    return ui.image(colour, sprite, raycast, **({"cornerRadius": radius} if radius else {}))


def text(value, size, colour="#ffffff", outline=True):
    return ui.text(value, size, colour, 3 if outline else 0)


def round_button(name, ident, pos, colour, icon_children, handler, anchor=(0.5, 0.5), size=130):
    return {"name": name, "id": ident, "components": [
        rect(list(anchor), list(anchor), pos, [size, size]),
        {"type": "Button", "onClick": [handler], "targetGraphic": "#%sFace:UiImage" % ident}],
        "children": [
            {"name": "Shadow", "components": [rect([0, 0], [1, 1], [0, -9], [0, 0]), image(shade_hex(colour), "Sprites/UI/Disc")]},
            {"name": "Face", "id": ident + "Face", "components": [rect([0, 0], [1, 1], [0, 0], [0, 0]),
                                                                  image(colour, "Sprites/UI/RoundFace")],
             "children": icon_children}]}


def shade_hex(colour):
    c = colour.lstrip("#")
    return "#%02x%02x%02x" % tuple(int(int(c[i:i + 2], 16) * 0.7) for i in (0, 2, 4))


def padlock(pos, size):
    return [centered(pos, [10, 10]), {"type": "SkeletonAnimation", "skeletonData": "Skeletons/Room/Padlock"},
            {"type": "SkeletonGraphic", "unitsPerSkeletonUnit": size}]


def cell_node(cell):
    ident = "cell%d" % cell["id"]
    x0, y0, x1, y1 = cell["bounds"]
    span = max(x1 - x0, (y1 - y0) * 1.05, 0.05)
    units = round(128 / span, 2)
    offset = [round(-(x0 + x1) / 2 * units, 1), round(-(y0 + y1) / 2 * units, 1)]
    price = [
        {"name": "Coin", "id": ident + "Coin", "active": False, "components": [centered([0, -70], [150, 46]),
                                                                            image("#22324a", radius=20)],
         "children": [{"name": "Icon", "components": [centered([-42, 0], [34, 34]), image("#ffffff", "Sprites/UI/Coin")]},
                      {"name": "Price", "components": [centered([16, 0], [90, 40]), text("200", 28, outline=False)]}]},
        {"name": "Video", "id": ident + "Video", "active": False, "components": [centered([0, -70], [150, 46]),
                                                                              image("#e8496a", radius=20)],
         "children": [{"name": "Play", "components": [centered([-40, 0], [30, 30]), image("#ffffff", "Sprites/UI/Play")]},
                      {"name": "Label", "components": [centered([16, 0], [90, 40]), text("FREE", 24, outline=False)]}]},
    ]
    return {"name": "Cell%d" % cell["id"], "id": ident, "components": [
        centered([0, 0], [CELL, CELL]),
        image("#ffffff", "Sprites/UI/RoomCellLocked", raycast=True),
        {"type": "Button", "onClick": ["#%s:RoomCellView.OnCellClick" % ident], "targetGraphic": "#%s:UiImage" % ident},
        {"type": "RoomCellView", "CellID": cell["id"], "RoomID": cell["room"], "IsDefault": cell["default"],
         "UnlockType": cell["unlock"], "image": "#%s:UiImage" % ident,
         "lockSprite": "Sprites/UI/RoomCellLocked", "unlockSprite": "Sprites/UI/RoomCellOwned",
         "currentSprite": "Sprites/UI/RoomCellPlaced", "lockObj": "#%sLock" % ident, "currentObj": "#%sTick" % ident,
         "videoObj": "#%sVideo" % ident, "coinObj": "#%sCoin" % ident, "bonusObj": "#%sBonus" % ident}],
        "children": [
            {"name": "Picture", "components": [centered([offset[0], offset[1] + 12], [10, 10]),
                                               {"type": "SkeletonAnimation", "skeletonData": cell["preview"],
                                                "loop": True},
                                               {"type": "SkeletonGraphic", "unitsPerSkeletonUnit": units}]},
            {"name": "Lock", "id": ident + "Lock", "active": False, "components": padlock([62, 58], 48)},
            {"name": "Tick", "id": ident + "Tick", "active": False, "components": [
                centered([-62, 62], [50, 50]), image("#3fbf6f", "Sprites/UI/Disc")],
             "children": [{"name": "Check", "components": [centered([0, 0], [30, 30]), image("#ffffff", "Sprites/UI/Check")]}]},
            {"name": "Bonus", "id": ident + "Bonus", "active": False, "components": [centered([0, 0], [10, 10])]},
        ] + price}


def room_tab(room_id, groups, cells, columns):
    """The tabs and pages of one room."""
    tab_w = 1000 // columns
    rows = (len(groups) + columns - 1) // columns
    tabs, pages = [], []
    for i, group in enumerate(groups):
        gid = "group%d%s" % (room_id, group)
        row, col = divmod(i, columns)
        x = -500 + tab_w * (col + 0.5)
        y = PANEL_HEIGHT / 2 - 60 - row * 92
        tabs.append({"name": "Tab" + group, "id": gid + "Tab", "components": [
            centered([x, y], [tab_w - 14, 80]), image("#fff7e8", radius=26, raycast=True),
            {"type": "Toggle", "isOn": i == 0, "group": "#tabs%d:ToggleGroup" % room_id,
             "onValueChanged": ["RoomPopup.OnToggleChange"]},
            {"type": "RoomGroupCellView", "RoomCells": [],
             "toggle": "#%sTab:Toggle" % gid, "tab": "#%sPage" % gid, "toggleOnObj": "#%sOn" % gid}],
            "children": [
                {"name": "On", "id": gid + "On", "active": i == 0, "components": [
                    rect([0, 0], [1, 1], [0, 0], [0, 0]), image("#ff9f2e", radius=26)]},
                {"name": "Label", "components": [rect([0, 0], [1, 1], [0, 0], [0, 0]), text(LABELS[group], 30)]}]})
        mine = [c for c in cells if c["group"] == group and c["room"] == room_id]
        n = len(mine)
        gap = 14
        width = n * CELL + (n - 1) * gap
        page_cells = []
        for j, c in enumerate(mine):
            node = cell_node(c)
            node["components"][0]["anchoredPosition"] = [round(-width / 2 + CELL / 2 + j * (CELL + gap), 1), 0]
            page_cells.append(node)
        tabs[-1]["components"][3]["RoomCells"] = ["#cell%d:RoomCellView" % c["id"] for c in mine]
        tabs_bottom = PANEL_HEIGHT / 2 - 60 - (rows - 1) * 92 - 40
        cells_y = (-PANEL_HEIGHT / 2 + 24 + tabs_bottom) / 2
        pages.append({"name": "Page" + group, "id": gid + "Page", "active": i == 0,
                      "components": [centered([0, cells_y], [1000, CELL])], "children": page_cells})
    node = {"name": "Room%dTab" % room_id, "id": "room%dTab" % room_id, "active": room_id == 1,
            "components": [rect([0, 0], [1, 1], [0, 0], [0, 0])],
            "children": [{"name": "Tabs", "id": "tabs%d" % room_id,
                          "components": [rect([0, 0], [1, 1], [0, 0], [0, 0]),
                                         {"type": "ToggleGroup", "allowSwitchOff": False}],
                          "children": tabs}] + pages}
    return node


def screen(cells):
    groups1 = list(dict.fromkeys(c["group"] for c in cells if c["room"] == 1))
    groups2 = list(dict.fromkeys(c["group"] for c in cells if c["room"] == 2))
    tab1 = room_tab(1, groups1, cells, 4)
    tab2 = room_tab(2, groups2, cells, 3)
    arrow = lambda flip: [{"name": "Icon", "components": [centered([0, 0], [60, 60]),
                                                          image("#ffffff", "Sprites/UI/Play")],
                           "transform": {"scale": [-1 if flip else 1, 1, 1]}}]
    lock_panel = {"name": "UnlockLv30", "id": "unlockLv30", "active": False, "components": [
        rect([0, 0], [1, 1], [0, 0], [-40, -40]), image("#22324a", radius=40)], "children": [
        {"name": "Lock", "components": padlock([0, 100], 130)},
        {"name": "Text", "components": [centered([0, -60], [900, 70]), text("REACH LEVEL 30", 52)]},
        {"name": "Sub", "components": [centered([0, -130], [900, 50]),
                                       text("to open the bathroom", 34, "#d8e3f0", outline=False)]},
        # Over the room above the panel: the locked bathroom shows, dimmed, with nobody in it.
        {"name": "RoomDim", "components": [rect([0, 1], [1, 1], [0, 460], [80, 880]), image("#0b1220a0")]}]}
    tree = {
        "name": "RoomScreen",
        "components": [rect([0, 0], [1, 1], [0, 0], [0, 0])],
        "children": [
            {"name": "TitleBar", "components": [rect([0.5, 1], [0.5, 1], [0, -250], [620, 110]),
                                                image("#ff9f2e", radius=50)],
             "children": [{"name": "Title", "id": "roomTitle", "components": [rect([0, 0], [1, 1], [0, 0], [0, 0]),
                                                                             text("LIVING ROOM", 50)]}]},
            round_button("BtnLeft", "roomLeft", [-400, -250], "#4f9be8", arrow(True), "RoomPopup.OnClickLeft",
                         anchor=(0.5, 1), size=110),
            round_button("BtnRight", "roomRight", [400, -250], "#4f9be8", arrow(False), "RoomPopup.OnClickRight",
                         anchor=(0.5, 1), size=110),
            round_button("BtnBack", "roomClose", [100, -100], "#e8496a",
                         [{"name": "Icon", "components": [centered([0, 0], [60, 60]), image("#ffffff", "Sprites/UI/Cross")]}],
                         "RoomPopup.OnClickClose", anchor=(0, 1)),
            {"name": "Panel", "components": [rect([0, 0], [1, 0], [0, PANEL_BOTTOM], [-30, PANEL_HEIGHT], pivot=[0.5, 0]),
                                             image("#f3dcc0", radius=44, raycast=True)],
             "children": [
                 {"name": "Inner", "components": [rect([0, 0], [1, 1], [0, 0], [-24, -24]), image("#fbeedd", radius=36)]},
                 tab1, tab2, lock_panel]},
        ],
    }
    return tree
