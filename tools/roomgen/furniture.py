"""The furniture of both rooms, group by group: each item is isometric art (see art.py), where it stands,
and how it reacts to a tap. Item IDs: 100 + 10 × group + n in the living room, 200 + … in the bathroom."""
from tools.roomgen.art import Art, iso, key, pulse, shade

GROUP_VALUE = {"Window": 0, "Sofa": 1, "Table": 2, "Shelf": 3, "Tivi": 4, "Carpet": 5, "Pet": 6, "Wall": 7,
               "Bathtub": 8, "Washstand": 9, "Shower": 10}
WALL_H = 2.6


class Item:
    def __init__(self, name, group, art, anchor_uv, kind="plain", **extra):
        self.name, self.group, self.art, self.anchor_uv, self.kind = name, group, art, anchor_uv, kind
        self.extra = extra   # focus (u, v), anim, order, swap, tappable …


def _anchored(u, v):
    return Art(anchor=iso(u, v))


# --- walls and floors ------------------------------------------------------------------------------

def wall(name, base, pattern, accent, group="Wall"):
    a = _anchored(0, 0)
    a.wall_left(0, 4, 0, WALL_H, base)
    a.wall_right(0, 4, 0, WALL_H, shade(base, -0.1))
    if pattern == "stripes":
        for i in range(8):
            u = 0.25 + i * 0.5
            a.wall_left(u, u + 0.2, 0.25, WALL_H, accent)
            a.wall_right(u, u + 0.2, 0.25, WALL_H, shade(accent, -0.1))
    elif pattern == "dots":
        for i in range(7):
            for j in range(4):
                u, h = 0.35 + i * 0.55 + (j % 2) * 0.27, 0.55 + j * 0.55
                a.wall_left(u, u + 0.12, h, h + 0.12, accent)
                a.wall_right(u, u + 0.12, h, h + 0.12, shade(accent, -0.1))
    elif pattern == "panels":
        a.wall_left(0, 4, 0.25, 1.0, accent)
        a.wall_right(0, 4, 0.25, 1.0, shade(accent, -0.1))
        for i in range(8):
            u = 0.2 + i * 0.5
            a.wall_left(u, u + 0.06, 0.25, 1.0, shade(accent, -0.15))
            a.wall_right(u, u + 0.06, 0.25, 1.0, shade(accent, -0.25))
    elif pattern == "tiles":
        for i in range(8):
            for j in range(5):
                if (i + j) % 2 == 0:
                    u, h = i * 0.5, 0.25 + j * 0.47
                    a.wall_left(u, u + 0.5, h, min(h + 0.47, WALL_H), accent)
                    a.wall_right(u, u + 0.5, h, min(h + 0.47, WALL_H), shade(accent, -0.1))
    elif pattern == "bricks":
        for j in range(5):
            for i in range(5):
                u, h = i * 0.8 + (j % 2) * 0.4, 0.35 + j * 0.45
                if u + 0.7 <= 4:
                    a.wall_left(u + 0.04, u + 0.72, h, h + 0.36, accent)
                    a.wall_right(u + 0.04, u + 0.72, h, h + 0.36, shade(accent, -0.1))
    # Skirting and the walls' top edge.
    a.wall_left(0, 4, 0, 0.25, shade(base, -0.35))
    a.wall_right(0, 4, 0, 0.25, shade(base, -0.42))
    a.poly([iso(0, 4, WALL_H), iso(4, 4, WALL_H), iso(4, 4.12, WALL_H), iso(-0.12, 4.12, WALL_H)],
           shade(base, -0.3))
    a.poly([iso(4, 4, WALL_H), iso(4, 0, WALL_H), iso(4.12, -0.12, WALL_H), iso(4.12, 4.12, WALL_H)],
           shade(base, -0.38))
    return Item(name, group, a, (0, 0), "decor", order=10, tappable=False)


