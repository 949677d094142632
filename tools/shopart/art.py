#!/usr/bin/env python3
"""Writes Art.json, the vector drawings shopart turns into the shop's pictures.

Drawings are in a box of one unit around the origin, y up. Hats sit on a head whose top is at y = -0.2
(the head's centre is at (0, -0.586), its radius 0.386), so a hat's brim lines up at y = -0.2 and a helmet
may come down to the picture's lower edge, above the eyes.
"""
import json
import math
import os

INK = "#1e232d"


def poly(points, fill, **kw):
    return dict(shape="Polygon", points=[[round(x, 4), round(y, 4)] for x, y in points], fill=fill, **kw)


def mirror(points):
    return [(-x, y) for x, y in points]


def circle(c, r, fill, **kw):
    return dict(shape="Circle", center=list(c), radius=r, fill=fill, **kw)


def ellipse(c, size, fill, **kw):
    return dict(shape="Circle", center=list(c), size=list(size), fill=fill, **kw)


def box(c, size, fill, radius=0, **kw):
    d = dict(shape="RoundedBox" if radius else "Box", center=list(c), size=list(size), fill=fill, **kw)
    if radius:
        d["radius"] = radius
    return d


def arc(c, size, fill, start=0, end=180, **kw):
    return dict(shape="Arc", center=list(c), size=list(size), fill=fill, **{"from": start, "to": end}, **kw)


def ring(c, size, width, fill, **kw):
    return dict(shape="Ring", center=list(c), size=list(size), width=width, fill=fill, **kw)


def stroke(points, width, fill, **kw):
    return dict(shape="Stroke", points=[list(p) for p in points], width=width, fill=fill, **kw)


def band(c, size, width, fill, start=15, end=165):
    """An open arc, as a headband over the head."""
    pts = []
    for i in range(25):
        a = math.radians(start + (end - start) * i / 24)
        pts.append((round(c[0] + size[0] / 2 * math.cos(a), 4), round(c[1] + size[1] / 2 * math.sin(a), 4)))
    return stroke(pts, width, fill, outlineWidth=0.015)


def star(c, r, fill, points=5, inner=0.45, turn=90, **kw):
    out = []
    for i in range(points * 2):
        rr = r if i % 2 == 0 else r * inner
        a = math.radians(turn + i * 180 / points)
        out.append((c[0] + rr * math.cos(a), c[1] + rr * math.sin(a)))
    return poly(out, fill, **kw)


def horn(base_l, base_r, tip, bend):
    """A curved horn from a base edge to a tip, bending by `bend` sideways."""
    (lx, ly), (rx, ry), (tx, ty) = base_l, base_r, tip
    left, right = [], []
    for i in range(7):
        t = i / 6
        bx = bend * math.sin(t * math.pi)
        left.append((lx + (tx - lx) * t + bx, ly + (ty - ly) * t))
        right.append((rx + (tx - rx) * t + bx * 0.6, ry + (ty - ry) * t))
    return left + right[::-1][1:]


HATS = {}

