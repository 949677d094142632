#!/usr/bin/env python3
"""Writes the rooms' content: the furniture, character and pet skeletons, the two room templates
(assets/Room/Room_1.json, Room_2.json), the coin icon, and the room screen (assets/Screens/RoomPopup.json)
with its cells and group tabs. Run it after changing tools/roomgen/*.py; the output is committed."""
import json
import math
import os

from tools.roomgen import figures
from tools.roomgen.art import iso, shade
from tools.roomgen.furniture import GROUP_VALUE, bathroom, floor, living_room
from tools.roomgen.screen import screen
from tools.shopart import screens as shop

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets")


def write(path, data):
    full = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


def r(p):
    return [round(p[0], 4), round(p[1], 4)]


def point(name, uv, ident):
    return {"name": name, "id": ident, "transform": {"position": r(iso(*uv))}}


def item_node(item, ident, room_id):
    """One furniture object; `item.anchor_uv` is where it stands (its front corner, for depth)."""
    ax, ay = iso(*item.anchor_uv)
    node_id = "item%d" % ident
    comps, children = [], []
    fields = {"type": "RoomItem", "ID": ident, "RoomGroup": item.group}
    order = item.extra.get("order", 0)
    if item.kind == "pet":
        path = item.extra["skeleton"]
        comps.append({"type": "SkeletonAnimation", "skeletonData": path, "initialAnimation": "idle"})
        comps.append({"type": "Isometric2D", "runOnUpdate": True})
        comps.append({"type": "CircleCollider2D", "radius": 0.11, "offset": [0, 0.09], "isTrigger": True})
        fields.update({"isPet": True, "petSkeleton": "#%s:SkeletonAnimation" % node_id,
                       "petIdlePos": ["#petPos%d_%d" % (room_id, i) for i in range(4)], "petMoveAnim": "walk",
                       "playerLovePetAnim": "love", "petLoveAnim": "love", "soundChoose": "Sounds/bark"})
    else:
        path = "Skeletons/Room/Items/" + item.name
        anims = item.extra.get("anims")
        skel = {"type": "SkeletonAnimation", "skeletonData": path, "sortingOrder": order}
        if anims:
            skel["initialAnimation"] = "idle"
        comps.append(skel)
        if item.kind != "decor" and item.kind != "swap":
            comps.append({"type": "Isometric2D"})
        if item.extra.get("tappable", True):
            x0, y0, x1, y1 = item.art.bounds()
            comps.append({"type": "BoxCollider2D", "size": [round((x1 - x0) * 0.9, 4), round((y1 - y0) * 0.9, 4)],
                          "offset": [round((x0 + x1) / 2, 4), round((y0 + y1) / 2, 4)], "isTrigger": True})
        if anims:
            fields.update({"isChangeAnim": True, "skeletonAnimation": "#%s:SkeletonAnimation" % node_id,
                           "idleAnim": "idle", "clickAnim": "click"})
        if item.kind == "focus":
            fx, fy = iso(*item.extra["focus"][:2])
            children.append({"name": "Focus", "id": "focus%d" % ident,
                             "transform": {"position": [round(fx - ax, 4), round(fy - ay, 4)]}})
            fields.update({"isFocusAnim": True, "focusAnim": item.extra["anim"], "focusPos": "#focus%d" % ident,
                           "isChangeOrder": item.extra.get("change_order", False),
                           "soundChoose": "Sounds/splash" if item.group in ("Bathtub", "Shower") else "Sounds/button"})
        if item.kind == "swap":
            glass = item.extra["glass"]
            gx = sum(p[0] for p in glass) / len(glass)
            gy = sum(p[1] for p in glass) / len(glass)
            for when, fill in (("Day", "#9fd5f5"), ("Night", "#2f3c73")):
                write("Sprites/Room/Glass/%s_%s.json" % (item.name, when),
                      {"shape": "Polygon", "points": [r((p[0] - gx, p[1] - gy)) for p in glass], "fill": fill,
                       "outline": "#ffffff" if when == "Day" else "#f6e27a", "outlineWidth": 0.008})
            children.append({"name": "Glass", "id": "glass%d" % ident,
                             "transform": {"position": [round(gx - ax, 4), round(gy - ay, 4)]},
                             "components": [{"type": "SpriteRenderer", "sprite": "Sprites/Room/Glass/%s_Day" % item.name,
                                             "sortingOrder": order + 1}]})
            fields.update({"isSwapSprite": True, "spriteRenderer": "#glass%d:SpriteRenderer" % ident,
                           "onSprite": "Sprites/Room/Glass/%s_Day" % item.name,
                           "offSprite": "Sprites/Room/Glass/%s_Night" % item.name, "soundChoose": "Sounds/button"})
        write(path + ".json", item.art.skeleton(anims))
    comps.append(fields)
    return {"name": item.name, "id": node_id, "transform": {"position": [round(ax, 4), round(ay, 4)]},
            "components": comps, "children": children}


