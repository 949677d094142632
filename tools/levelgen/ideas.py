"""Level ideas: each makes the objects of one level from a random source and a hardness d in 0..1.

An idea returns (children, walls, mirrorable): the level's objects between the backdrop and the drag,
the template's own screen walls (None: the level content places the usual ones) and whether the level
may be built mirrored. Hardness moves things the way a player feels it: targets smaller and farther,
walls higher, openings narrower.
"""
from pieces import HALF_WIDTH, EDGE, GROUND, STAND, block, ground, mirror, prefab, r, ragdoll

SAW_RADIUS = 0.55  # Prefabs/Hazards/Saw's circle


def lerp(a, b, t):
    return a + (b - a) * t


def hazard_on_ground(rng, x, top=GROUND, kinds=("spikes", "fire", "saw", "blade", "trapspikes", "tfire")):
    """One hazard standing on the ground at x."""
    kind = rng.choice(kinds)
    if kind == "spikes":
        return [prefab("Prefabs/Hazards/Spikes", x, top + 0.25, scale=[rng.uniform(0.7, 1.1), 1])]
    if kind == "trapspikes":
        return [prefab("Prefabs/Traps/Spikes", x, top, scale=[rng.uniform(0.5, 0.8), 1])]
    if kind == "fire":
        return [prefab("Prefabs/Hazards/Fire", x, top + 0.42, scale=[rng.uniform(0.7, 1), rng.uniform(0.8, 1)])]
    if kind == "tfire":
        return [prefab("Prefabs/Traps/Fire", x, top)]
    if kind == "saw":
        h = rng.uniform(1.2, 2.4)
        return [saw_post(x, top, h), prefab("Prefabs/Hazards/Saw", x, top + h)]
    h = rng.uniform(1.2, 1.8)
    return [
        {"name": "Post", "transform": {"position": [r(x), r(top + h / 2)]},
         "components": [{"type": "BoxCollider2D", "size": [0.28, r(h)], "friction": 0.8},
                        {"type": "SpriteRenderer", "sprite": "Sprites/Traps/BladePost", "size": [0.28, r(h)],
                         "sortingOrder": -5}]},
        prefab("Prefabs/Traps/SpinningBlade", x, top + h, scale=[0.55, 0.55]),
    ]


def saw_post(x, top, h):
    """The post drawn up to the saw's hub; its collider stops under the saw's rim, since a pinned saw
    resting in a static collider is pushed off its pin on the first step."""
    solid = h - SAW_RADIUS - 0.05
    post = block("Post", x, top + h / 2, 0.3, h)
    post["components"][0]["size"] = [0.3, r(solid)]
    post["components"][0]["offset"] = [0, r((solid - h) / 2)]
    return post


def wall_ledge(name, inner_x, y, h):
    """A ledge out of the left screen wall, ending at inner_x."""
    return block(name, (inner_x - EDGE) / 2, y, inner_x + EDGE, h)


def start_spot(rng, d):
    """Where the ragdoll starts on the left: the ground or a ledge, higher as levels go on."""
    x = rng.uniform(-2.1, -1.5)
    if rng.random() < 0.35 + 0.3 * d:
        top = rng.uniform(-1.0, 1.2)
        w = rng.uniform(1.4, 1.9)
        return x, top, [wall_ledge("Ledge", -2.8 + w, top - 0.2, 0.4)]
    return x, GROUND, []


def over_wall(rng, d):
    """Carry him over a wall to the hazard behind it."""
    wx = rng.uniform(-0.4, 0.5)
    h = lerp(1.6, 4.2, d) * rng.uniform(0.85, 1.1)
    hx = rng.uniform(wx + 1.1, 2.2)
    kids = [ground(-EDGE, EDGE), block("Wall", wx, GROUND + h / 2, rng.uniform(0.35, 0.6), h),
            ragdoll(rng.uniform(-2.1, -1.4))]
    kids += hazard_on_ground(rng, hx)
    if d > 0.5 and rng.random() < 0.6:
        kids.append(block("Roof", -1.9, rng.uniform(2.4, 3.3), 1.6, 0.3))
    return kids, None, True