HATS["Normal"] = [  # no hat: the bare head, crossed out
    arc((0, -0.5), (0.8, 0.64), "#ffffff", 0, 180),
    ring((0, -0.05), (0.62, 0.62), 0.07, "#e53935", outlineWidth=0.015),
    stroke([(-0.22, 0.17), (0.22, -0.27)], 0.07, "#e53935", outlineWidth=0.015),
]
HATS["Hat1"] = [  # baseball cap
    poly([(0.08, -0.25), (0.44, -0.29), (0.47, -0.22), (0.1, -0.18)], "#b82a2a"),
    arc((0, -0.25), (0.74, 0.58), "#e23b3b"),
    stroke([(0, 0.03), (0, -0.24)], 0.018, "#b82a2a", outlineWidth=0),
    circle((-0.1, -0.12), 0.075, "#ffffff"),
    circle((0, 0.045), 0.04, "#b82a2a"),
]
HATS["Hat2"] = [  # top hat
    box((0, 0.08), (0.44, 0.56), "#2b2f3a"),
    box((-0.12, 0.12), (0.05, 0.36), "#4a5060", outlineWidth=0),
    box((0, -0.14), (0.44, 0.1), "#d63a3a"),
    box((0, -0.21), (0.82, 0.08), "#2b2f3a", radius=0.04),
]
HATS["Hat3"] = [  # golden crown (the special hat)
    poly([(-0.34, -0.24), (0.34, -0.24), (0.38, 0.18), (0.19, 0.0), (0, 0.26), (-0.19, 0.0), (-0.38, 0.18)], "#ffc928"),
    box((0, -0.18), (0.68, 0.1), "#f0a91a"),
    circle((0, -0.18), 0.045, "#e53935"),
    circle((-0.2, -0.18), 0.035, "#1e88e5"),
    circle((0.2, -0.18), 0.035, "#43a047"),
    circle((-0.38, 0.19), 0.04, "#fff3b0"),
    circle((0, 0.27), 0.045, "#fff3b0"),
    circle((0.38, 0.19), 0.04, "#fff3b0"),
]
HATS["Hat4"] = [  # knight's helmet
    poly([(-0.02, -0.08), (0.08, 0.22), (0.24, 0.38), (0.2, 0.18), (0.1, -0.08)], "#e53935"),
    arc((0, -0.5), (0.9, 0.9), "#aab4bf"),
    stroke([(0, -0.06), (0, -0.27)], 0.035, "#8b96a3", outlineWidth=0.012),
    box((0, -0.37), (0.72, 0.17), "#8b96a3", radius=0.03),
    box((0, -0.37), (0.5, 0.045), INK, outlineWidth=0),
    circle((-0.3, -0.37), 0.022, "#5d6670", outlineWidth=0),
    circle((0.3, -0.37), 0.022, "#5d6670", outlineWidth=0),
]
_viking_horn = [(-0.26, -0.2), (-0.42, -0.12), (-0.5, 0.06), (-0.47, 0.3), (-0.41, 0.1), (-0.32, -0.02), (-0.2, -0.08)]
HATS["Hat5"] = [  # viking helmet
    poly(_viking_horn, "#f3e7c9"),
    poly(mirror(_viking_horn), "#f3e7c9"),
    arc((0, -0.3), (0.66, 0.62), "#9aa5b1"),
    box((0, -0.12), (0.07, 0.3), "#c8963e"),
    box((0, -0.27), (0.7, 0.1), "#c8963e"),
    circle((-0.2, -0.27), 0.022, "#8a6a2a", outlineWidth=0),
    circle((0, -0.27), 0.022, "#8a6a2a", outlineWidth=0),
    circle((0.2, -0.27), 0.022, "#8a6a2a", outlineWidth=0),
]
_devil = horn((-0.3, -0.3), (-0.12, -0.24), (-0.34, 0.26), -0.12)
HATS["Hat6"] = [  # devil horns
    poly(_devil, "#e53935"),
    poly(mirror(_devil), "#e53935"),
]
HATS["Hat7"] = [  # halo
    ring((0, 0.12), (0.7, 0.24), 0.04, "#fff3b0", outlineWidth=0),
    ring((0, 0.12), (0.62, 0.19), 0.07, "#ffd54a", outline="#c99700", outlineWidth=0.02),
]
HATS["Hat8"] = [  # party cone
    poly([(-0.24, -0.24), (0.24, -0.24), (0.02, 0.36)], "#42a5f5"),
    poly([(-0.197, -0.14), (0.203, -0.14), (0.174, -0.06), (-0.162, -0.06)], "#ffeb3b", outlineWidth=0),
    poly([(-0.11, 0.06), (0.13, 0.06), (0.101, 0.14), (-0.075, 0.14)], "#e91e63", outlineWidth=0),
    poly([(-0.24, -0.24), (0.24, -0.24), (0.02, 0.36)], "#00000000"),
    circle((0.02, 0.37), 0.075, "#ffeb3b"),
]
HATS["Hat9"] = [  # cowboy hat
    poly([(-0.24, -0.2), (-0.27, 0.04), (-0.18, 0.14), (0, 0.07), (0.18, 0.14), (0.27, 0.04), (0.24, -0.2)], "#b97a3a"),
    poly([(-0.245, -0.2), (0.245, -0.2), (0.252, -0.12), (-0.252, -0.12)], "#5a3a1a"),
    poly([(-0.5, -0.1), (-0.42, -0.2), (-0.2, -0.26), (0.2, -0.26), (0.42, -0.2), (0.5, -0.1),
          (0.4, -0.15), (0.2, -0.18), (-0.2, -0.18), (-0.4, -0.15)], "#a0672e"),
]
HATS["Hat10"] = [  # wizard hat
    poly([(-0.25, -0.2), (0.25, -0.2), (0.09, 0.18), (0.34, 0.42), (-0.02, 0.28)], "#7e57c2"),
    ellipse((0, -0.22), (0.84, 0.15), "#5e35b1"),
    star((-0.03, -0.02), 0.09, "#ffd54a", outlineWidth=0.015),
    star((0.08, 0.2), 0.05, "#ffd54a", outlineWidth=0.012),
]
HATS["Hat11"] = [  # chef's toque
    circle((-0.18, 0.1), 0.16, "#ffffff"),
    circle((0.18, 0.1), 0.16, "#ffffff"),
    circle((0, 0.2), 0.19, "#ffffff"),
    box((0, -0.08), (0.46, 0.26), "#ffffff", outlineWidth=0),
    box((0, -0.17), (0.48, 0.12), "#eceff1"),
    stroke([(-0.22, -0.05), (-0.22, 0.1)], 0.03, "#ffffff", outlineWidth=0),
    stroke([(0.22, -0.05), (0.22, 0.1)], 0.03, "#ffffff", outlineWidth=0),
]
HATS["Hat12"] = [  # santa hat
    poly([(-0.3, -0.18), (0.3, -0.18), (0.2, 0.12), (0.34, 0.3), (0.42, 0.08), (0.3, 0.2), (-0.06, 0.3)], "#d62828"),
    box((0, -0.2), (0.7, 0.12), "#ffffff", radius=0.06),
    circle((0.42, 0.06), 0.075, "#ffffff"),
]
HATS["Hat13"] = [  # knitted beanie
    arc((0, -0.24), (0.72, 0.6), "#2e86de"),
    stroke([(-0.2, -0.2), (-0.22, 0.0)], 0.02, "#1f6fbf", outlineWidth=0),
    stroke([(0, -0.2), (0, 0.05)], 0.02, "#1f6fbf", outlineWidth=0),
    stroke([(0.2, -0.2), (0.22, 0.0)], 0.02, "#1f6fbf", outlineWidth=0),
    box((0, -0.22), (0.76, 0.13), "#f5f6fa", radius=0.04),
    circle((0, 0.1), 0.1, "#f5f6fa"),
]
HATS["Hat14"] = [  # propeller cap
    stroke([(0, 0.02), (0, 0.16)], 0.03, INK, outlineWidth=0),
    ellipse((-0.16, 0.17), (0.3, 0.07), "#e53935"),
    ellipse((0.16, 0.17), (0.3, 0.07), "#1e88e5"),
    circle((0, 0.17), 0.03, "#ffd54a"),
    arc((0, -0.24), (0.68, 0.52), "#ffd54a", 90, 180),
    arc((0, -0.24), (0.68, 0.52), "#43a047", 0, 90),
    poly([(0, -0.24), (0, 0.02), (-0.09, 0.0), (-0.07, -0.24)], "#e53935", outlineWidth=0),
    arc((0, -0.24), (0.68, 0.52), "#00000000"),
    poly([(-0.3, -0.24), (-0.45, -0.27), (-0.47, -0.21), (-0.3, -0.19)], "#43a047"),
]
HATS["Hat15"] = [  # graduation cap
    arc((0, -0.24), (0.56, 0.26), "#2b2f3a"),
    poly([(-0.46, -0.02), (0, -0.14), (0.46, -0.02), (0, 0.1)], "#2b2f3a"),
    stroke([(0, -0.02), (0.3, -0.06), (0.32, -0.26)], 0.02, "#ffd54a", outlineWidth=0.008),
    box((0.32, -0.28), (0.06, 0.1), "#ffd54a", outlineWidth=0.012),
    circle((0, -0.02), 0.03, "#ffd54a", outlineWidth=0.012),
]
HATS["Hat16"] = [  # pirate tricorne
    poly([(-0.48, -0.16), (-0.36, 0.14), (-0.1, 0.24), (0.1, 0.24), (0.36, 0.14), (0.48, -0.16), (0.2, -0.24),
          (-0.2, -0.24)], "#2b2f3a"),
    poly([(-0.46, -0.14), (-0.2, -0.2), (0.2, -0.2), (0.46, -0.14), (0.2, -0.25), (-0.2, -0.25)], "#d4a017", outlineWidth=0),
    circle((0, 0.04), 0.085, "#ffffff"),
    circle((-0.03, 0.05), 0.02, INK, outlineWidth=0),
    circle((0.03, 0.05), 0.02, INK, outlineWidth=0),
    stroke([(-0.1, -0.09), (0.1, -0.03)], 0.025, "#ffffff", outlineWidth=0.01),
    stroke([(0.1, -0.09), (-0.1, -0.03)], 0.025, "#ffffff", outlineWidth=0.01),
]
HATS["Hat17"] = [  # bunny ears
    ellipse((-0.14, 0.12), (0.17, 0.62), "#ffffff", rotation=12),
    ellipse((0.14, 0.12), (0.17, 0.62), "#ffffff", rotation=-12),
    ellipse((-0.14, 0.13), (0.08, 0.44), "#ff9ec4", rotation=12, outlineWidth=0),
    ellipse((0.14, 0.13), (0.08, 0.44), "#ff9ec4", rotation=-12, outlineWidth=0),
    band((0, -0.45), (0.74, 0.58), 0.05, "#ff6fa5"),
]
_cat = [(-0.36, -0.26), (-0.34, 0.12), (-0.08, -0.2)]
_cat_in = [(-0.31, -0.2), (-0.3, 0.02), (-0.14, -0.18)]
HATS["Hat18"] = [  # cat ears
    poly(_cat, "#ff9a3d"),
    poly(mirror(_cat), "#ff9a3d"),
    poly(_cat_in, "#ffc2d6", outlineWidth=0),
    poly(mirror(_cat_in), "#ffc2d6", outlineWidth=0),
    band((0, -0.5), (0.78, 0.6), 0.05, "#ff9a3d"),
]
_flowers = [(-0.33, -0.28, "#ff5c8a"), (-0.18, -0.2, "#ffd54a"), (0, -0.17, "#7e57c2"), (0.18, -0.2, "#ff8a3d"),
            (0.33, -0.28, "#42a5f5")]
