"""Isometric vector art for the rooms: boxes, slabs and panels projected 2:1, written as skeleton data
(one slot per shape) so the same picture draws in the room and in the screen's item cells."""
import math

K = 0.33          # room units to template units
OUTLINE = "#3d3030"
LINE = 0.012


def iso(u, v, h=0.0):
    """A point of the room (u toward the right wall, v toward the left wall, h up) on the template plane."""
    return ((u - v) * K, (u + v) * K / 2 + h * K)


def shade(color, amount):
    """Lighter for amount > 0, darker for amount < 0."""
    c = color.lstrip("#")
    r, g, b = (int(c[i:i + 2], 16) for i in (0, 2, 4))
    if amount >= 0:
        r, g, b = (round(x + (255 - x) * amount) for x in (r, g, b))
    else:
        r, g, b = (round(x * (1 + amount)) for x in (r, g, b))
    return "#%02x%02x%02x" % (r, g, b)


class Art:
    """Shapes in drawing order (back to front) on named bones, relative to an anchor point."""

    def __init__(self, anchor=(0.0, 0.0)):
        self.anchor = anchor
        self.shapes = []   # (bone, attachment dict)
        self.bones = {"root": None}

    def bone(self, name, parent="root", at=(0.0, 0.0)):
        self.bones[name] = (parent, at)
        return name

    def _pt(self, p, bone):
        x, y = p[0] - self.anchor[0], p[1] - self.anchor[1]
        if bone != "root":
            bx, by = self._bone_world(bone)
            x, y = x - bx, y - by
        return [round(x, 4), round(y, 4)]

    def _bone_world(self, bone):
        x = y = 0.0
        while bone != "root":
            parent, at = self.bones[bone]
            x, y = x + at[0], y + at[1]
            bone = parent
        return x, y

    def poly(self, points, fill, outline=OUTLINE, width=LINE, bone="root", closed=True):
        a = {"shape": "Polygon", "points": [self._pt(p, bone) for p in points], "outline": outline,
             "outlineWidth": width, "closed": closed}
        if fill:
            a["fill"] = fill
        self.shapes.append((bone, a))

    def shape(self, kind, center, size, fill, rotation=0, outline=OUTLINE, width=LINE, bone="root",
              radius=None):
        a = {"shape": kind, "offset": self._pt(center, bone), "fill": fill, "outline": outline,
             "outlineWidth": width}
        if kind == "Circle":
            a["radius"] = round(size, 4)
        else:
            a["size"] = [round(size[0], 4), round(size[1], 4)]
        if radius is not None:
            a["radius"] = radius
        if rotation:
            a["rotation"] = rotation
        self.shapes.append((bone, a))

    def box(self, u, v, h, du, dv, dh, color, bone="root", top=None):
        """An upright box: its top, its left face (toward -u) and its right face (toward -v)."""
        self.poly([iso(u, v, h), iso(u, v + dv, h), iso(u, v + dv, h + dh), iso(u, v, h + dh)],
                  color, bone=bone)
        self.poly([iso(u, v, h), iso(u + du, v, h), iso(u + du, v, h + dh), iso(u, v, h + dh)],
                  shade(color, -0.2), bone=bone)
        self.poly([iso(u, v, h + dh), iso(u + du, v, h + dh), iso(u + du, v + dv, h + dh),
                   iso(u, v + dv, h + dh)], top or shade(color, 0.18), bone=bone)

    def floor_patch(self, u, v, du, dv, color, h=0.0, bone="root"):
        self.poly([iso(u, v, h), iso(u + du, v, h), iso(u + du, v + dv, h), iso(u, v + dv, h)], color,
                  bone=bone)

    def ellipse_patch(self, cu, cv, ru, rv, color, h=0.0, steps=20, bone="root", outline=OUTLINE):
        pts = [iso(cu + ru * math.cos(2 * math.pi * i / steps), cv + rv * math.sin(2 * math.pi * i / steps), h)
               for i in range(steps)]
        self.poly(pts, color, bone=bone, outline=outline)

    def wall_left(self, u0, u1, h0, h1, color, v=4.0, bone="root"):
        """A panel on the left back wall (the plane v = 4), from u0 to u1."""
        self.poly([iso(u0, v, h0), iso(u1, v, h0), iso(u1, v, h1), iso(u0, v, h1)], color, bone=bone)

    def wall_right(self, v0, v1, h0, h1, color, u=4.0, bone="root"):
        """A panel on the right back wall (the plane u = 4), from v0 to v1."""
        self.poly([iso(u, v0, h0), iso(u, v1, h0), iso(u, v1, h1), iso(u, v0, h1)], color, bone=bone)

    def skeleton(self, animations=None, extra_slots=()):
        bones = [{"name": "root"}]
        for name, spec in self.bones.items():
            if spec is None:
                continue
            parent, at = spec
            bones.append({"name": name, "parent": parent, "position": [round(at[0], 4), round(at[1], 4)]})
        slots, attachments = [], {}
        for i, (bone, a) in enumerate(self.shapes):
            name = "s%d" % i
            slots.append({"name": name, "bone": bone, "attachment": name})
            attachments[name] = {name: a}
        for name, bone in extra_slots:
            slots.append({"name": name, "bone": bone})
            attachments.setdefault(name, {})
        data = {"bones": bones, "slots": slots, "skins": {"default": {"attachments": attachments}}}
        if animations:
            data["animations"] = animations
        return data

    def bounds(self):
        xs, ys = [], []
        for bone, a in self.shapes:
            bx, by = self._bone_world(bone) if bone != "root" else (0, 0)
            if "points" in a:
                for x, y in a["points"]:
                    xs.append(x + bx)
                    ys.append(y + by)
            else:
                ox, oy = a["offset"]
                r = a.get("radius", 0) if a["shape"] == "Circle" else max(a["size"]) / 2
                xs += [ox + bx - r, ox + bx + r]
                ys += [oy + by - r, oy + by + r]
        return min(xs), min(ys), max(xs), max(ys)


def key(time, value, curve=True):
    k = {"time": round(time, 3), "value": value}
    if curve:
        k["curve"] = [0.42, 0, 0.58, 1]
    return k


def pulse(bone, duration, low, high, kind="scale"):
    """A looping swell of a bone between two values."""
    return {bone: {kind: [key(0, low), key(duration / 2, high), key(duration, low, False)]}}