def ceiling_spikes(rng, d):
    """Fling him up into spikes under a ceiling, past a beam that shapes the throw."""
    cx = rng.uniform(-0.6, 1.6)
    cy = rng.uniform(2.6, 3.5)
    w = lerp(2.8, 1.2, d)
    kids = [ground(-EDGE, EDGE), block("Ceiling", cx, cy, w + 0.3, 0.35),
            prefab("Prefabs/Hazards/Spikes", cx, cy - 0.42, rotation=180, scale=[w / 2, 1])]
    x, top, ledge = start_spot(rng, d * 0.5)
    kids += ledge + [ragdoll(x, top)]
    if d > 0.3:
        kids.append(block("Beam", cx + rng.uniform(-0.5, 0.5), cy - lerp(1.6, 1.1, d), lerp(0.8, 1.6, d), 0.3))
    return kids, None, True


def drop_on_him(rng, d):
    """He stands in a box out of reach of any hazard: bring a crate, a spiked ball or a bomb down on him.
    The lid over the box stays clear of his head; a bomb goes off when it comes down on him."""
    bx = rng.uniform(-1.8, -0.8)
    kids = [ground(-EDGE, EDGE),
            block("BoxL", bx - 0.9, GROUND + 0.7, 0.3, 1.4), block("BoxR", bx + 0.9, GROUND + 0.7, 0.3, 1.4),
            ragdoll(bx)]
    sx = rng.uniform(1.0, 2.0)
    sy = rng.uniform(0.2, 2.2)
    kids.append(block("Shelf", sx, sy, 1.3, 0.3))
    what = rng.choice(["crate", "ball", "bomb", "ball"])
    if what == "crate":
        kids.append(prefab("Prefabs/Crate", sx, sy + 0.5))
    elif what == "ball":
        kids.append(prefab("Prefabs/Hazards/SpikeBall", sx, sy + 0.55))
    else:
        kids.append(prefab("Prefabs/Traps/LooseBomb", sx, sy + 0.72, name="Bomb"))
    if d > 0.4:
        # His head tops out 2.14 above the floor: the lid's underside stays half a unit above that.
        kids.append(block("Awning", bx + rng.choice([-0.4, 0.4]), GROUND + lerp(3.2, 2.8, d), lerp(0.8, 1.3, d), 0.25))
    return kids, None, True


def rope_swing(rng, d):
    """Swing him on a rope into a saw."""
    x, top, ledge = start_spot(rng, 1.0)
    n = rng.choice([1, 2, 2, 3])
    bx = rng.uniform(-0.4, 0.4)
    beam_y = rng.uniform(3.0, 3.5)
    kids = [ground(-EDGE, EDGE)] + ledge + [ragdoll(x, top), block("Beam", bx + 0.4 * (n - 1), beam_y, 0.9 + 0.8 * n, 0.3)]
    length = rng.uniform(4.8, 6.0)
    for i in range(n):
        rx = bx + 0.8 * i
        name = "Rope%d" % i
        kids.append({"template": "Prefabs/Traps/Rope", "name": name, "transform": {"position": [r(rx), r(beam_y - 0.15)]},
                     "components": [{"type": "RopeCreator", "segmentsCount": int(length / 0.5), "PointB": "#%sEnd" % name}],
                     "children": [{"name": "End", "id": name + "End", "transform": {"position": [0, r(-length)]}}]})
    sy = rng.uniform(-2.2, 0.5) if d > 0.3 else -1.75
    scale = lerp(1, 0.7, d)
    kids.append(prefab("Prefabs/Traps/Saw", min(rng.uniform(1.6, 2.0), 2.7 - 1.1 * scale), sy, scale=[scale] * 2))
    return kids, None, True


