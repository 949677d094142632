#!/usr/bin/env python3
"""themes.py: writes the backdrop themes of the later levels (Prefabs/Backdrops/<Theme>.json and their
sprites in Sprites/Level/Themes/), in the flat style of the first backdrop: a sky, a sun or a moon, two
drifting clouds (or stars, or snowflakes) and two layers of scenery, and the top of the theme's ground (grass
in the forest, paving in the dusk and night cities, snow, sand). The ground's body and the ledges stay as
they are, so the levels read the same in every theme."""
import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SPRITES = os.path.join(ROOT, "assets", "Sprites", "Level", "Themes")
PREFABS = os.path.join(ROOT, "assets", "Prefabs", "Backdrops")


def skyline(base, top, seed, narrow=False):
    """Flat-roofed buildings from x -9 to 9 between y base and top."""
    points, x, i = [[-9, -12]], -9.0, seed
    while x < 9:
        i = (i * 1103515245 + 12345) % 2147483648
        w = 0.5 + (i % 7) * (0.08 if narrow else 0.14)
        h = base + (top - base) * ((i >> 8) % 100) / 100
        points += [[round(x, 2), round(h, 2)], [round(min(x + w, 9), 2), round(h, 2)]]
        x += w
    return points + [[9, -12]]


def pines(base, height, step, offset):
    """A row of pointed tree tops."""
    points, x, k = [[-9, -12], [-9, base]], -9.0 + offset, 0
    while x < 9:
        k += 1
        h = height * (0.75 + 0.25 * ((k * 37) % 5) / 4)
        points += [[round(x + step / 2, 2), round(base + h, 2)], [round(min(x + step, 9), 2), base]]
        x += step
    return points + [[9, -12]]


def waves(base, amp, n, phase):
    """Rounded hills or dunes as a zigzag of gentle steps."""
    import math
    pts = [[-9, -12]]
    for i in range(n + 1):
        x = -9 + 18 * i / n
        pts.append([round(x, 2), round(base + amp * math.sin(i * 0.9 + phase), 2)])
    return pts + [[9, -12]]


THEMES = {
    "Dusk": {"top": ("#9a8f98", "#4f4450"), "sky": "#f3c9a8", "sun": ("#ffb27a", [1.6, 1.9], 1.5), "cloud": "#fbe3d6b0",
             "far": ("#a98aa3", skyline(-1.4, 1.0, 7)), "near": ("#84677f", skyline(-2.6, -0.6, 11, True))},
    "Forest": {"top": ("#4f8a45", "#24402a"), "sky": "#d9ead2", "sun": ("#fff6cc", [-1.6, 3.2], 1.1), "cloud": "#ffffffb0",
               "far": ("#a7c79d", pines(-1.0, 1.4, 0.9, 0.2)), "near": ("#86ad7f", pines(-2.4, 1.6, 1.1, -0.4))},
    # An overcast grey-blue sky, white peaks and drifts, snow falling: nothing like the clear day.
    "Snow": {"top": ("#f4f8fc", "#8fa3b8"), "sky": "#9fb0c4", "sun": ("#e6ebf0", [1.5, 3.2], 0.9),
             "cloud": "#ffffff", "snow": True,
             "far": ("#eef3f8", [[-9, -12], [-9, -0.8], [-6, 1.6], [-4, 0.2], [-1.5, 2.2], [1, 0.0], [3.2, 1.8], [5.8, -0.2], [9, 1.2], [9, -12]]),
             "near": ("#fbfdff", waves(-2.2, 0.35, 9, 0.4))},
    "Desert": {"top": ("#e3c08a", "#9a7446"), "sky": "#f7e6c4", "sun": ("#fff0b0", [-1.5, 2.9], 1.6), "cloud": "#fffaf0a0",
               "far": ("#e9c996", waves(-0.9, 0.5, 6, 1.3)), "near": ("#dbb07c", waves(-2.4, 0.45, 7, 0.2))},
    "Night": {"top": ("#6b7286", "#2a3042"), "sky": "#2b3550", "sun": ("#f2f0d8", [1.7, 3.2], 0.9), "cloud": "#f7f3dc",
              "far": ("#3d4a68", waves(-1.0, 0.6, 6, 2.0)), "near": ("#34405c", pines(-2.5, 1.2, 1.0, 0.3))},
}