def carpet(name, colour, shape, trim, cu=2.0, cv=1.8, ru=1.0, rv=1.0):
    a = _anchored(0, 0)
    if shape == "round":
        a.ellipse_patch(cu, cv, ru, rv, trim, h=0.01)
        a.ellipse_patch(cu, cv, ru * 0.8, rv * 0.8, colour, h=0.01, outline=trim)
        a.ellipse_patch(cu, cv, ru * 0.4, rv * 0.4, trim, h=0.01, outline=trim)
    else:
        a.floor_patch(cu - ru, cv - rv, 2 * ru, 2 * rv, trim, h=0.01)
        a.floor_patch(cu - ru * 0.86, cv - rv * 0.86, 1.72 * ru, 1.72 * rv, colour, h=0.01)
        if shape == "striped":
            for i in range(4):
                u = cu - ru * 0.86 + (i * 2 + 1) * ru * 0.215
                a.floor_patch(u, cv - rv * 0.86, ru * 0.2, 1.72 * rv, trim, h=0.01)
        elif shape == "diamond":
            a.poly([iso(cu, cv - rv * 0.7, 0.01), iso(cu + ru * 0.7, cv, 0.01), iso(cu, cv + rv * 0.7, 0.01),
                    iso(cu - ru * 0.7, cv, 0.01)], trim)
    return Item(name, "Carpet", a, (0, 0), "decor", order=100, tappable=False)


def floor(kind):
    a = _anchored(0, 0)
    if kind == "wood":
        a.floor_patch(0, 0, 4, 4, "#d9a46c")
        for i in range(1, 10):
            v = i * 0.4
            a.poly([iso(0, v), iso(4, v)], None, outline="#b77f47", width=0.008, closed=False)
    else:
        a.floor_patch(0, 0, 4, 4, "#e6eef2")
        for i in range(8):
            for j in range(8):
                if (i + j) % 2 == 0:
                    a.floor_patch(i * 0.5, j * 0.5, 0.5, 0.5, "#c9d9e2")
    return a


# --- living room ---------------------------------------------------------------------------------

def window(name, frame, shape, group="Window", v0=1.2, v1=2.5, h0=1.05, h1=2.15):
    """A window on the right wall; the tap switches the view between day and night."""
    a = _anchored(4, v0)
    pad = 0.09
    a.wall_right(v0, v1, h0, h1, frame)
    if shape == "arched":
        a.wall_right(v0 + 0.15, v1 - 0.15, h1, h1 + 0.22, frame)
    a.wall_right(v0 + pad, v1 - pad, h0 + pad, h1 - pad, "#9fd5f5")   # drawn over by the glass sprite
    mid_v, mid_h = (v0 + v1) / 2, (h0 + h1) / 2
    a.wall_right(mid_v - 0.025, mid_v + 0.025, h0 + pad, h1 - pad, frame)
    if shape in ("cross", "arched"):
        a.wall_right(v0 + pad, v1 - pad, mid_h - 0.025, mid_h + 0.025, frame)
    a.wall_right(v0 - 0.08, v1 + 0.08, h0 - 0.1, h0, shade(frame, -0.2))   # sill
    if shape == "curtains":
        a.wall_right(v0 - 0.2, v0 + 0.15, h0 - 0.15, h1 + 0.15, "#e76f6f")
        a.wall_right(v1 - 0.15, v1 + 0.2, h0 - 0.15, h1 + 0.15, "#e76f6f")
    glass = [iso(4, v0 + pad, h0 + pad), iso(4, mid_v - 0.03, h0 + pad), iso(4, mid_v - 0.03, h1 - pad),
             iso(4, v0 + pad, h1 - pad)]
    return Item(name, group, a, (4, v0), "swap", order=300, glass=glass)


def sofa(name, colour, style):
    a = _anchored(3.2, 0.9)
    u0, v0, v1 = 3.2, 0.9, 2.8
    depth = 0.75
    a.box(u0 + depth - 0.18, v0, 0, 0.18, v1 - v0, 1.05 if style != "low" else 0.8, shade(colour, -0.05))  # back
    a.box(u0, v0, 0, depth, v1 - v0, 0.42, colour)                                                     # seat
    if style == "cushions":
        for i in range(3):
            vv = v0 + 0.12 + i * 0.6
            a.box(u0 + 0.05, vv, 0.42, depth - 0.25, 0.5, 0.08, shade(colour, 0.1))
    arm_h = 0.62 if style != "low" else 0.5
    a.box(u0, v0, 0, depth, 0.16, arm_h, shade(colour, -0.1))
    a.box(u0, v1 - 0.16, 0, depth, 0.16, arm_h, shade(colour, -0.1))
    if style == "legs":
        for vv in (v0 + 0.05, v1 - 0.12):
            a.box(u0 + 0.05, vv, -0.0, 0.08, 0.08, 0.05, "#5b3a29")
    sit = (u0 + 0.3, (v0 + v1) / 2, 0.0)
    return Item(name, "Sofa", a, (u0, v0), "focus", focus=sit, anim="sit", change_order=True)