def spinning_blade(rng, d):
    """A blade spins on a post: time the throw between its turns, past a wall as levels go on."""
    bx = rng.uniform(0.4, 0.9)
    h = rng.uniform(1.0, 2.4)
    s = lerp(0.7, 0.5, d)
    kids = [ground(-EDGE, EDGE),
            {"name": "Post", "transform": {"position": [r(bx), r(GROUND + h / 2)]},
             "components": [{"type": "BoxCollider2D", "size": [0.28, r(h)], "friction": 0.8},
                            {"type": "SpriteRenderer", "sprite": "Sprites/Traps/BladePost", "size": [0.28, r(h)],
                             "sortingOrder": -5}]},
            prefab("Prefabs/Traps/SpinningBlade", bx, GROUND + h, scale=[s, s])]
    x, top, ledge = start_spot(rng, d)
    kids += ledge + [ragdoll(x, top)]
    if d > 0.5:
        kids.append(block("Wall", rng.uniform(-0.9, -0.5), GROUND + 0.7, 0.35, 1.4))
    return kids, None, True


def glide_timing(rng, d):
    """A blade glides across the screen again and again: throw him into its path."""
    y = rng.uniform(0.4, 2.6)
    kids = [ground(-EDGE, EDGE)]
    x, top, ledge = start_spot(rng, d * 0.5)
    kids += ledge + [ragdoll(x if ledge else rng.uniform(-1.5, 1.5), top)]
    kids.append(prefab("Prefabs/Traps/GlidingBlade", 0, y, scale=[1, lerp(1, 0.75, d)]))
    if d > 0.4:
        kids.append(block("Shield", rng.uniform(-0.5, 0.8), y + rng.choice([-1.2, 1.2]), lerp(1.0, 1.8, d), 0.3))
    return kids, None, True


def shuttle_timing(rng, d):
    """A saw shuttles on a rail overhead: fling him up when it comes by."""
    kind = "shuttle"
    y = rng.uniform(0.6, 2.8)
    kids = [ground(-EDGE, EDGE)]
    x, top, ledge = start_spot(rng, d * 0.4)
    kids += ledge + [ragdoll(x if ledge else rng.uniform(-1.5, 1.5), top)]
    s = lerp(0.95, 0.7, d)
    if kind == "shuttle":
        kids.append(prefab("Prefabs/Traps/SawShuttle", rng.uniform(-0.3, 0.6), y, scale=[s, s]))
    else:
        kids.append(prefab("Prefabs/Traps/GlidingBlade", 0, y, scale=[1, s]))
    if d > 0.45:
        kids.append(block("Shield", rng.uniform(-0.5, 0.8), y - rng.uniform(1.0, 1.5), lerp(1.0, 2.0, d), 0.3))
    return kids, None, True


def car_road(rng, d):
    """Time a throw into the road when the car comes by."""
    lx = rng.uniform(-0.5, 1.8)
    ly = rng.uniform(-0.4, 1.6)
    kids = [ground(-EDGE, 4.9), block("Ledge", lx, ly, rng.uniform(1.6, 2.4), 0.4), ragdoll(lx, ly + 0.2),
            prefab("Prefabs/Traps/CarLauncher", -1.75, GROUND, components=[{"type": "PoolingTrapOto", "amountToPool": 1}])]
    if d > 0.5:
        kids.append(block("Bump", rng.uniform(0.3, 1.5), GROUND + 0.15, 0.5, 0.3))
    kids += [
        {"name": "RoadEnd", "transform": {"position": [4.2, -2.4]},
         "components": [{"type": "BoxCollider2D", "isTrigger": True, "size": [0.6, 2]}, {"type": "OtoRetire"}]},
        {"name": "LeftWall", "id": "leftWall", "components": [{"type": "BoxCollider2D", "size": [0.3, 60]}]},
        {"name": "RightWall", "id": "rightWall", "layer": 9,
         "components": [{"type": "BoxCollider2D", "size": [0.3, 60]},
                        {"type": "LayerCollisionSettings", "ignore": [{"a": 9, "b": 0}]}]},
        {"name": "UpWall", "id": "upWall", "components": [{"type": "BoxCollider2D", "size": [60, 0.3]}]},
        {"name": "DownWall", "id": "downWall", "components": [{"type": "BoxCollider2D", "size": [60, 0.3]}]},
    ]
    walls = {"leftWall": "#leftWall", "rightWall": "#rightWall", "upWall": "#upWall", "downWall": "#downWall"}
    return kids, walls, False


