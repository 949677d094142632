#!/usr/bin/env python3
"""Writes assets/Scenes/AppIcon.json: the stickman flung on the spring line over a row of spikes, the picture
the program's icons are rendered from (tools/appicon/make-icons.sh)."""
import json
import math
import os

def part(name, sprite, x, y, rotation, order):
    return {"name": name, "transform": {"position": [round(x, 3), round(y, 3)], "rotation": rotation},
            "components": [{"type": "SpriteRenderer", "sprite": sprite, "sortingOrder": order}]}

def along(origin, rotation, distance):
    # A sprite's up axis after a rotation of `rotation` degrees about z.
    r = math.radians(rotation)
    return (origin[0] - math.sin(r) * distance, origin[1] + math.cos(r) * distance)

def limb(name, upper, lower, start, r1, r2, len1, len2, order):
    c1 = along(start, r1, len1 / 2)
    joint = along(start, r1, len1)
    c2 = along(joint, r2, len2 / 2)
    end = along(joint, r2, len2)
    return [part(name + "Upper", upper, *c1, r1, order), part(name + "Lower", lower, *c2, r2, order)], end

torso = (0.1, 0.05)
tilt = -25
objects = [
    {"name": "Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
     "components": [{"type": "Camera", "orthographicSize": 1.6, "backgroundColor": "#7cc3ef"}]},
    {"name": "Sun", "transform": {"position": [-1.05, 1.05], "scale": [0.75, 0.75, 1]},
     "components": [{"type": "SpriteRenderer", "sprite": "Sprites/Level/Sun", "sortingOrder": -5}]},
    part("Torso", "Sprites/Ragdoll/Torso", *torso, tilt, 3),
    part("Head", "Sprites/Ragdoll/Head", *along(torso, tilt, 0.66), tilt, 5),
]
shoulder = along(torso, tilt, 0.3)
hip = along(torso, tilt, -0.36)
arm, hand = limb("ArmR", "Sprites/Ragdoll/UpperArm", "Sprites/Ragdoll/LowerArm", shoulder, -40, -30, 0.5, 0.48, 6)
objects += arm
objects += limb("ArmL", "Sprites/Ragdoll/UpperArm", "Sprites/Ragdoll/LowerArm", shoulder, 140, 110, 0.5, 0.48, 2)[0]
objects += limb("LegR", "Sprites/Ragdoll/UpperLeg", "Sprites/Ragdoll/LowerLeg", hip, 200, 220, 0.56, 0.56, 4)[0]
objects += limb("LegL", "Sprites/Ragdoll/UpperLeg", "Sprites/Ragdoll/LowerLeg", hip, 135, 170, 0.56, 0.56, 1)[0]
finger = (1.42, 1.42)
objects.append({"name": "SpringLine", "components": [{
    "type": "LineRenderer", "positions": [[round(hand[0], 3), round(hand[1], 3), 0], [finger[0], finger[1], 0]],
    "width": 0.09, "color": "#ff5a36", "sortingOrder": 8}]})
objects.append({"name": "Spikes", "transform": {"position": [0, -1.3], "scale": [1.75, 1.3, 1]},
                "components": [{"type": "SpriteRenderer", "sprite": "Sprites/Hazards/Spikes", "sortingOrder": 0}]})
objects.append({"name": "SpikesBase", "transform": {"position": [0, -1.56], "scale": [1.7, 1.6, 1]},
                "components": [{"type": "SpriteRenderer", "sprite": "Sprites/Hazards/SpikesBase", "sortingOrder": 1}]})

root = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "Scenes", "AppIcon.json")
with open(root, "w") as f:
    json.dump({"objects": objects}, f, indent=1)
    f.write("\n")
