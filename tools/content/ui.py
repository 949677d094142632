"""Builders of screen-template nodes, shared by every screen generator: rect transforms, images, texts,
objects, and the few widgets more than one screen shows (the shop's close button, the free-item offer, the
coin). Reference canvas 1080 x 1920."""

FONT = "Fonts/DejaVuSans-Bold"
INK = "#22324a"  # outlines of texts and shapes


def rect(anchor_min, anchor_max, pos, size, pivot=None):
    r = {"type": "RectTransform", "anchorMin": anchor_min, "anchorMax": anchor_max,
         "anchoredPosition": pos, "sizeDelta": size}
    if pivot:
        r["pivot"] = pivot
    return r


def centred(pos, size):
    return rect([0.5, 0.5], [0.5, 0.5], pos, size)


def fill():
    """Stretched over the whole parent."""
    return rect([0, 0], [1, 1], [0, 0], [0, 0])


def rt(anchor=(0.5, 0.5), pos=(0, 0), size=(100, 100), pivot=None, stretch=False):
    """rect with one anchor point, the position and size rounded to a tenth; stretch fills the parent."""
    if stretch:
        r = fill()
    else:
        r = rect(list(anchor), list(anchor), [round(pos[0], 1), round(pos[1], 1)],
                 [round(size[0], 1), round(size[1], 1)])
    if pivot:
        r["pivot"] = list(pivot)
    return r


def image(color="#ffffff", sprite=None, raycast=False, **extra):
    c = {"type": "UiImage", "color": color}
    if sprite:
        c["sprite"] = sprite
    if not raycast:
        c["raycastTarget"] = False
    c.update(extra)
    return c


def text(value, size, color="#ffffff", outline=6, outline_color=INK, **extra):
    """A centred single-line label; outline is the outline's width (0: none)."""
    c = {"type": "Text", "text": value, "font": FONT, "fontSize": size, "color": color,
         "alignment": "MiddleCenter", "raycastTarget": False, "wrap": False}
    if outline:
        c.update({"outline": True, "outlineColor": outline_color, "outlineWidth": outline})
    c.update(extra)
    return c


def label(value, size, color="#ffffff", outline=True, **extra):
    """text with an outline that grows with the size, as the shop and the reward screens draw labels."""
    return text(value, size, color, max(3, size // 14) if outline else 0, **extra)


def node(name, components, children=None, id=None, active=None):
    d = {"name": name}
    if id:
        d["id"] = id
    if active is not None:
        d["active"] = active
    d["components"] = components
    if children:
        d["children"] = children
    return d


def button(name, handler, face_color, shadow_color, pos, size, sprite="Sprites/UI/ButtonFace",
           anchor=(0.5, 0.5), label=None, label_size=56, children=(), node_id=None, extra_components=(), pulse=True):
    """A pressable face over its shadow, as the game's other buttons are drawn. With pulse the press
    plays the click and the scale pulse (BaseButton) before the handler runs."""
    face_id = (node_id or name) + "Face"
    face_children = list(children)
    if label:
        face_children.append({"name": "Label", "components": [centred([0, 4], [size[0] - 20, size[1] - 20]),
                                                              text(label, label_size)]})
    d = {"name": name,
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
        d["id"] = node_id
    return d


def close_button(handler, face_id):
    """The shop's round pink close button in the top right corner."""
    return node("BtnClose", [rt((1, 1), (-20, -20), (110, 110)),
                             {"type": "Button", "onClick": [handler], "targetGraphic": "#%s:UiImage" % face_id}], [
        node("Shadow", [rt(stretch=True) | {"anchoredPosition": [0, -12]}, image("#c7446f", "Sprites/UI/Disc")]),
        node("Face", [rt(stretch=True), image("#ff6fa0", "Sprites/UI/RoundFace")],
             [node("Icon", [rt(size=(55, 55)), image(sprite="Sprites/UI/Cross")])], id=face_id)])


def offer_button(id, pos, size, anchor=(0, 0)):
    """An UnlockRandomItem: the offered item's icon on a disc, with the advertisement badge."""
    b = size * 0.36
    return node("UnlockRandomItem", [rt(anchor, pos, (size, size)),
                                     {"type": "Button", "onClick": ["#%s:UnlockRandomItem.OnItemClick" % id],
                                      "targetGraphic": "#%sDisc:UiImage" % id},
                                     {"type": "UnlockRandomItem", "_icon": "#%sIcon:UiImage" % id}], [
        node("Disc", [rt(stretch=True), image("#fff4d6", "Sprites/UI/RoundFace", raycast=True)], id=id + "Disc"),
        node("Icon", [rt(size=(size * 0.74, size * 0.74)), image()], id=id + "Icon"),
        node("Badge", [rt((1, 0), (-b * 0.35, b * 0.35), (b, b)), image("#ff9f2e", "Sprites/UI/RoundFace")],
             [node("Icon", [rt(size=(b * 0.5, b * 0.5)), image(sprite="Sprites/UI/Play")])]),
        node("Label", [rt((0.5, 0), (0, -12), (size * 1.3, 50)), label("FREE", 38)]),
    ], id=id, active=False)


def coin(name, pos, size, id=None):
    """A coin as the counter draws it: the disc with its star."""
    return node(name, [rt(pos=pos, size=(size, size)), image(sprite="Sprites/UI/Coin")],
                [node("Star", [rt(size=(size * 0.5, size * 0.5)), image("#ffe79a", "Sprites/UI/Star")])], id=id)