def switch_spikes(rng, d):
    """Step on the plate: the spikes on the high shelf drop where he stands."""
    x = rng.uniform(-2.0, -1.2)
    sx = rng.uniform(-1.4, 0.4)
    sy = rng.uniform(1.6, 3.0)
    px = rng.uniform(1.4, 1.9)  # the plate's own spikes wait off screen to its right
    kids = [ground(-EDGE, EDGE), ragdoll(x), block("Shelf", sx, sy, 2.2, 0.3),
            prefab("Prefabs/Traps/Spikes", sx, sy + 0.15, scale=[0.8, 1], id="spikes"),
            prefab("Prefabs/Traps/SwitchPlate", px, GROUND, components=[{"type": "TrapSwichPos", "SwichPos": "#spikes"}])]
    if d > 0.35:
        h = lerp(0.8, 2.0, d)
        kids.append(block("Step", rng.uniform(-0.2, px - 0.9), GROUND + h / 2, 0.4, h))
    return kids, None, False


def burning_chain(rng, d):
    """Light a crate from the fire and let the burning stack reach him, or carry him to the fire."""
    x, top, ledge = start_spot(rng, 0.8)
    cx = rng.uniform(-0.4, 0.3)  # the fire stands 1.6 or more from the stack (closer, it lights it by itself)
    n = rng.choice([2, 3, 3])
    kids = [ground(-EDGE, EDGE)] + ledge + [ragdoll(x, top)]
    for i in range(n):
        kids.append({"name": "Crate%c" % (65 + i), "transform": {"position": [r(cx + (0.02 * i if i else 0)), r(GROUND + 0.51 + 1.02 * i)]},
                     "components": [{"type": "RigidBody2D", "mass": 2, "angularDrag": 0.2}],
                     "children": [{"template": "Prefabs/Traps/BurnCrate", "transform": {"position": [0, 0]}}]})
    kids.append(prefab("Prefabs/Traps/Fire", rng.uniform(cx + 1.6, 1.9), GROUND))  # its glow on screen
    if d > 0.5:
        kids.append(block("Lintel", rng.uniform(cx + 0.8, 2.2), rng.uniform(-0.2, 1.0), 1.2, 0.3))
    if d > 0.8:
        # A tall wall before the stack: over it, then down into the crates or the fire.
        h = rng.uniform(2.6, 3.6)
        kids.append(block("Wall", cx - 0.85, GROUND + h / 2, 0.35, h))
    return kids, None, True


def portal(rng, d):
    """A shrinking portal hangs on the way to the saw: miss it, or use it."""
    x, top, ledge = start_spot(rng, 1.0)
    px = rng.uniform(0.2, 1.8)
    kids = [ground(-EDGE, EDGE)] + ledge + [ragdoll(x, top),
                                          prefab("Prefabs/Traps/ShrinkPortal", px, rng.uniform(0.0, 2.2), scale=[lerp(0.8, 1.1, d)] * 2)]
    hx = rng.uniform(0.6, 2.0)
    if rng.random() < 0.5:
        kids.append(prefab("Prefabs/Traps/Saw", hx, -1.75, scale=[0.8, 0.8]))
    else:
        kids += hazard_on_ground(rng, hx, kinds=("spikes", "fire", "tfire"))
    return kids, None, True


def up_and_fall(rng, d):
    """Spikes at the bottom of a walled pit: fling him up and over, let him fall in."""
    px = rng.uniform(0.4, 1.4)
    w = lerp(2.0, 1.2, d)
    rim = rng.uniform(0.8, 2.2)
    kids = [ground(-EDGE, px - w / 2 - 0.2), ground(px + w / 2 + 0.2, EDGE, name="FloorR"),
            ground(px - w / 2 - 0.2, px + w / 2 + 0.2, top=GROUND - 0.6, name="PitBed"),
            block("PitL", px - w / 2 - 0.1, GROUND - 0.6 + rim / 2, 0.2, rim),
            block("PitR", px + w / 2 + 0.1, GROUND - 0.6 + rim / 2, 0.2, rim),
            prefab("Prefabs/Hazards/Spikes", px, GROUND - 0.6 + 0.25, scale=[w / 2.1, 1]), ragdoll(rng.uniform(-2.1, -1.2))]
    if d > 0.4:
        kids.append(block("Lid", px + rng.choice([-0.3, 0.3]) * w, GROUND - 0.6 + rim + rng.uniform(1.2, 2.0), w * 0.6, 0.25))
    return kids, None, True