def coffee_table(name, colour, shape):
    u0, v0 = 2.05, 1.35
    a = _anchored(u0, v0)
    a.bone("top", "root", (0, 0))
    if shape == "round":
        a.box(u0 + 0.3, v0 + 0.3, 0, 0.12, 0.12, 0.35, shade(colour, -0.3))
        a.ellipse_patch(u0 + 0.36, v0 + 0.36, 0.42, 0.42, colour, h=0.35)
    else:
        for du, dv in ((0.02, 0.02), (0.6, 0.02), (0.02, 0.8), (0.6, 0.8)):
            a.box(u0 + du, v0 + dv, 0, 0.07, 0.07, 0.32, shade(colour, -0.3))
        a.box(u0, v0, 0.32, 0.7, 0.9, 0.06 if shape != "chunky" else 0.12, colour)
    top_h = 0.41 if shape != "chunky" else 0.44
    if shape in ("round", "chunky"):
        a.shape("Capsule", iso(u0 + 0.35, v0 + 0.45, top_h + 0.3), (0.07, 0.16), "#5fa8d3", bone="top")
        a.shape("Circle", iso(u0 + 0.35, v0 + 0.45, top_h + 0.62), 0.04, "#f06a8a", bone="top")
    else:
        a.shape("RoundedBox", iso(u0 + 0.3, v0 + 0.5, top_h + 0.1), (0.09, 0.07), "#ffffff", bone="top",
                radius=0.01)
        a.shape("RoundedBox", iso(u0 + 0.5, v0 + 0.25, top_h + 0.06), (0.14, 0.03), "#e0c36a", bone="top",
                radius=0.01)
    hop = {"top": {"translate": [key(0, [0, 0]), key(0.15, [0, 0.05]), key(0.3, [0, 0]), key(0.4, [0, 0.015]),
                                 key(0.5, [0, 0], False)]}}
    anims = {"idle": {"duration": 1, "bones": {}}, "click": {"duration": 0.5, "bones": hop}}
    return Item(name, "Table", a, (u0, v0), "anim", anims=anims)


def shelf(name, colour, style):
    u0, v0 = 2.7, 3.5
    a = _anchored(u0, v0)
    a.bone("things", "root", (0, 0))
    height = {"books": 1.9, "plants": 1.3, "cabinet": 0.9, "tower": 2.3}[style]
    a.box(u0, v0, 0, 1.1, 0.5, height, colour)
    levels = {"books": 3, "plants": 2, "cabinet": 1, "tower": 4}[style]
    for i in range(levels):
        h = 0.15 + i * (height - 0.2) / levels
        a.box(u0 - 0.01, v0 + 0.05, h, 0.02, 0.42, 0.03, shade(colour, -0.3))
        if style in ("books", "tower"):
            for j in range(5):
                c = ["#e05d5d", "#5d8fe0", "#f2c14e", "#58b368", "#9b6fd1"][(i + j) % 5]
                a.box(u0 - 0.02, v0 + 0.08 + j * 0.07, h + 0.03, 0.03, 0.06, 0.28 + 0.04 * ((i + j) % 3), c,
                      bone="things")
    if style == "plants":
        for j, hh in enumerate((height, 0.15 + (height - 0.2) / 2)):
            a.box(u0 + 0.35, v0 + 0.1 + j * 0.2, hh, 0.2, 0.2, 0.18, "#c9774a", bone="things")
            a.shape("Circle", iso(u0 + 0.45, v0 + 0.2 + j * 0.2, hh + 0.42), 0.07, "#5cae5a", bone="things")
    if style == "cabinet":
        a.box(u0 - 0.01, v0 + 0.06, 0.12, 0.02, 0.18, 0.6, shade(colour, 0.15))
        a.box(u0 - 0.01, v0 + 0.27, 0.12, 0.02, 0.18, 0.6, shade(colour, 0.15))
        a.shape("Capsule", iso(u0 + 0.5, v0 + 0.25, height + 0.2), (0.05, 0.2), "#7a5c3a", bone="things")
        a.shape("Circle", iso(u0 + 0.5, v0 + 0.25, height + 0.55), 0.07, "#fff1a8", bone="things")
    wobble = {"things": {"rotate": [key(0, 0), key(0.12, 4), key(0.24, -3), key(0.36, 1.5), key(0.5, 0, False)]}}
    anims = {"idle": {"duration": 1, "bones": {}}, "click": {"duration": 0.5, "bones": wobble}}
    return Item(name, "Shelf", a, (u0, v0), "anim", anims=anims)


