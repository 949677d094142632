#!/usr/bin/env python3
"""Writes the reward screens' templates: the daily reward calendar (Screens/DailyReward) with the looks of
its day cells (Sprites/UI/Day*), and the gacha (Screens/Gacha)."""
import json
import os

from daily import SPRITES, daily_screen
from gacha import gacha_screen
from ui import ASSETS, write

if __name__ == "__main__":
    write("Screens/DailyReward.json", daily_screen())
    write("Screens/Gacha.json", gacha_screen())
    for name, fill in SPRITES.items():
        with open(os.path.join(ASSETS, "Sprites", "UI", name + ".json"), "w") as out:
            out.write(json.dumps({"shape": "RoundedBox", "radius": 40, "fill": fill, "outline": "#22324a",
                                  "outlineWidth": 8}) + "\n")