def decoys(rng, d):
    """Three hazards, two behind glass or walls: find the one he can reach."""
    kids = [ground(-EDGE, EDGE)]
    x, top, ledge = start_spot(rng, 0.6)
    kids += ledge + [ragdoll(x, top)]
    spots = [(rng.uniform(0.6, 2.0), 2.6), (rng.uniform(0.4, 2.0), GROUND), (rng.uniform(-0.6, 0.4), 0.6)]
    open_spot = rng.randrange(3)
    for i, (sx, sy) in enumerate(spots):
        if sy == GROUND:
            hazard = hazard_on_ground(rng, sx, kinds=("fire",))  # the flames on the ground, spikes on the shelves
            kids += hazard
            if i != open_spot:
                # A lid over the hazard on one post, both clear of its spikes or flames.
                half = max(0.7, HALF_WIDTH[hazard[0]["template"]] * abs(hazard[0]["transform"]["scale"][0]))
                lid = GROUND + 1.45
                kids.append(block("Cover%d" % i, sx, lid + 0.15, 2 * half + 0.5, 0.3))
                kids.append(block("CoverPost%d" % i, sx - half - 0.15, (GROUND + lid) / 2, 0.2, lid - GROUND))
        else:
            kids.append(block("Shelf%d" % i, sx, sy - 0.15, 1.6, 0.3))
            kids.append(prefab("Prefabs/Hazards/Spikes", sx, sy + 0.25, scale=[0.7, 1]))
            if i != open_spot:
                kids.append(prefab("Prefabs/Traps/GlassWindow", sx, sy + 0.9, scale=[0.55, 1], name="Glass%d" % i))
    return kids, None, True


def shark_pool(rng, d):
    """Throw him into the pool: the shark does the rest."""
    wx = rng.uniform(-0.6, 0.2)
    kids = [ground(-EDGE, wx, name="Floor"), ground(wx, EDGE, top=GROUND - 0.35, name="PoolBed", depth=4),
            block("PoolWall", wx, GROUND - 0.7, 0.2, 1.4), ragdoll(rng.uniform(-2.1, wx - 0.7))]
    cx = (wx + EDGE) / 2
    kids += [
        {"name": "Water", "transform": {"position": [r(cx), -3.7], "scale": [r((EDGE - wx) / 4.6), 1, 1]},
         "components": [{"type": "SpriteRenderer", "sprite": "Sprites/Traps/Water", "sortingOrder": 2}]},
        {"name": "Splash", "layer": 2, "transform": {"position": [r(cx), -3.9]},
         "components": [{"type": "BoxCollider2D", "isTrigger": True, "size": [r(EDGE - wx - 0.3), 0.6]},
                        {"type": "AudioSource", "clip": "Sounds/splash", "playOnAwake": False},
                        {"type": "TrapBoom", "BoomFxShow": ["#shark", "#spray"]}]},
        prefab("Prefabs/Traps/Shark", cx + 0.2, -3.35, mirrored=True, scale=[0.72, 0.72], id="shark", active=False),
        {"name": "Spray", "id": "spray", "active": False, "transform": {"position": [r(cx), -3.5]},
         "components": [{"type": "ParticleEffect", "burstCount": 36, "lifetime": 0.7, "speed": 4, "speedVariation": 0.4,
                         "direction": 90, "spread": 70, "gravity": 9, "startColor": "#cfe9ff", "endColor": "#3f8fd200",
                         "startSize": 0.2, "endSize": 0.06, "sortingOrder": 8}]},
    ]
    if d > 0.3:
        kids.append(block("Board", rng.uniform(wx + 0.6, 2.0), rng.uniform(-1.6, 0.4), lerp(1.0, 2.0, d), 0.3))
    return kids, None, False