def tivi(name, body, screen, stand):
    u0, v0 = 1.0, 3.35
    a = _anchored(u0, v0)
    if stand == "cabinet":
        a.box(u0, v0, 0, 1.4, 0.55, 0.45, "#8a5a3c")
    elif stand == "legs":
        for du in (0.1, 1.2):
            a.box(u0 + du, v0 + 0.2, 0, 0.08, 0.08, 0.5, "#444a55")
        a.box(u0 + 0.05, v0 + 0.1, 0.5, 1.3, 0.35, 0.05, "#444a55")
    else:
        a.box(u0 + 0.55, v0 + 0.2, 0, 0.3, 0.2, 0.5, "#444a55")
    base = 0.55 if stand != "wall" else 0.6
    a.box(u0 + 0.05, v0 + 0.3, base, 1.3, 0.12, 0.8 if stand != "wall" else 0.95, body)
    a.bone("screen", "root", (0, 0))
    pad = 0.07
    top = base + (0.8 if stand != "wall" else 0.95)
    a.poly([iso(u0 + 0.05 + pad, v0 + 0.3, base + pad), iso(u0 + 1.35 - pad, v0 + 0.3, base + pad),
            iso(u0 + 1.35 - pad, v0 + 0.3, top - pad), iso(u0 + 0.05 + pad, v0 + 0.3, top - pad)], screen,
           bone="screen")
    # A bright band that scrolls down the picture.
    a.poly([iso(u0 + 0.3, v0 + 0.3, top - 0.25), iso(u0 + 1.1, v0 + 0.3, top - 0.25),
            iso(u0 + 1.1, v0 + 0.3, top - 0.3), iso(u0 + 0.3, v0 + 0.3, top - 0.3)], shade(screen, 0.45),
           outline=shade(screen, 0.45), width=0, bone="screen")
    glow = {"duration": 1.4, "bones": pulse("screen", 1.4, [1, 1], [1.0, 0.97])}
    flash = {"duration": 0.4, "bones": {"screen": {"scale": [key(0, [1, 1]), key(0.1, [1.02, 0.2]),
                                                             key(0.4, [1, 1], False)]}}}
    watch = (u0 + 0.7, v0 - 1.0, 0.0)
    return Item(name, "Tivi", a, (u0, v0), "focus", focus=watch, anim="watch",
                anims={"idle": glow, "click": flash})


# --- bathroom ------------------------------------------------------------------------------------

