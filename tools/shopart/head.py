"""The puzzle stickman's head skeleton (Skeletons/StickHead): the eyes and the mouth with their blink and
hurt faces, and the "hat-shop" slot that wears the shop's hats. The catalogue (screens.py) writes it with
the hats it sells, so the head holds exactly the hats of the shop."""

INK = "#1e232d"
BLINK = [{"time": 2.8, "value": [1, 1]}, {"time": 2.88, "value": [1, 0.1]}, {"time": 2.96, "value": [1, 1]}]


def _eye():
    return {"eye": {"shape": "Capsule", "size": [0.055, 0.085], "fill": INK},
            "cross": {"shape": "Polygon", "closed": False,
                      "points": [[-0.04, 0.04], [0.04, -0.04], [0, 0], [-0.04, -0.04], [0.04, 0.04]],
                      "outline": INK, "outlineWidth": 0.025}}


def _faces(eye, mouth):
    return {"eyeL": {"attachment": [{"time": 0, "name": eye}]}, "eyeR": {"attachment": [{"time": 0, "name": eye}]},
            "mouth": {"attachment": [{"time": 0, "name": mouth}]}}


def skeleton(hats):
    """The head wearing `hats`: the "hat-shop" slot's attachments by name."""
    smile = [[-0.08, 0], [-0.06, -0.013], [-0.04, -0.025], [-0.02, -0.032], [0, -0.035], [0.02, -0.032],
             [0.04, -0.025], [0.06, -0.013], [0.08, 0]]
    return {
        "bones": [
            {"name": "root"},
            {"name": "head", "parent": "root"},
            {"name": "eyeL", "parent": "head", "position": [-0.085, 0.045]},
            {"name": "eyeR", "parent": "head", "position": [0.085, 0.045]},
            {"name": "mouth", "parent": "head", "position": [0, -0.085]},
            {"name": "hat", "parent": "head", "position": [0, 0.27]},
        ],
        "slots": [
            {"name": "eyeL", "bone": "eyeL", "attachment": "eye"},
            {"name": "eyeR", "bone": "eyeR", "attachment": "eye"},
            {"name": "mouth", "bone": "mouth", "attachment": "smile"},
            {"name": "hat-shop", "bone": "hat"},
        ],
        "skins": {"default": {"attachments": {
            "eyeL": _eye(),
            "eyeR": _eye(),
            "mouth": {"smile": {"shape": "Polygon", "closed": False, "points": smile, "outline": INK,
                                "outlineWidth": 0.03},
                      "ouch": {"shape": "Circle", "size": [0.07, 0.09], "fill": INK}},
            "hat-shop": hats,
        }}},
        "animations": {
            "idle": {"duration": 3.2, "bones": {"eyeL": {"scale": BLINK}, "eyeR": {"scale": BLINK}},
                     "slots": _faces("eye", "smile")},
            "hurt": {"duration": 1, "slots": _faces("cross", "ouch")},
        },
    }