def toilet(rng, d):
    """Put him in the toilet and flush: the geyser throws him against the spikes above."""
    tx = rng.uniform(0.8, 1.9)
    kids = [ground(-EDGE, EDGE), ragdoll(rng.uniform(-2.1, -1.2)),
            prefab("Prefabs/Traps/Toilet", tx, GROUND + 1.0, components=[{"type": "TrapBonCau", "WaterBonCau": "#geyser"}]),
            {"name": "Geyser", "id": "geyser", "active": False, "layer": 2, "tag": "Heo",
             "transform": {"position": [r(tx + 0.3), r(GROUND + 1.25)]},
             "components": [{"type": "BoxCollider2D", "isTrigger": True, "size": [0.8, 3.2], "offset": [0, 1.6]},
                            {"type": "ParticleEffect", "loop": True, "duration": 1.5, "burstCount": 40, "rate": 90,
                             "lifetime": 0.9, "speed": 6.5, "speedVariation": 0.3, "direction": 90, "spread": 18,
                             "gravity": 5, "startColor": "#9fdcff", "endColor": "#e8f6ff00", "startSize": 0.32,
                             "endSize": 0.12, "sortingOrder": 12}]}]
    if d > 0.3:
        h = lerp(1.0, 2.4, d)
        kids.append(block("Wall", rng.uniform(-0.6, tx - 1.3), GROUND + h / 2, 0.4, h))
    return kids, None, True


def bow_wall(rng, d):
    """A bow in the wall shoots on a rhythm: hold him in the arrow's path."""
    by = rng.uniform(-2.0, 1.5)
    kids = [ground(-EDGE, EDGE), block("WallPlate", (2.44 + EDGE) / 2, by + 0.5, EDGE - 2.44, 4.4 if by < 0 else 3.0),
            prefab("Prefabs/Traps/Bow", 2.05, by, mirrored=True)]
    x, top, ledge = start_spot(rng, d)
    kids += ledge + [ragdoll(x, top)]
    if d > 0.4:
        kids.append(block("Screen", rng.uniform(-0.2, 0.9), by + rng.choice([-1.1, 1.1]), 1.4, 0.3))
    return kids, None, True


def bomb_shelf(rng, d):
    """A bomb sits on a shelf: touch it with him and stand in the blast."""
    sx = rng.uniform(0.6, 1.9)
    sy = rng.uniform(-1.2, 2.0)
    kids = [ground(-EDGE, EDGE), block("Shelf", sx, sy, 1.6, 0.4), prefab("Prefabs/Traps/Bomb", sx, sy + 0.76)]
    x, top, ledge = start_spot(rng, d)
    kids += ledge + [ragdoll(x, top)]
    if d > 0.5:
        kids.append(block("Hood", sx, sy + 2.1, 1.8, 0.3))
    return kids, None, True


def tree_fire(rng, d):
    """The tree is in the way of the fire: over it or through its crown."""
    tx = rng.uniform(-0.6, 0.6)
    kids = [ground(-EDGE, EDGE), ragdoll(rng.uniform(-2.1, tx - 1.4)), prefab("Prefabs/Traps/Tree", tx, GROUND),
            prefab("Prefabs/Traps/Fire", rng.uniform(tx + 1.2, 2.2), GROUND)]
    if d > 0.5:
        kids.append(block("Cloud", rng.uniform(-0.5, 1.5), rng.uniform(2.4, 3.4), 1.6, 0.3))
    return kids, None, True


def hanging_balls(rng, d):
    """Spiked balls hang from beams: pull one loose and bring it down on him, or fling him into one. The
    first hangs over him, within its chain's reach."""
    n = rng.choice([1, 2])
    kids = [ground(-EDGE, EDGE)]
    x, top, ledge = start_spot(rng, d)
    kids += ledge + [ragdoll(x, top)]
    for i in range(n):
        if i == 0:
            bx, by = x + rng.uniform(0.5, 1.1), min(top + rng.uniform(3.0, 3.8), 2.4)
        else:
            bx, by = rng.uniform(0.6, 2.0), rng.uniform(0.6, 2.4)
        kids.append(block("Beam%d" % i, bx, by + 1.35, 1.2, 0.3))
        kids.append(prefab("Prefabs/Traps/SpikeBall", bx, by, scale=[lerp(1, 0.75, d)] * 2, name="Ball%c" % (65 + i)))
    return kids, None, True