def bathtub(name, colour, style):
    u0, v0 = 2.55, 1.5
    a = _anchored(u0, v0)
    du, dv = 1.3, 2.1
    if style == "feet":
        for uu, vv in ((u0 + 0.1, v0 + 0.1), (u0 + du - 0.2, v0 + 0.1), (u0 + 0.1, v0 + dv - 0.2)):
            a.box(uu, vv, 0, 0.1, 0.1, 0.12, "#c9a23a")
        h0 = 0.12
    else:
        h0 = 0
    a.box(u0, v0, h0, du, dv, 0.7, colour, top=shade(colour, 0.3))
    a.floor_patch(u0 + 0.12, v0 + 0.12, du - 0.24, dv - 0.24, "#8fd3f4", h=h0 + 0.7)
    a.bone("bubbles", "root", (0, 0))
    for i, (uu, vv) in enumerate(((0.3, 0.4), (0.8, 0.5), (0.5, 1.5), (0.9, 1.7))):
        a.shape("Circle", iso(u0 + uu, v0 + vv, h0 + 0.78), 0.045 + 0.01 * (i % 2), "#ffffff", bone="bubbles",
                outline="#bfe6f7")
    if style == "shower-arm":
        a.box(u0 + du - 0.1, v0 + dv - 0.2, h0 + 0.7, 0.06, 0.06, 1.1, "#aab4bf")
    bubbles = {"duration": 1.2, "bones": pulse("bubbles", 1.2, [1, 1], [1.03, 1.05])}
    return Item(name, "Bathtub", a, (u0, v0), "focus", focus=(u0 + du / 2, v0 + dv / 2, 0.0), anim="bathe",
                anims={"idle": bubbles, "click": bubbles}, change_order=False)


def washstand(name, colour, style):
    u0, v0 = 1.7, 3.45
    a = _anchored(u0, v0)
    a.wall_left(u0 + 0.1, u0 + 0.9, 1.15, 1.95, "#b8c4cc")             # mirror frame
    a.wall_left(u0 + 0.16, u0 + 0.84, 1.21, 1.89, "#dff3fb" if style != "round" else "#e9f7ff")
    if style == "pedestal":
        a.box(u0 + 0.35, v0 + 0.15, 0, 0.3, 0.3, 0.75, colour)
    else:
        a.box(u0, v0, 0, 1.0, 0.55, 0.78, colour)
        a.box(u0 - 0.01, v0 + 0.1, 0.2, 0.02, 0.35, 0.4, shade(colour, 0.15))
    a.box(u0 - 0.05, v0 - 0.05, 0.78, 1.1, 0.62, 0.1, shade(colour, 0.2))
    a.ellipse_patch(u0 + 0.5, v0 + 0.25, 0.3, 0.2, "#cfe8f2", h=0.88)
    a.box(u0 + 0.48, v0 + 0.45, 0.88, 0.05, 0.05, 0.18, "#aab4bf")
    return Item(name, "Washstand", a, (u0, v0), "focus", focus=(u0 + 0.5, v0 - 0.55, 0.0), anim="wash")


