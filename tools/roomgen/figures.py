"""The room's character (the player's stickman, in the puzzle ragdoll's look) and the pets, with the
animations the room plays: walking, idling, sleeping and one use of each kind of furniture."""
from tools.roomgen.art import Art, key, shade

SKIN = "#ffffff"
INK = "#1e232d"
W = 0.018  # the figures' outline


def _limb(art, bone, top, length, width):
    art.shape("Capsule", (top[0], top[1] - length / 2), (width, length + width), SKIN, outline=INK, width=W,
              bone=bone)


def character():
    a = Art()
    a.bone("hip", "root", (0, 0.27))
    a.bone("chest", "hip", (0, 0.19))
    a.bone("head", "chest", (0, 0.085))
    for side, dx in (("L", -0.012), ("R", 0.012)):
        a.bone("upperArm" + side, "chest", (dx, 0))
        a.bone("lowerArm" + side, "upperArm" + side, (0, -0.11))
        a.bone("upperLeg" + side, "hip", (dx * 1.5, 0))
        a.bone("lowerLeg" + side, "upperLeg" + side, (0, -0.13))
    x = lambda bone: a._bone_world(bone)
    # Back limbs, body, head, front limbs: the figure faces +x.
    _limb(a, "upperArmL", x("upperArmL"), 0.11, 0.045)
    _limb(a, "lowerArmL", x("lowerArmL"), 0.1, 0.04)
    _limb(a, "upperLegL", x("upperLegL"), 0.13, 0.05)
    _limb(a, "lowerLegL", x("lowerLegL"), 0.13, 0.048)
    hx, hy = x("hip")
    a.shape("Capsule", (hx, hy + 0.1), (0.08, 0.26), SKIN, outline=INK, width=W, bone="chest")
    cx, cy = x("head")
    a.shape("Circle", (cx, cy + 0.075), 0.08, SKIN, outline=INK, width=W, bone="head")
    a.shape("Circle", (cx + 0.035, cy + 0.09), 0.011, INK, outline=INK, width=0, bone="head")
    a.poly([(cx + 0.02, cy + 0.05), (cx + 0.045, cy + 0.045), (cx + 0.06, cy + 0.055)], None, outline=INK,
           width=0.01, bone="head", closed=False)
    _limb(a, "upperLegR", x("upperLegR"), 0.13, 0.05)
    _limb(a, "lowerLegR", x("lowerLegR"), 0.13, 0.048)
    _limb(a, "upperArmR", x("upperArmR"), 0.11, 0.045)
    _limb(a, "lowerArmR", x("lowerArmR"), 0.1, 0.04)

    def sit(lower):
        return {"hip": {"translate": [key(0, [0, -lower], False)]},
                "upperLegL": {"rotate": [key(0, 85, False)]}, "upperLegR": {"rotate": [key(0, 95, False)]},
                "lowerLegL": {"rotate": [key(0, -85, False)]}, "lowerLegR": {"rotate": [key(0, -95, False)]}}

    def merge(*parts):
        out = {}
        for p in parts:
            for bone, timelines in p.items():
                out.setdefault(bone, {}).update(timelines)
        return out

    swing = lambda d, amp: [key(0, amp), key(d / 2, -amp), key(d, amp, False)]
    anims = {
        "idle": {"duration": 2, "bones": {
            "hip": {"translate": [key(0, [0, 0]), key(1, [0, -0.006]), key(2, [0, 0], False)]},
            "upperArmL": {"rotate": [key(0, 6), key(1, -2), key(2, 6, False)]},
            "upperArmR": {"rotate": [key(0, -6), key(1, 2), key(2, -6, False)]},
            "head": {"rotate": [key(0, 0), key(1, 4), key(2, 0, False)]}}},
        "wave": {"duration": 1.2, "bones": {
            "upperArmR": {"rotate": [key(0, 150, False)]},
            "lowerArmR": {"rotate": swing(1.2, 28)},
            "head": {"rotate": [key(0, 6, False)]}}},
        "walk": {"duration": 0.6, "bones": {
            "upperLegL": {"rotate": swing(0.6, 26)}, "upperLegR": {"rotate": swing(0.6, -26)},
            "lowerLegL": {"rotate": [key(0, 0), key(0.15, 30), key(0.3, 0), key(0.6, 0, False)]},
            "lowerLegR": {"rotate": [key(0, 0), key(0.3, 0), key(0.45, 30), key(0.6, 0, False)]},
            "upperArmL": {"rotate": swing(0.6, -22)}, "upperArmR": {"rotate": swing(0.6, 22)},
            "hip": {"translate": [key(0, [0, 0]), key(0.15, [0, 0.012]), key(0.3, [0, 0]),
                                  key(0.45, [0, 0.012]), key(0.6, [0, 0], False)]}}},
        "sleep": {"duration": 2.4, "bones": {
            "root": {"rotate": [key(0, 90, False)]},
            "chest": {"scale": [key(0, [1, 1]), key(1.2, [1.05, 1.02]), key(2.4, [1, 1], False)]},
            "upperArmL": {"rotate": [key(0, -20, False)]}, "upperArmR": {"rotate": [key(0, 20, False)]}}},
        "sit": {"duration": 2, "bones": merge(sit(0.11), {
            "head": {"rotate": [key(0, 0), key(1, -4), key(2, 0, False)]},
            "upperArmR": {"rotate": [key(0, 30, False)]}, "lowerArmR": {"rotate": [key(0, 40, False)]}})},
        "watch": {"duration": 1.6, "bones": merge(sit(0.2), {
            "head": {"rotate": [key(0, 8), key(0.8, 14), key(1.6, 8, False)]},
            "upperArmL": {"rotate": [key(0, 40, False)]}, "upperArmR": {"rotate": [key(0, 55, False)]},
            "lowerArmR": {"rotate": [key(0, 70), key(0.8, 90), key(1.6, 70, False)]}})},
        "bathe": {"duration": 1, "bones": merge(sit(0.16), {
            "upperArmR": {"rotate": [key(0, 140), key(0.5, 110), key(1, 140, False)]},
            "upperArmL": {"rotate": [key(0, -140), key(0.5, -110), key(1, -140, False)]},
            "head": {"rotate": [key(0, -6), key(0.5, 6), key(1, -6, False)]}})},
        "shower": {"duration": 0.8, "bones": {
            "upperArmR": {"rotate": [key(0, 160, False)]}, "upperArmL": {"rotate": [key(0, -160, False)]},
            "lowerArmR": {"rotate": swing(0.8, 35)}, "lowerArmL": {"rotate": swing(0.8, -35)},
            "hip": {"translate": [key(0, [0, 0]), key(0.4, [0, -0.008]), key(0.8, [0, 0], False)]}}},
        "wash": {"duration": 0.7, "bones": {
            "upperArmR": {"rotate": [key(0, 75, False)]}, "upperArmL": {"rotate": [key(0, 60, False)]},
            "lowerArmR": {"rotate": swing(0.7, 25)}, "lowerArmL": {"rotate": swing(0.7, -25)},
            "head": {"rotate": [key(0, -12, False)]}}},
        "love": {"duration": 1, "bones": {
            "hip": {"translate": [key(0, [0, -0.07], False)]},
            "upperLegL": {"rotate": [key(0, 50, False)]}, "upperLegR": {"rotate": [key(0, 60, False)]},
            "lowerLegL": {"rotate": [key(0, -90, False)]}, "lowerLegR": {"rotate": [key(0, -100, False)]},
            "upperArmR": {"rotate": [key(0, 70), key(0.5, 50), key(1, 70, False)]},
            "head": {"rotate": [key(0, -10, False)]}}},
    }
    data = a.skeleton(anims, extra_slots=[("hat-shop", "head")])
    # Where the shop's hats sit: the puzzle head's hat placement scaled to this head.
    data["hatAnchor"] = [0, 0.118]  # in the head bone's space
    data["skinSlots"] = [slot["name"] for slot, (bone, att) in zip(data["slots"], a.shapes)
                         if att.get("fill") == SKIN]
    return data


