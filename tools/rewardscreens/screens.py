#!/usr/bin/env python3
"""Writes the reward screens' templates: the daily reward calendar (Screens/DailyReward) with the looks of
its day cells (Sprites/UI/Day*), and the gacha (Screens/Gacha)."""
import json
import os

from tools.content.jsonfiles import ASSETS, write_template
from tools.rewardscreens.daily import SPRITES, daily_screen
from tools.rewardscreens.gacha import gacha_screen

if __name__ == "__main__":
    write_template("Screens/DailyReward.json", daily_screen())
    write_template("Screens/Gacha.json", gacha_screen())
    for name, fill in SPRITES.items():
        with open(os.path.join(ASSETS, "Sprites", "UI", name + ".json"), "w") as out:
            out.write(json.dumps({"shape": "RoundedBox", "radius": 40, "fill": fill, "outline": "#22324a",
                                  "outlineWidth": 8}) + "\n")