ROOMS = {
    1: dict(title="Room_1", catalogue=living_room, floor="wood", backdrop="#f7e4cf", id_base=100,
            idle=[(1.0, 1.1), (2.6, 0.5), (0.7, 2.4), (1.6, 2.9)], sleep=(1.4, 1.6),
            pets=[(0.6, 0.5), (1.6, 0.3), (0.4, 1.6), (2.4, 0.8)],
            coins=[(1.0, 0.8), (2.2, 0.6), (0.8, 2.0), (1.8, 1.4), (2.6, 2.8)]),
    2: dict(title="Room_2", catalogue=bathroom, floor="tiles", backdrop="#dcefef", id_base=200,
            idle=[(1.2, 1.0), (2.0, 0.5), (1.3, 2.2), (0.6, 0.6)], sleep=(1.0, 1.4),
            pets=[(0.6, 0.5), (1.6, 0.3), (0.4, 1.6), (2.0, 0.8)],
            coins=[(1.0, 0.8), (1.8, 0.5), (0.8, 1.8), (1.6, 1.4), (2.2, 1.0)]),
}


def build_room(room_id, spec):
    catalogue = spec["catalogue"]()
    floor_art = floor(spec["floor"])
    write("Skeletons/Room/Floor_%d.json" % room_id, floor_art.skeleton())
    items, cells = [], []
    for group, entries in catalogue.items():
        for n, item in enumerate(entries):
            ident = spec["id_base"] + 10 * GROUP_VALUE[group] + n
            items.append(item_node(item, ident, room_id))
            cells.append({"id": ident, "room": room_id, "group": group, "name": item.name, "default": n == 0,
                          "unlock": "Coin" if n % 2 == 1 else "Video",
                          "preview": item.extra.get("skeleton", "Skeletons/Room/Items/" + item.name),
                          "bounds": item.art.bounds() if item.art else (-0.13, 0, 0.13, 0.2)})
    # Floors first, the walls behind everything standing, then the items in their own depth order.
    walkable = [iso(0.12, 0.12), iso(3.85, 0.12), iso(3.85, 3.1), iso(3.1, 3.85), iso(0.12, 3.85)]
    container = [
        {"name": "Floor", "components": [
            {"type": "SkeletonAnimation", "skeletonData": "Skeletons/Room/Floor_%d" % room_id, "sortingOrder": 5}]},
        {"name": "Walkable", "components": [
            {"type": "PolygonCollider2D", "points": [r(p) for p in walkable], "isTrigger": True},
            {"type": "MovingZone"}]},
    ] + items + [
        {"name": "MC", "id": "mc%d" % room_id, "transform": {"position": r(iso(*spec["idle"][0]))}, "components": [
            {"type": "SkeletonAnimation", "skeletonData": "Skeletons/Room/Character", "initialAnimation": "idle"},
            {"type": "Isometric2D", "runOnUpdate": True},
            {"type": "RigidBody2D", "bodyType": "Dynamic", "gravityScale": 0, "freezeRotation": True},
            {"type": "CircleCollider2D", "radius": 0.06, "offset": [0, 0.03], "isTrigger": True},
            {"type": "ShopListenEvent", "_dataType": "Skin"},
            {"type": "ShopListenEvent", "_dataType": "Hat", "_skeltonAnimation": "#mc%d:SkeletonAnimation" % room_id}]},
        {"name": "Points", "children":
            [point("Idle%d" % i, uv, "idle%d_%d" % (room_id, i)) for i, uv in enumerate(spec["idle"])] +
            [point("Sleep", spec["sleep"], "sleep%d" % room_id)] +
            [point("Pet%d" % i, uv, "petPos%d_%d" % (room_id, i)) for i, uv in enumerate(spec["pets"])] +
            [point("Coin%d" % i, uv, "coinPos%d_%d" % (room_id, i)) for i, uv in enumerate(spec["coins"])]},
    ]
    root_id = "roomRoot%d" % room_id
    room = {
        "name": spec["title"], "id": root_id,
        "components": [
            {"type": "InputManager"},
            {"type": "Room", "ID": room_id, "container": "#container%d" % room_id,
             "items": ["#item%d:RoomItem" % c["id"] for c in cells], "inputManager": "#%s:InputManager" % root_id,
             "coinTemplate": "Room/RoomCoin", "Player": "#mc%d:SkeletonAnimation" % room_id,
             "coinRandomTrans": ["#coinPos%d_%d" % (room_id, i) for i in range(len(spec["coins"]))],
             "idlePos": ["#idle%d_%d" % (room_id, i) for i in range(len(spec["idle"]))],
             "idleAnims": ["idle", "wave"], "idleSounds": [None, None],
             "moveAnims": ["walk"], "moveSounds": [None],
             "sleepAnim": "sleep", "sleepSounds": None, "sleepPos": "#sleep%d" % room_id}],
        "children": [
            {"name": "Backdrop", "transform": {"position": [0, 0.8]}, "components": [
                {"type": "SpriteRenderer", "sprite": "Sprites/Room/Backdrop", "color": spec["backdrop"],
                 "sortingOrder": -100}]},
            {"name": "Container", "id": "container%d" % room_id, "children": container},
        ],
    }
    write("Room/%s.json" % spec["title"], room)
    return cells


