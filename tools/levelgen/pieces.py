"""Building blocks of a puzzle level template: ground, ledges, walls, the ragdoll, prefabs, the root.

Coordinates are world units of the 9:16 view (x in -2.8..2.8, y in -5..5); the ground's top is at -3.4
unless a level raises or splits it. A ragdoll stands 1.22 above the surface under its feet.
"""

GROUND = -3.4
STAND = 1.22  # from the surface to the ragdoll's root
# The floor and every piece held by a screen wall run out to here: past the edge of the widest view (a
# 9:16 phone under its banner shows x up to about 3.1), so no backdrop shows beside them.
EDGE = 3.6

# Half widths of the prefabs at scale 1, for keeping every object on the screen.
HALF_WIDTH = {"Prefabs/Hazards/Spikes": 1.0, "Prefabs/Traps/Spikes": 1.0, "Prefabs/Hazards/Fire": 0.95,
              "Prefabs/Traps/Fire": 0.8, "Prefabs/Hazards/Saw": 0.55, "Prefabs/Traps/Saw": 0.9,
              "Prefabs/Traps/SpinningBlade": 1.95, "Prefabs/Traps/Bomb": 0.56, "Prefabs/Traps/Mine": 0.7,
              "Prefabs/Traps/GlassWindow": 1.7, "Prefabs/Traps/Tree": 1.2, "Prefabs/Traps/SwitchPlate": 0.55,
              "Prefabs/Traps/Toilet": 0.95, "Prefabs/Traps/ShrinkPortal": 0.95, "Prefabs/Traps/SpikeBall": 0.62,
              "Prefabs/Hazards/SpikeBall": 0.38, "Prefabs/Crate": 0.35, "Prefabs/Traps/BombDropper": 0.5,
              "Prefabs/Hazards/Grinder": 1.2, "Prefabs/Traps/FallingBomb": 0.56, "Prefabs/Traps/LooseBomb": 0.56, "Prefabs/Traps/Bow": 0.5}



def r(v):
    return round(float(v), 3)


def pos(x, y):
    return [r(x), r(y)]


def ground(x0, x1, top=GROUND, name="Floor", depth=6.0):
    """A stretch of grassed earth from x0 to x1 whose top is at `top`."""
    w = r(x1 - x0)
    return {
        "name": name,
        "transform": {"position": pos((x0 + x1) / 2, top - depth / 2)},
        "components": [
            {"type": "BoxCollider2D", "size": [w, depth], "friction": 0.8},
            {"type": "SpriteRenderer", "sprite": "Sprites/Level/Floor", "size": [w, depth], "sortingOrder": -10},
        ],
        "children": [
            {
                "name": "Grass",
                "transform": {"position": [0, r(depth / 2 - 0.06)]},
                "components": [
                    {"type": "SpriteRenderer", "sprite": "Sprites/Level/Grass", "size": [r(w + 0.1), 0.22],
                     "sortingOrder": -9}
                ],
            }
        ],
    }


def block(name, x, y, w, h, sprite="Sprites/Level/Ledge", order=-5):
    """A solid box centred at (x, y): a ledge, a wall, a ceiling, a post."""
    return {
        "name": name,
        "transform": {"position": pos(x, y)},
        "components": [
            {"type": "BoxCollider2D", "size": [r(w), r(h)], "friction": 0.8},
            {"type": "SpriteRenderer", "sprite": sprite, "size": [r(w), r(h)], "sortingOrder": order},
        ],
    }


def ragdoll(x, surface=GROUND):
    return {"template": "Prefabs/Ragdoll", "id": "ragdoll", "transform": {"position": pos(x, surface + STAND)}}


def prefab(path, x, y, rotation=None, scale=None, mirrored=False, components=None, id=None, name=None,
           active=None, children=None):
    node = {"template": path}
    if name:
        node["name"] = name
    if id:
        node["id"] = id
    if active is not None:
        node["active"] = active
    t = {"position": pos(x, y)}
    if rotation:
        t["rotation"] = rotation
    if mirrored:
        t["mirrored"] = True
    if scale is not None:
        t["scale"] = [r(scale[0]), r(scale[1]), 1]
    node["transform"] = t
    if components:
        node["components"] = components
    if children:
        node["children"] = children
    return node


def mirror(children):
    """The same level seen in a mirror: x negated, prefabs mirrored (plain boxes are symmetric)."""
    for node in children:
        t = node.get("transform")
        if not t or node.get("name") in ("Backdrop",):
            continue
        p = t.get("position")
        if p:
            p[0] = r(-p[0])
        if "template" in node and node["template"] not in ("Prefabs/Ragdoll", "Prefabs/Drag", "Prefabs/Crate"):
            if t.get("mirrored"):
                del t["mirrored"]
            else:
                t["mirrored"] = True
    return children


def level(n, backdrop, children, walls=None):
    """The template root: level content, backdrop, the level's objects, the drag."""
    content = {"type": "LevelContent", "dragging": "#drag"}
    if walls:
        content.update(walls)
    return {
        "name": "lv%d" % n,
        "components": [content],
        "children": [{"template": backdrop, "transform": {"position": [0, 0]}}]
        + children
        + [
            {
                "template": "Prefabs/Drag",
                "id": "drag",
                "transform": {"position": [0, 0]},
                "components": [{"type": "drag", "Balance": "#ragdoll:balance"}],
            }
        ],
    }
