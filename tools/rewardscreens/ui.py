"""The shop tool's layout helpers, shared by the reward screens."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "shopart"))
from screens import ASSETS, close_button, dump_node, image, node, offer_button, rt, text, write  # noqa: E402,F401