def shower(name, colour, style):
    u0, v0 = 0.2, 2.7
    a = _anchored(u0, v0)
    a.box(u0, v0, 0, 1.1, 1.1, 0.1, colour, top=shade(colour, 0.25))
    a.box(u0 + 0.5, v0 + 1.05, 0.1, 0.06, 0.05, 1.9, "#aab4bf")
    a.box(u0 + 0.35, v0 + 0.75, 2.0, 0.35, 0.35, 0.05, "#aab4bf")
    a.bone("drops", "root", (0, 0))
    for i in range(6):
        uu, vv = u0 + 0.4 + (i % 3) * 0.1, v0 + 0.8 + (i // 3) * 0.12
        a.shape("Capsule", iso(uu, vv, 1.6 - (i % 2) * 0.3), (0.02, 0.08), "#7cc8f0", bone="drops",
                outline="#7cc8f0", width=0)
    if style == "curtain":
        a.wall_left(u0, u0 + 1.1, 0.2, 2.2, "#f5d36b", v=v0 + 1.1)
    elif style == "glass":
        a.poly([iso(u0, v0, 0.1), iso(u0, v0 + 1.1, 0.1), iso(u0, v0 + 1.1, 2.1), iso(u0, v0, 2.1)], None,
               outline="#9fc7db", width=0.02)
    rain = {"duration": 0.5, "bones": {"drops": {"translate": [key(0, [0, 0.02], False), key(0.5, [0, -0.04], False)]}}}
    return Item(name, "Shower", a, (u0, v0), "focus", focus=(u0 + 0.55, v0 + 0.55, 0.0), anim="shower",
                anims={"idle": rain, "click": rain}, change_order=True)


def pet(name):
    return Item(name, "Pet", None, (1.2, 0.8), "pet", skeleton="Skeletons/Room/Pet_" + name)


def living_room():
    return {
        "Wall": [wall("WallCream", "#f3e3c3", "plain", None), wall("WallStripes", "#cfe3f2", "stripes", "#b8d3ea"),
                 wall("WallDots", "#f6d6dc", "dots", "#e9a9b8"), wall("WallPanels", "#e2efd9", "panels", "#bcd6aa"),
                 wall("WallBricks", "#e8c7a8", "bricks", "#d7a27c")],
        "Carpet": [carpet("RugRed", "#d9534f", "plain", "#f0d18a"), carpet("RugRound", "#6aa5d8", "round", "#f7f1e3"),
                   carpet("RugStripes", "#f4e3b2", "striped", "#8fb573"),
                   carpet("RugDiamond", "#8e6cc0", "diamond", "#f2c14e")],
        "Window": [window("WindowSquare", "#ffffff", "cross"), window("WindowArched", "#a0673f", "arched"),
                   window("WindowCurtains", "#f7f1e3", "curtains"), window("WindowWide", "#5b6f80", "plain")],
        "Sofa": [sofa("SofaBlue", "#4f7cc4", "plain"), sofa("SofaGreen", "#5aa469", "cushions"),
                 sofa("SofaPink", "#e58fb0", "low"), sofa("SofaBrown", "#8d5a3b", "legs")],
        "Table": [coffee_table("TableOak", "#c48a54", "plain"), coffee_table("TableRound", "#f2f2f2", "round"),
                  coffee_table("TableDark", "#5b3a29", "chunky")],
        "Shelf": [shelf("ShelfBooks", "#b07a4c", "books"), shelf("ShelfPlants", "#f4f0e8", "plants"),
                  shelf("ShelfCabinet", "#6a8caf", "cabinet"), shelf("ShelfTower", "#7b5234", "tower")],
        "Tivi": [tivi("TiviRetro", "#9a6b47", "#57a6d9", "cabinet"), tivi("TiviFlat", "#2b2f36", "#6fd08c", "legs"),
                 tivi("TiviBig", "#1f2228", "#f4a259", "wall")],
        "Pet": [pet("Cat"), pet("Puppy"), pet("Bunny")],
    }


def bathroom():
    return {
        "Wall": [wall("TilesMint", "#d7f0e8", "tiles", "#b5e0d2"), wall("TilesBlue", "#d5e6f7", "tiles", "#a9c9ea"),
                 wall("TilesSun", "#fbecc8", "stripes", "#f5d68c")],
        "Carpet": [carpet("MatBlue", "#5aa0d8", "plain", "#ffffff", cu=1.3, cv=1.3, ru=0.55, rv=0.7),
                   carpet("MatRound", "#f08fb0", "round", "#ffffff", cu=1.3, cv=1.3, ru=0.55, rv=0.6),
                   carpet("MatStripes", "#f7f7f7", "striped", "#7cc3a0", cu=1.3, cv=1.3, ru=0.55, rv=0.7)],
        "Window": [window("PortholeWindow", "#ffffff", "cross", v0=0.4, v1=1.3, h0=1.3, h1=2.1),
                   window("FrostedWindow", "#a0673f", "plain", v0=0.4, v1=1.3, h0=1.3, h1=2.1),
                   window("ArchWindow", "#6a8caf", "arched", v0=0.4, v1=1.3, h0=1.2, h1=1.95)],
        "Bathtub": [bathtub("TubWhite", "#f7f9fb", "plain"), bathtub("TubClaw", "#f3c6d3", "feet"),
                    bathtub("TubShower", "#cde7f5", "shower-arm")],
        "Washstand": [washstand("SinkCabinet", "#f4f0e8", "cabinet"), washstand("SinkPedestal", "#ffffff", "pedestal"),
                      washstand("SinkWood", "#b07a4c", "round")],
        "Shower": [shower("ShowerTray", "#ffffff", "plain"), shower("ShowerCurtain", "#e9eef2", "curtain"),
                   shower("ShowerGlass", "#d5e6f7", "glass")],
    }