HATS["Hat19"] = [band((0, -0.5), (0.8, 0.64), 0.05, "#43a047", 10, 170)]
for x, y, colour in _flowers:
    HATS["Hat19"].append(star((x, y), 0.09, colour, points=5, inner=0.7))
    HATS["Hat19"].append(circle((x, y), 0.03, "#fff3b0", outlineWidth=0))
HATS["Hat20"] = [  # fez
    poly([(-0.2, -0.24), (0.2, -0.24), (0.15, 0.12), (-0.15, 0.12)], "#c62828"),
    ellipse((0, 0.12), (0.3, 0.07), "#a01f1f"),
    stroke([(0, 0.12), (0.16, 0.08), (0.22, -0.12)], 0.025, INK, outlineWidth=0),
    poly([(0.19, -0.1), (0.26, -0.1), (0.28, -0.2), (0.17, -0.2)], INK, outlineWidth=0),
]
HATS["Hat21"] = [  # army helmet
    arc((0, -0.3), (0.78, 0.66), "#5b7f3a"),
    ellipse((0, -0.29), (0.92, 0.1), "#4b6b2e"),
    circle((-0.14, -0.1), 0.04, "#46632a", outlineWidth=0),
    circle((0.12, -0.02), 0.05, "#46632a", outlineWidth=0),
    circle((0.2, -0.16), 0.03, "#46632a", outlineWidth=0),
]
_spiral = [(-0.08, -0.24), (0.08, -0.24), (0.02, 0.42)]
HATS["Hat22"] = [  # unicorn horn
    poly([(-0.3, -0.3), (-0.3, -0.08), (-0.16, -0.24)], "#ffffff"),
    poly(mirror([(-0.3, -0.3), (-0.3, -0.08), (-0.16, -0.24)]), "#ffffff"),
    poly(_spiral, "#ffe082"),
    stroke([(-0.06, -0.14), (0.06, -0.1)], 0.02, "#ff80ab", outlineWidth=0),
    stroke([(-0.04, 0.0), (0.05, 0.04)], 0.02, "#ff80ab", outlineWidth=0),
    stroke([(-0.02, 0.14), (0.04, 0.18)], 0.02, "#ff80ab", outlineWidth=0),
    poly(_spiral, "#00000000"),
    star((-0.22, -0.02), 0.06, "#b388ff", outlineWidth=0.012),
]
HATS["Hat23"] = [  # sombrero
    ellipse((0, -0.2), (1.0, 0.2), "#e0b04a"),
    poly([(-0.2, -0.18), (-0.16, 0.12), (0, 0.2), (0.16, 0.12), (0.2, -0.18)], "#f2c75c"),
    poly([(-0.195, -0.14), (0.195, -0.14), (0.185, -0.06), (-0.185, -0.06)], "#e53935", outlineWidth=0),
    circle((-0.1, -0.1), 0.02, "#43a047", outlineWidth=0),
    circle((0, -0.1), 0.02, "#43a047", outlineWidth=0),
    circle((0.1, -0.1), 0.02, "#43a047", outlineWidth=0),
    ring((0, -0.2), (1.0, 0.2), 0.03, "#e53935", outlineWidth=0),
]
HATS["Hat24"] = [  # headphones
    band((0, -0.42), (0.82, 0.76), 0.07, "#2b2f3a", 0, 180),
    box((-0.41, -0.4), (0.14, 0.22), "#e53935", radius=0.06),
    box((0.41, -0.4), (0.14, 0.22), "#e53935", radius=0.06),
    box((-0.36, -0.4), (0.06, 0.16), "#2b2f3a", outlineWidth=0),
    box((0.36, -0.4), (0.06, 0.16), "#2b2f3a", outlineWidth=0),
]
HATS["Hat25"] = [  # alien antennae
    stroke([(-0.12, -0.24), (-0.2, 0.0), (-0.26, 0.2)], 0.03, "#2b2f3a", outlineWidth=0),
    stroke([(0.12, -0.24), (0.2, 0.0), (0.26, 0.2)], 0.03, "#2b2f3a", outlineWidth=0),
    circle((-0.27, 0.24), 0.08, "#76ff03"),
    circle((0.27, 0.24), 0.08, "#76ff03"),
    circle((-0.29, 0.27), 0.025, "#ffffff", outlineWidth=0),
    circle((0.25, 0.27), 0.025, "#ffffff", outlineWidth=0),
    band((0, -0.5), (0.78, 0.6), 0.05, "#2b2f3a"),
]
HATS["Hat26"] = [  # mushroom cap
    arc((0, -0.24), (0.9, 0.72), "#e53935"),
    ellipse((-0.2, -0.06), (0.14, 0.1), "#ffffff", outlineWidth=0),
    ellipse((0.06, 0.04), (0.16, 0.12), "#ffffff", outlineWidth=0),
    ellipse((0.28, -0.12), (0.1, 0.08), "#ffffff", outlineWidth=0),
    ellipse((-0.04, -0.17), (0.1, 0.07), "#ffffff", outlineWidth=0),
    box((0, -0.25), (0.9, 0.05), "#f5e6c8", radius=0.025),
]