PETS = {
    # name: body colour, patch colour, ear style, tail style
    "Cat": ("#f2a65a", "#c46d28", "pointy", "long"),
    "Puppy": ("#b98554", "#7a5230", "floppy", "short"),
    "Bunny": ("#f4f1ec", "#f3b8c8", "tall", "puff"),
}


def pet(name):
    body, patch, ears, tail = PETS[name]
    a = Art()
    a.bone("body", "root", (0, 0.085))
    a.bone("head", "body", (0.085, 0.04))
    a.bone("tail", "body", (-0.08, 0.02))
    for leg, dx in (("legBL", -0.05), ("legFL", 0.05), ("legBR", -0.035), ("legFR", 0.065)):
        a.bone(leg, "body", (dx, -0.03))
    w = lambda bone: a._bone_world(bone)

    def leg(bone, colour):
        x, y = w(bone)
        a.shape("Capsule", (x, y - 0.03), (0.03, 0.075), colour, outline=INK, width=0.012, bone=bone)

    leg("legBL", shade_dark(body))
    leg("legFL", shade_dark(body))
    tx, ty = w("tail")
    if tail == "long":
        a.shape("Capsule", (tx - 0.03, ty + 0.045), (0.026, 0.12), body, rotation=35, outline=INK, width=0.012,
                bone="tail")
    elif tail == "short":
        a.shape("Capsule", (tx - 0.015, ty + 0.03), (0.028, 0.07), body, rotation=45, outline=INK, width=0.012,
                bone="tail")
    else:
        a.shape("Circle", (tx - 0.01, ty + 0.01), 0.03, "#ffffff", outline=INK, width=0.012, bone="tail")
    bx, by = w("body")
    a.shape("Capsule", (bx, by), (0.1, 0.2), body, rotation=90, outline=INK, width=0.014, bone="body")
    a.shape("Circle", (bx - 0.02, by + 0.015), 0.03, patch, outline=patch, width=0, bone="body")
    leg("legBR", body)
    leg("legFR", body)
    hx, hy = w("head")
    if ears == "pointy":
        for dx in (-0.03, 0.02):
            a.poly([(hx + dx - 0.02, hy + 0.04), (hx + dx, hy + 0.095), (hx + dx + 0.02, hy + 0.04)], patch,
                   outline=INK, width=0.012, bone="head")
    elif ears == "tall":
        for dx, r in ((-0.02, 8), (0.015, -8)):
            a.shape("Capsule", (hx + dx, hy + 0.09), (0.03, 0.11), body, rotation=r, outline=INK, width=0.012,
                    bone="head")
    a.shape("Circle", (hx, hy + 0.01), 0.055, body, outline=INK, width=0.014, bone="head")
    if ears == "floppy":
        a.shape("Capsule", (hx - 0.03, hy + 0.0), (0.03, 0.08), patch, rotation=-15, outline=INK, width=0.012,
                bone="head")
    a.shape("Circle", (hx + 0.022, hy + 0.022), 0.009, INK, outline=INK, width=0, bone="head")
    a.shape("Circle", (hx + 0.05, hy + 0.0), 0.011, "#e07a8a" if ears != "floppy" else INK, outline=INK,
            width=0, bone="head")
    wag = lambda d, amp: [key(0, 0), key(d / 4, amp), key(d / 2, 0), key(3 * d / 4, amp), key(d, 0, False)]
    anims = {
        "idle": {"duration": 1.6, "bones": {
            "tail": {"rotate": wag(1.6, 18)},
            "head": {"rotate": [key(0, 0), key(0.8, 6), key(1.6, 0, False)]},
            "body": {"scale": [key(0, [1, 1]), key(0.8, [1.02, 1.04]), key(1.6, [1, 1], False)]}}},
        "walk": {"duration": 0.4, "bones": {
            "legFL": {"rotate": [key(0, 25), key(0.2, -25), key(0.4, 25, False)]},
            "legBR": {"rotate": [key(0, 25), key(0.2, -25), key(0.4, 25, False)]},
            "legFR": {"rotate": [key(0, -25), key(0.2, 25), key(0.4, -25, False)]},
            "legBL": {"rotate": [key(0, -25), key(0.2, 25), key(0.4, -25, False)]},
            "tail": {"rotate": wag(0.4, 12)},
            "body": {"translate": [key(0, [0, 0]), key(0.1, [0, 0.008]), key(0.2, [0, 0]), key(0.3, [0, 0.008]),
                                   key(0.4, [0, 0], False)]}}},
        "love": {"duration": 0.6, "bones": {
            "root": {"translate": [key(0, [0, 0]), key(0.3, [0, 0.05]), key(0.6, [0, 0], False)]},
            "tail": {"rotate": wag(0.6, 30)},
            "head": {"rotate": [key(0, 10, False)]}}},
    }
    return a.skeleton(anims)


def shade_dark(colour):
    return shade(colour, -0.15)
