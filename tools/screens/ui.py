"""Small builders of screen-template nodes shared by the screen generators."""

FONT = "Fonts/DejaVuSans-Bold"


def rect(anchor_min, anchor_max, pos, size, pivot=None):
    r = {"type": "RectTransform", "anchorMin": anchor_min, "anchorMax": anchor_max,
         "anchoredPosition": pos, "sizeDelta": size}
    if pivot:
        r["pivot"] = pivot
    return r


def centred(pos, size):
    return rect([0.5, 0.5], [0.5, 0.5], pos, size)


def fill():
    return rect([0, 0], [1, 1], [0, 0], [0, 0])


def image(color, sprite=None, raycast=False, **extra):
    c = {"type": "UiImage", "color": color}
    if sprite:
        c["sprite"] = sprite
    if not raycast:
        c["raycastTarget"] = False
    c.update(extra)
    return c


def text(value, size, color="#ffffff", outline=6):
    c = {"type": "Text", "text": value, "font": FONT, "fontSize": size, "color": color,
         "alignment": "MiddleCenter", "raycastTarget": False, "wrap": False}
    if outline:
        c.update({"outline": True, "outlineColor": "#22324a", "outlineWidth": outline})
    return c


def button(name, handler, face_color, shadow_color, pos, size, sprite="Sprites/UI/ButtonFace",
           anchor=(0.5, 0.5), label=None, label_size=56, children=(), node_id=None, extra_components=(), pulse=True):
    """A pressable face over its shadow, as the game's other buttons are drawn. With pulse the press
    plays the click and the scale pulse (BaseButton) before the handler runs."""
    face_id = (node_id or name) + "Face"
    face_children = list(children)
    if label:
        face_children.append({"name": "Label", "components": [centred([0, 4], [size[0] - 20, size[1] - 20]),
                                                              text(label, label_size)]})
    node = {"name": name,
            "components": [rect(list(anchor), list(anchor), pos, size),
                           {"type": "Button", "onClick": [handler] if handler and not pulse else [],
                            "targetGraphic": "#%s:UiImage" % face_id}] +
                          ([{"type": "BaseButton", "completedAnimCallback": [handler]}] if pulse and handler else []) +
                          list(extra_components),
            "children": [
                {"name": "Shadow", "components": [rect([0, 0], [1, 1], [0, -12], [0, 0]), image(shadow_color, sprite)]},
                {"name": "Face", "id": face_id, "components": [fill(), image(face_color, sprite)],
                 "children": face_children}]}
    if node_id:
        node["id"] = node_id
    return node


def write(path, tree):
    import json
    with open(path, "w") as f:
        json.dump(tree, f, indent=1)
        f.write("\n")