WEAPONS = {
    "Normal": [  # fists
        box((0, -0.05), (0.42, 0.36), "#ffffff", radius=0.12),
        box((-0.14, 0.16), (0.12, 0.14), "#ffffff", radius=0.05),
        box((0.0, 0.17), (0.12, 0.14), "#ffffff", radius=0.05),
        box((0.14, 0.16), (0.12, 0.14), "#ffffff", radius=0.05),
        box((-0.25, -0.02), (0.12, 0.22), "#ffffff", radius=0.05),
    ],
    "Weapon1": [  # sword
        poly([(-0.04, -0.1), (0.04, -0.1), (0.05, 0.34), (0, 0.44), (-0.05, 0.34)], "#cfd8dc"),
        box((0, -0.12), (0.34, 0.06), "#ffb300", radius=0.03),
        box((0, -0.26), (0.07, 0.22), "#6d4c41", radius=0.02),
        circle((0, -0.4), 0.05, "#ffb300"),
    ],
    "Weapon2": [  # axe
        box((0, -0.05), (0.07, 0.8), "#8d6e63", radius=0.03),
        poly([(0.02, 0.3), (0.3, 0.4), (0.36, 0.16), (0.3, -0.06), (0.02, 0.06)], "#b0bec5"),
    ],
    "Weapon3": [  # hammer
        box((0, -0.1), (0.08, 0.7), "#8d6e63", radius=0.03),
        box((0, 0.27), (0.46, 0.22), "#78909c", radius=0.04),
    ],
    "Weapon4": [  # spear
        box((0, -0.08), (0.05, 0.82), "#a1887f", radius=0.02),
        poly([(0, 0.48), (0.08, 0.3), (0.03, 0.28), (-0.03, 0.28), (-0.08, 0.3)], "#cfd8dc"),
        box((0, 0.27), (0.1, 0.05), "#e53935"),
    ],
    "Weapon5": [  # spiked club
        poly([(-0.04, -0.44), (0.04, -0.44), (0.12, 0.2), (0.0, 0.32), (-0.12, 0.2)], "#8d5a3a"),
        poly([(0.1, 0.12), (0.2, 0.16), (0.11, 0.2)], "#cfd8dc"),
        poly([(-0.1, 0.12), (-0.2, 0.16), (-0.11, 0.2)], "#cfd8dc"),
        poly([(-0.02, 0.3), (0, 0.4), (0.03, 0.3)], "#cfd8dc"),
        poly([(0.08, 0.0), (0.17, 0.03), (0.09, 0.07)], "#cfd8dc"),
        poly([(-0.08, 0.0), (-0.17, 0.03), (-0.09, 0.07)], "#cfd8dc"),
    ],
}
SKINS = {"Normal": "#ffffff", "Skin1": "#5aa9f0", "Skin2": "#62c96b", "Skin3": "#ff8fc0", "Skin4": "#a17ee6",
         "Skin5": "#f5c542"}
LINES = ["Line", "Brick", "Chain", "Coil", "Grass", "Ice", "Musical", "Rainbow", "Rock", "Rope"]

if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    with open(os.path.join(here, "Art.json"), "w") as out:
        # A drawing to a block, a shape to a line.
        def drawings(table):
            return ",\n".join('    %s: [\n%s\n    ]' % (json.dumps(name), ",\n".join("      " + json.dumps(s) for s in shapes))
                               for name, shapes in table.items())
        out.write('{\n  "hats": {\n%s\n  },\n  "weapons": {\n%s\n  },\n  "skins": %s,\n  "lines": %s\n}\n'
                  % (drawings(HATS), drawings(WEAPONS), json.dumps(SKINS), json.dumps(LINES)))