def mine_field(rng, d):
    """Set off the mine: the blast throws him into the spikes above."""
    mx = rng.uniform(0.2, 1.8)
    kids = [ground(-EDGE, EDGE), ragdoll(rng.uniform(-2.1, -1.3)),
            prefab("Prefabs/Traps/Mine", mx, GROUND + 0.1,
                   components=[{"type": "AddForceBomb", "implosionForce": 60, "implosionRadius": 3, "upwardsModifier": -100}])]
    cy = rng.uniform(2.0, 3.4)
    kids += [block("Ceiling", mx, cy, 2.4, 0.3), prefab("Prefabs/Hazards/Spikes", mx, cy - 0.4, rotation=180, scale=[1.1, 1])]
    if d > 0.4:
        h = lerp(0.8, 1.6, d)
        kids.append(block("Wall", mx - 1.3, GROUND + h / 2, 0.3, h))
    return kids, None, True


def glass_floor(rng, d):
    """He stands on glass over fire: break it with the falling bombs, or with him."""
    kids = [ground(-EDGE, -1.1), ground(1.1, EDGE, name="FloorR"), ground(-1.1, 1.1, top=GROUND - 1.45, name="PitBed", depth=4),
            prefab("Prefabs/Traps/Fire", 0, GROUND - 1.45, scale=[1.6, 0.8]),
            prefab("Prefabs/Traps/GlassWindow", 0, GROUND - 0.12, scale=[0.67, 1]), ragdoll(rng.uniform(-0.4, 0.4))]
    if rng.random() < 0.6:
        kids.append(prefab("Prefabs/Traps/BombDropper", rng.choice([-1.9, 1.9]), rng.uniform(1.8, 2.8)))
    if d > 0.4:
        kids.append(block("Canopy", rng.uniform(-0.8, 0.8), rng.uniform(0.4, 1.5), 1.2, 0.3))
    return kids, None, True


def bomb_rain(rng, d):
    """Bombs fall from a pipe near him: carry one onto him, or get him under one."""
    kids = [ground(-EDGE, EDGE)]
    x, top, ledge = start_spot(rng, d)
    kids += ledge + [ragdoll(x, top)]
    dx = min(x + rng.uniform(1.0, 1.8), 1.9)
    kids.append(prefab("Prefabs/Traps/BombDropper", dx, rng.uniform(2.0, 3.0)))
    if d > 0.4:
        kids.append(block("Deflector", dx + rng.choice([-0.7, 0.7]), rng.uniform(-0.6, 0.6), 1.0, 0.25))
    return kids, None, True


def dog_yard(rng, d):
    """The dog guards its yard: throw him in and keep him there."""
    ly = rng.uniform(-0.6, 1.0)
    kids = [ground(-EDGE, EDGE), wall_ledge("Ledge", -0.9, ly, 0.4), ragdoll(-1.9, ly + 0.2),
            prefab("Prefabs/Traps/ChaseZone", 0.95, GROUND, scale=[0.6, 1], id="yard",
                   components=[{"type": "ChaseControlTrap", "enemyArray": ["#dog:TrapFollow"]}]),
            prefab("Prefabs/Traps/Kennel", 1.45, GROUND, scale=[0.8, 0.8]),
            {"name": "DogHome", "id": "dogHome", "transform": {"position": [1.2, GROUND]}},
            prefab("Prefabs/Traps/Dog", rng.uniform(-0.2, 0.6), GROUND, id="dog",
                   components=[{"type": "DogTrap", "DogHide": "#dogHome"},
                               {"type": "TrapFollow", "player": "#ragdoll/Torso", "startingPoint": "#dogHome",
                                "distancePlayer": [0, -0.9, 0], "speed": r(lerp(3, 2.2, d))}])]
    if d > 0.4:
        kids.append(block("Fence", rng.uniform(0.6, 1.4), rng.uniform(1.4, 2.6), 1.4, 0.3))
    if d > 0.8:
        # A wall at the yard's edge: he must come down inside it.
        h = rng.uniform(1.8, 2.8)
        kids.append(block("YardWall", -0.75, GROUND + h / 2, 0.35, h))
    return kids, None, True