def dress(character):
    """The shop's skins (slot colours by the skin's name) and hats (the "hat-shop" slot) on the character, so
    the room shows the stickman as the player dressed him."""
    anchor = character.pop("hatAnchor")
    body = character.pop("skinSlots")
    skins = character["skins"]
    for skin, colour in shop.SKINS.items():
        skins[shop.SKIN_NAMES[skin]] = {"colors": {slot: colour for slot in body}}
    hats = skins["default"]["attachments"].setdefault("hat-shop", {})
    for name, icon in shop.worn_hats():
        hats[name] = {"shape": "Image", "image": icon, "size": [0.21, 0.21], "offset": anchor}
    return character


def write_ui_sprites():
    for name, fill, outline in (("RoomCellLocked", "#e4dbd0", "#b9aa98"), ("RoomCellOwned", "#ffffff", "#d9c7b0"),
                                ("RoomCellPlaced", "#d4f5dc", "#3fbf6f")):
        write("Sprites/UI/%s.json" % name, {"shape": "RoundedBox", "size": [1, 1], "radius": 0.16, "fill": fill,
                                            "outline": outline, "outlineWidth": 0.04})
    # The padlock: an open shackle over a body with a keyhole, in a skeleton so it can be drawn as a line.
    shackle = [(round(0.26 * math.cos(math.radians(180 * i / 12)), 3), round(0.08 + 0.26 * math.sin(math.radians(180 * i / 12)), 3))
               for i in range(13)]
    write("Skeletons/Room/Padlock.json", {
        "bones": [{"name": "root"}],
        "slots": [{"name": n, "bone": "root", "attachment": n} for n in ("shackle", "body", "hole")],
        "skins": {"default": {"attachments": {
            "shackle": {"shackle": {"shape": "Polygon", "points": [[0.26, -0.1]] + shackle + [[-0.26, -0.1]],
                                    "closed": False, "outline": "#8d99aa", "outlineWidth": 0.13}},
            "body": {"body": {"shape": "RoundedBox", "size": [0.8, 0.62], "radius": 0.12, "offset": [0, -0.33],
                              "fill": "#ffd166", "outline": "#22324a", "outlineWidth": 0.07}},
            "hole": {"hole": {"shape": "Circle", "radius": 0.08, "offset": [0, -0.3], "fill": "#22324a",
                              "outline": "#22324a", "outlineWidth": 0}}}}}})


def main():
    write("Skeletons/Room/Character.json", dress(figures.character()))
    for name in figures.PETS:
        write("Skeletons/Room/Pet_%s.json" % name, figures.pet(name))
    write_ui_sprites()
    write("Sprites/Room/Backdrop.json", {"shape": "Box", "size": [14, 14], "fill": "#ffffff"})
    write("Sprites/Room/Coin.json", {"shape": "Circle", "size": [0.12, 0.12], "fill": "#ffc83d",
                                     "outline": "#a86a12", "outlineWidth": 0.014})
    write("Room/RoomCoin.json", {
        "name": "RoomCoin", "components": [
            {"type": "SpriteRenderer", "sprite": "Sprites/Room/Coin"},
            {"type": "Isometric2D", "offset": 0},
            {"type": "CircleCollider2D", "radius": 0.07, "offset": [0, 0], "isTrigger": True},
            {"type": "RoomCoinCollision"}]})
    cells = []
    for room_id, spec in ROOMS.items():
        cells += build_room(room_id, spec)
    write("Screens/RoomPopup.json", screen(cells))


if __name__ == "__main__":
    main()
