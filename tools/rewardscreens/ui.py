"""The shop tool's layout helpers, shared by the reward screens."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "shopart"))
from screens import ASSETS, close_button, dump_node, image, node, offer_button, rt, text, write  # noqa: E402,F401


def coin(name, pos, size, id=None):
    """A coin as the counter draws it: the disc with its star."""
    return node(name, [rt(pos=pos, size=(size, size)), image(sprite="Sprites/UI/Coin")],
                [node("Star", [rt(size=(size * 0.5, size * 0.5)), image("#ffe79a", "Sprites/UI/Star")])], id=id)