def grinder_gap(rng, d):
    """A grinder in a gap of the ground: drop him in."""
    gx = rng.uniform(-0.2, 1.6)
    kids = [ground(-EDGE, gx - 1.1), ground(gx + 1.1, EDGE, name="FloorR"), ground(gx - 1.1, gx + 1.1, top=GROUND - 1.35, name="PitBed"), prefab("Prefabs/Hazards/Grinder", gx, GROUND - 0.6),
            ragdoll(rng.uniform(-2.2, gx - 1.6))]
    if d > 0.3:
        kids.append(block("Cover", gx + rng.choice([-0.5, 0.5]), GROUND + lerp(2.4, 1.5, d), lerp(1.0, 1.6, d), 0.3))
    return kids, None, True


def ledge_hop(rng, d):
    """Small platforms: the hazard waits on a far platform, a ledge shapes the throw."""
    kids = [ground(-EDGE, EDGE)]
    x, top, ledge = start_spot(rng, 1.0)
    kids += ledge + [ragdoll(x, top)]
    px = rng.uniform(0.9, 2.0)
    py = rng.uniform(-0.8, 2.4)
    kids.append(block("Platform", px, py, lerp(1.6, 1.0, d), 0.3))
    kids += hazard_on_ground(rng, px, top=py + 0.15, kinds=("spikes", "fire", "trapspikes", "blade"))
    kids += hazard_on_ground(rng, rng.uniform(-1.0, 0.4), kinds=("trapspikes",)) if d > 0.6 and rng.random() < 0.4 else []
    if d > 0.3:
        kids.append(block("Pillar", rng.uniform(-0.5, px - 0.9), GROUND + 1.0, 0.35, 2.0))
    return kids, None, True


def saw_arm(rng, d):
    """A saw on a long arm from the wall, a crate in the way."""
    sy = rng.uniform(-0.6, 2.6)
    sx = rng.uniform(0.3, 1.6)
    kids = [ground(-EDGE, EDGE),
            {"name": "SawArm", "transform": {"position": [r((sx + EDGE) / 2), r(sy)]},
             "components": [{"type": "SpriteRenderer", "sprite": "Sprites/Hazards/SawArm", "size": [r(EDGE - sx), 0.16], "sortingOrder": -6}]},
            prefab("Prefabs/Hazards/Saw", sx, sy)]
    x, top, ledge = start_spot(rng, d)
    kids += ledge + [ragdoll(x, top)]
    if d > 0.3:
        if rng.random() < 0.5:
            kids.append(prefab("Prefabs/Crate", rng.uniform(-0.6, 0.6), GROUND + 0.35))
        else:
            kids.append(prefab("Prefabs/Hazards/SpikeBall", rng.uniform(-0.6, 0.6), GROUND + 0.38))
        inner = sx - rng.uniform(0.2, 0.8) - 0.6
        kids.append(block("Plank", (inner + EDGE) / 2, sy - 1.3, EDGE - inner, 0.25, sprite="Sprites/Level/Plank"))
    return kids, None, True


IDEAS = {
    "over_wall": over_wall, "ceiling_spikes": ceiling_spikes, "drop_on_him": drop_on_him, "rope_swing": rope_swing,
    "shuttle_timing": shuttle_timing, "car_road": car_road, "switch_spikes": switch_spikes,
    "burning_chain": burning_chain, "portal": portal, "up_and_fall": up_and_fall, "decoys": decoys,
    "shark_pool": shark_pool, "toilet": toilet, "bow_wall": bow_wall, "bomb_shelf": bomb_shelf,
    "tree_fire": tree_fire, "hanging_balls": hanging_balls, "mine_field": mine_field, "glass_floor": glass_floor,
    "bomb_rain": bomb_rain, "spinning_blade": spinning_blade, "glide_timing": glide_timing, "dog_yard": dog_yard, "grinder_gap": grinder_gap, "ledge_hop": ledge_hop, "saw_arm": saw_arm,
}


def make(name, rng, d, allow_mirror=True):
    kids, walls, mirrorable = IDEAS[name](rng, d)
    if allow_mirror and mirrorable and rng.random() < 0.3:
        mirror(kids)
    return kids, walls