def write(path, data):
    with open(path, "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


def main():
    os.makedirs(SPRITES, exist_ok=True)
    os.makedirs(PREFABS, exist_ok=True)
    for name, t in THEMES.items():
        sprite = "Sprites/Level/Themes/" + name
        write(os.path.join(SPRITES, name + "Sky.json"), {"shape": "Box", "size": [16, 24], "fill": t["sky"]})
        color, at, size = t["sun"]
        write(os.path.join(SPRITES, name + "Sun.json"), {"shape": "Circle", "size": [size, size], "fill": color})
        night, snow = name == "Night", t.get("snow", False)
        fill, outline = t["top"]
        write(os.path.join(SPRITES, name + "Top.json"), {"shape": "RoundedBox", "size": [1, 1], "radius": 0.08,
                                                        "fill": fill, "outline": outline, "outlineWidth": 0.04})
        write(os.path.join(SPRITES, name + "Cloud.json"),
              {"shape": "Circle", "size": [0.09, 0.09], "fill": t["cloud"]} if night
              else {"shape": "Circle", "size": [0.12, 0.12], "fill": t["cloud"]} if snow
              else {"shape": "Capsule", "size": [1.6, 0.5], "fill": t["cloud"]})
        for layer in ("far", "near"):
            color, points = t[layer]
            write(os.path.join(SPRITES, name + layer.capitalize() + ".json"),
                  {"shape": "Polygon", "points": points, "fill": color})
        children = [
            {"name": "Sky", "components": [{"type": "SpriteRenderer", "sprite": sprite + "Sky", "sortingOrder": -100}]},
            {"name": "Sun", "transform": {"position": at},
             "components": [{"type": "SpriteRenderer", "sprite": sprite + "Sun", "sortingOrder": -99}]},
        ]
        if night:
            stars = [[-2.3, 3.6], [-1.4, 2.7], [-0.6, 3.9], [0.3, 2.9], [0.9, 4.2], [2.4, 2.4], [-2.0, 1.6],
                     [-0.2, 1.9], [1.2, 1.4], [2.5, 4.0], [-1.0, 4.5], [0.6, 3.6]]
            for i, p in enumerate(stars):
                children.append({"name": "Star%d" % i, "transform": {"position": p},
                                 "components": [{"type": "SpriteRenderer", "sprite": sprite + "Cloud", "sortingOrder": -98}]})
        elif snow:
            # Flakes drifting down and back over the whole sky.
            for i in range(28):
                x = -2.9 + (i * 0.83) % 5.8
                y = -1.2 + (i * 1.37) % 6.0
                children.append({"name": "Flake%d" % i, "transform": {"position": [round(x, 2), round(y, 2)]},
                                 "components": [{"type": "SpriteRenderer", "sprite": sprite + "Cloud", "sortingOrder": -95},
                                                {"type": "TweenAnimation", "kind": "LocalMove", "to": [0.25, -0.6, 0],
                                                 "relative": True, "duration": 3 + i % 4, "loops": -1,
                                                 "loopType": "Yoyo", "ease": "InOutQuad"}]})
        else:
            for cname, p, s, move, secs in (("CloudA", [-1.6, 2.6], 1, 0.5, 9), ("CloudB", [2.2, 1.5], 0.7, -0.4, 7)):
                node = {"name": cname, "transform": {"position": p},
                        "components": [{"type": "SpriteRenderer", "sprite": sprite + "Cloud", "sortingOrder": -98},
                                       {"type": "TweenAnimation", "kind": "LocalMove", "to": [move, 0, 0], "relative": True,
                                        "duration": secs, "loops": -1, "loopType": "Yoyo", "ease": "InOutQuad"}]}
                if s != 1:
                    node["transform"]["scale"] = [s, s, 1]
                children.append(node)
        children += [
            {"name": "HillsFar", "components": [{"type": "SpriteRenderer", "sprite": sprite + "Far", "sortingOrder": -97}]},
            {"name": "HillsNear", "components": [{"type": "SpriteRenderer", "sprite": sprite + "Near", "sortingOrder": -96}]},
        ]
        write(os.path.join(PREFABS, name + ".json"), {"name": "Backdrop", "children": children})


if __name__ == "__main__":
    main()
