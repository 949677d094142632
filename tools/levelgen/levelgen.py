#!/usr/bin/env python3
"""levelgen: writes the puzzle levels 31-170 (assets/Level/lv<N>.json) from the level ideas.

    levelgen.py write [N...]      write the levels from the plan (tools/levelgen/plan.json)
    levelgen.py prove [N...]      write them, prove each with the level checker (--save), and give a level
                                  that no fling wins a fresh layout (the next seed) until every one is won
    levelgen.py order FILE        renumber 31-170 by the measured difficulty (FILE: the table printed by
                                  `levelcheck --difficulty --tuning`) so that the curve keeps its rules,
                                  moving levels only where the spread of ideas stays; the plan, the
                                  levels and their stored flings move together
    levelgen.py tune [MAIN [EASY]]
                                  measure every level; give the ones more than MAIN % of random flings win
                                  (15) a harder layout, or in the end a harder idea, keeping one in five up to
                                  EASY % (30) as breathers; then order them (the tuning figures it
                                  used in tuning.txt)
    levelgen.py keys              give each level won without its idea's key piece a fresh layout (and
                                  prove it) until every level needs its key piece
    levelgen.py spread            the same for the present order, only keeping one idea from recurring
                                  within four levels
    levelgen.py deal              deal the ideas anew: every idea in every band of 35 levels, none more
                                  than three times in 15 levels, the grab-the-trap ideas, chain reactions
                                  and decoys more often; then prove every level

The plan holds, per level, the idea, the hardness and the seed of its layout, so the same plan always
writes the same files. The backdrop and the ground's top follow the level number (a new theme every 30
levels). The whole of 31-170 is made again by `levelgen.py prove` (about two minutes).
"""
import json
import os
import random
import re
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import ideas  # noqa: E402
from pieces import EDGE, HALF_WIDTH, STAND, level  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(HERE))
LEVELS = os.path.join(ROOT, "assets", "Level")
PLAN = os.path.join(HERE, "plan.json")
CHECKER = os.path.join(ROOT, "build", "tools", "levelcheck", "levelcheck")
FIRST, LAST = 31, 170

# (first level, backdrop template, the top of its ground): a new theme every 30 levels.
THEMES = [(1, "Prefabs/Backdrop", "Sprites/Level/Grass"),
          (31, "Prefabs/Backdrops/Dusk", "Sprites/Level/Themes/DuskTop"),
          (61, "Prefabs/Backdrops/Forest", "Sprites/Level/Themes/ForestTop"),
          (91, "Prefabs/Backdrops/Snow", "Sprites/Level/Themes/SnowTop"),
          (121, "Prefabs/Backdrops/Desert", "Sprites/Level/Themes/DesertTop"),
          (151, "Prefabs/Backdrops/Night", "Sprites/Level/Themes/NightTop")]


def theme(n):
    chosen = THEMES[0]
    for t in THEMES:
        if n >= t[0] and os.path.exists(os.path.join(ROOT, "assets", t[1] + ".json")):
            chosen = t
    return chosen


def backdrop(n):
    return theme(n)[1]


def hardness(n):
    """0.1 at level 31 up to 1 at 170; every fifth level is a breather, but for the finale."""
    t = (n - FIRST) / (LAST - FIRST)
    d = 0.1 + 0.9 * t
    return round(d * 0.35, 3) if n % 5 == 0 and n != LAST else round(d, 3)


def fresh_plan():
    names = list(ideas.IDEAS)
    rng = random.Random(170)
    order = []
    while len(order) < LAST - FIRST + 1:
        batch = names[:]
        rng.shuffle(batch)
        if order and batch[0] == order[-1]:
            batch.append(batch.pop(0))
        order += batch
    return {str(n): {"idea": order[n - FIRST], "hardness": hardness(n), "seed": 0} for n in range(FIRST, LAST + 1)}


def load_plan():
    if os.path.exists(PLAN):
        with open(PLAN) as f:
            return json.load(f)
    return fresh_plan()


def save_plan(plan):
    with open(PLAN, "w") as f:
        json.dump(plan, f, indent=1, sort_keys=True)
        f.write("\n")


# The screen's buttons stand in the top corners and the level's title and tip between them, down to about
# y 3.6 in the middle and 3.1 at the sides (9:16; a taller screen only adds room).
SIDE, TOP, CORNER_X, CORNER_TOP = 2.8, 3.6, 1.9, 3.1


HAZARDS = ("Prefabs/Hazards/", "Prefabs/Traps/Saw", "Prefabs/Traps/SpikeBall", "Prefabs/Traps/Spikes",
           "Prefabs/Traps/SpinningBlade", "Prefabs/Traps/Fire", "Prefabs/Traps/Bomb", "Prefabs/Traps/FallingBomb",
           "Prefabs/Traps/LooseBomb")


def clear_of_hazards(kids):
    """The ragdoll starts well away from every hazard: a level must not win, or look won, by itself."""
    him = [n["transform"]["position"] for n in kids if n.get("template") == "Prefabs/Ragdoll"]
    if not him:
        return True
    x, y = him[0]
    for node in kids:
        path = node.get("template") or ""
        if path in ("Prefabs/Traps/SawShuttle", "Prefabs/Traps/GlidingBlade"):
            # It sweeps the whole width: he must stand above or below its line.
            if abs(node["transform"]["position"][1] - y) < 1.7:
                return False
            continue
        if not path.startswith(HAZARDS):
            continue
        hx, hy = node["transform"]["position"]
        sx = abs((node["transform"].get("scale") or [1])[0])
        reach = max(0.5, HALF_WIDTH.get(path, 0.5) * sx) + 0.9
        if abs(hx - x) < reach and abs(hy - y) < 2.0:
            return False
    return True


def fits(kids):
    """Every ledge, wall and hazard inside the 9:16 view and below the top bar, none at his side."""
    if not clear_of_hazards(kids):
        return False
    for node in kids:
        t = node.get("transform", {})
        x, y = t.get("position", [0, 0])
        sx, sy = (t.get("scale") or [1, 1])[:2]
        half = HALF_WIDTH.get(node.get("template"), 0) * abs(sx)
        top = y + (0.35 if node.get("template") else 0)
        if node.get("template") is None and node.get("name") not in ("Floor", "FloorR", "PitBed", "PoolBed"):
            for c in node.get("components", []):
                if c["type"] == "BoxCollider2D" and not c.get("isTrigger") and c["size"][1] < 20:
                    half = max(half, c["size"][0] / 2)
                    top = max(top, y + c["size"][1] / 2)
        if top > TOP or (abs(x) + half > CORNER_X and top > CORNER_TOP):
            return False
        if node.get("template") == "Prefabs/Ragdoll" and (abs(x) > 2.3 or y > 3.0):
            return False
        # A piece out of a screen wall runs past the edge on purpose.
        held_by_wall = abs(x) + half >= EDGE - 0.05
        if (abs(x) + half > SIDE + 0.02 and not held_by_wall) or y > TOP:
            return False
    return clear_of_him(kids)


def clear_of_him(kids):
    """No solid piece where he stands: he starts touching nothing but his floor."""
    him = [n["transform"]["position"] for n in kids if n.get("template") == "Prefabs/Ragdoll"]
    if not him:
        return True
    x, y = him[0]
    feet = y - STAND
    for node in kids:
        if node.get("template") or node.get("name") in ("Floor", "FloorR", "PitBed", "PoolBed"):
            continue
        bx, by = node.get("transform", {}).get("position", [0, 0])
        for c in node.get("components", []):
            if c["type"] != "BoxCollider2D" or c.get("isTrigger"):
                continue
            w, h = c["size"]
            ox, oy = c.get("offset", [0, 0])
            if abs(bx + ox - x) < w / 2 + 0.55 and by + oy + h / 2 > feet + 0.05 and by + oy - h / 2 < feet + 2.4:
                return False
    return True


def build(n, entry):
    """The level's objects from its plan entry; a layout that leaves the screen takes the next seed."""
    while True:
        rng = random.Random(entry.get("layout", n) * 7919 + entry["seed"] * 104729)
        kids, walls = ideas.make(entry["idea"], rng, entry["hardness"])
        if fits(kids) or entry["idea"] == "car_road":
            return kids, walls
        entry["seed"] += 1


def write_level(n, entry):
    kids, walls = build(n, entry)
    # The ground's top is the theme's: snow, sand, paving or grass.
    text = json.dumps(level(n, backdrop(n), kids, walls), indent=2).replace('"Sprites/Level/Grass"',
                                                                             '"%s"' % theme(n)[2])
    with open(os.path.join(LEVELS, "lv%d.json" % n), "w") as f:
        f.write(text + "\n")


# The ideas a player wins by grabbing the trap, not him: the crate, ball or bomb brought down on him, the
# spiked ball on its chain, a falling bomb carried under him or onto the glass, a crate carried into the fire.
GRAB_IDEAS = ("drop_on_him", "hanging_balls", "bomb_rain", "glass_floor", "burning_chain")


# Each idea's key piece, by the names the level may give it (the first present counts): the level checker
# takes it away and plays the stored fling again, which should then lose.
KEYS = {"portal": ["ShrinkPortal"], "rope_swing": ["Rope0"], "switch_spikes": ["SwitchPlate"],
        "car_road": ["CarLauncher"], "toilet": ["Toilet"], "mine_field": ["Mine"], "bomb_shelf": ["Bomb"],
        "bomb_rain": ["BombDropper"], "glass_floor": ["BombDropper"], "shark_pool": ["Splash"],
        "hanging_balls": ["BallA"], "drop_on_him": ["Crate", "SpikeBall", "Bomb"], "dog_yard": ["Dog"],
        "burning_chain": ["CrateA"], "tree_fire": ["Tree"], "grinder_gap": ["Grinder"], "decoys": [],
        "bow_wall": ["Bow"], "glide_timing": ["GlidingBlade"], "shuttle_timing": ["SawShuttle"],
        "spinning_blade": ["SpinningBlade"], "saw_arm": ["Saw"]}


def key_of(n, idea):
    """The name of the level's key piece as written, or None."""
    with open(os.path.join(LEVELS, "lv%d.json" % n)) as f:
        names = {c.get("name") or (c.get("template") or "").split("/")[-1] for c in json.load(f)["children"]}
    return next((k for k in KEYS.get(idea, []) if k in names), None)


def write_ideas(plan):
    """assets/Level/Ideas.json: each generated level's idea, whether it is won by grabbing the trap and its
    key piece; the checker holds the spread of ideas, the grabbing proofs and the key pieces to it."""
    rows = []
    for n in range(FIRST, LAST + 1):
        idea = plan[str(n)]["idea"]
        row = {"level": n, "idea": idea, "grab": idea in GRAB_IDEAS}
        key = key_of(n, idea)
        if key:
            row["key"] = key
        rows.append(row)
    with open(os.path.join(LEVELS, "Ideas.json"), "w") as f:
        f.write("{\n  \"levels\": [\n")
        f.write(",\n".join("    " + json.dumps(row, separators=(",", ":")) for row in rows))
        f.write("\n  ]\n}\n")


BAND = 35  # after level 30 every band of this many levels shows every idea
WINDOW, MOST = 15, 3  # no idea more than MOST times in any WINDOW consecutive levels
# What each band adds to one level of every idea: the grab-the-trap ideas, chain reactions and decoys.
# (The crate, ball or bomb dropped on him and the bomb carried onto the glass are the grabs the checker
# proves most often, so they make up most of the quarter of levels won by grabbing the trap.)
EXTRAS = ["drop_on_him", "drop_on_him", "drop_on_him", "drop_on_him", "glass_floor", "glass_floor", "glass_floor",
          "burning_chain", "decoys"]


def spread_ideas(plan):
    """Deals the ideas to 31-170 band by band: every idea in every band, no idea more than MOST times in any
    WINDOW levels, the same seeded order every time. A level whose idea changes gets a fresh layout."""
    rng = random.Random(35)
    names = sorted(ideas.IDEAS)
    chosen = []
    for band in range((LAST - FIRST + 1) // BAND):
        for attempt in range(200):
            deck = names + EXTRAS
            rng.shuffle(deck)
            picked, ok = [], True
            while deck:
                recent = (chosen + picked)[-(WINDOW - 1):]
                fit = [i for i in deck if recent.count(i) < MOST and (not picked or picked[-1] != i)]
                if not fit:
                    ok = False
                    break
                pick = fit[0]
                deck.remove(pick)
                picked.append(pick)
            if ok:
                break
        chosen += picked
    for n, idea in zip(range(FIRST, LAST + 1), chosen):
        entry = plan[str(n)]
        if entry["idea"] != idea:
            plan[str(n)] = {"idea": idea, "hardness": hardness(n), "seed": 0, "layout": n}
    return plan


def unwon(levels):
    """Runs the checker with --save over the levels, then its layout check; the numbers it did not win or
    whose layout has a fault (a new layout mends both)."""
    args = [CHECKER, "--save"] + [str(n) for n in levels]
    out = subprocess.run(args, capture_output=True, text=True).stdout
    lost = {int(m) for m in re.findall(r"^not won: level (\d+)", out, re.M)}
    layout = subprocess.run([CHECKER, "--layout"] + [str(n) for n in levels], capture_output=True, text=True).stdout
    lost |= {int(m) for m in re.findall(r"^layout of level (\d+):", layout, re.M)}
    # Won at every corner of the spring settings too (the proofs there are stored as well).
    won = [n for n in levels if n not in lost]
    corners = subprocess.run([CHECKER, "--corners", "--save"] + [str(n) for n in won], capture_output=True,
                             text=True).stdout if won else ""
    lost |= {int(m) for m in re.findall(r"^not won: level (\d+)", corners, re.M)}
    return sorted(lost), out + layout + corners


def prove(levels, plan, rounds=40):
    pending = levels
    for attempt in range(rounds):
        for n in pending:
            write_level(n, plan[str(n)])
        lost, _ = unwon(pending)
        print("round %d: %d of %d won" % (attempt, len(pending) - len(lost), len(pending)), flush=True)
        if not lost:
            return True
        for n in lost:
            plan[str(n)]["seed"] += 1
        save_plan(plan)
        pending = lost
    print("never won:", pending)
    return False


def bypassed():
    """The generated levels whose stored fling still wins with the idea's key piece taken away."""
    out = subprocess.run([CHECKER, "--ideas"], capture_output=True, text=True).stdout
    return sorted({int(m) for m in re.findall(r"^ideas: level (\d+) .* is won without", out, re.M)})


def need_keys(plan, rounds=8):
    """Gives every level that is won without its key piece a fresh layout (and proves it, where --save
    looks for a winner that needs the piece) until each one needs its idea."""
    for attempt in range(rounds):
        lost = bypassed()
        print("keys round %d: %d levels won without their key piece" % (attempt, len(lost)), flush=True)
        if not lost:
            return True
        for n in lost:
            plan[str(n)]["seed"] += 1
        save_plan(plan)
        if not prove(lost, plan):
            return False
    print("still won without their key piece:", bypassed())
    return False


def read_shares(path):
    shares = {}
    with open(path) as f:
        for line in f:
            m = re.match(r"^(\d+)\s+([\d.]+) %", line)
            if m:
                shares[int(m.group(1))] = float(m.group(2))
    return shares


def traps_of(n):
    """The trap and hazard templates level n puts to use, with those its templates bring along."""
    found = set()

    def walk(value, seen):
        if isinstance(value, dict):
            for v in value.values():
                walk(v, seen)
        elif isinstance(value, list):
            for v in value:
                walk(v, seen)
        elif isinstance(value, str) and value.startswith("Prefabs/") and value not in seen:
            seen.add(value)
            if value.startswith(("Prefabs/Traps/", "Prefabs/Hazards/")):
                found.add(value)
            path = os.path.join(ROOT, "assets", value + ".json")
            if os.path.exists(path):
                with open(path) as f:
                    walk(json.load(f), seen)

    with open(os.path.join(LEVELS, "lv%d.json" % n)) as f:
        walk(json.load(f), set())
    return found


def order(plan, shares, breather_cap=4.0, margin=1.5, steps=60000):
    """Numbers 31-170 so that the curve keeps the difficulty rules by the tuning figures, with room to
    spare for the held-out flings: every 20-level band's nine-level average `margin` points below the band
    before, the breathers after 100 won by at most `breather_cap` %, the finale no easier than the nine
    before it. Levels move only within their band of BAND levels, or across bands in exchange for a level
    of the same idea, never so that an idea comes more than MOST times in WINDOW levels nor so that a
    band loses a trap it showed: the spread the deal made stays. A seeded search over such swaps, so the
    same figures always give the same order."""
    count = LAST - FIRST + 1
    idea = lambda n: plan[str(n)]["idea"]
    sequence = list(range(FIRST, LAST + 1))
    rng = random.Random(170)

    traps = {n: traps_of(n) for n in sequence}
    shown = [set().union(*(traps[n] for n in sequence[b:b + BAND])) for b in range(0, count, BAND)]

    def crowded(seq):
        for b in range(0, count, BAND):
            if not shown[b // BAND] <= set().union(*(traps[n] for n in seq[b:b + BAND])):
                return True
        for i in range(count - WINDOW + 1):
            seen = {}
            for n in seq[i:i + WINDOW]:
                seen[idea(n)] = seen.get(idea(n), 0) + 1
                if seen[idea(n)] > MOST:
                    return True
        return False

    def cost(seq):
        s = [shares[n] for n in seq]
        smooth = [sum(s[max(0, i - 4):i + 5]) / len(s[max(0, i - 4):i + 5]) for i in range(count)]
        bands = [sum(smooth[i:i + 20]) / 20 for i in range(0, count - 19, 20)]
        total = sum(max(0.0, later - before + margin) for before, later in zip(bands, bands[1:])) * 4
        for i in range(count):
            n = FIRST + i
            if n > 100 and n % 5 == 0 and n != LAST:
                total += max(0.0, s[i] - breather_cap)
        total += max(0.0, s[-1] - sum(s[-10:-1]) / 9)
        return total

    best = cost(sequence)
    for _ in range(steps):
        if best == 0:
            break
        i, j = rng.randrange(count), rng.randrange(count)
        a, b = sequence[i], sequence[j]
        if i == j or (i // BAND != j // BAND and idea(a) != idea(b)):
            continue
        sequence[i], sequence[j] = b, a
        c = cost(sequence)
        if c <= best and not crowded(sequence):
            best = c
        else:
            sequence[i], sequence[j] = a, b
    print("order: %.2f left of the rules' margins" % best, flush=True)
    return {old: FIRST + i for i, old in enumerate(sequence)}


def spread(plan, sequence, apart=4):
    """No idea again within `apart` levels, where a nearby later level (not a breather) can step in."""
    idea = lambda n: plan[str(n)]["idea"]
    sequence = list(sequence)
    for i in range(1, len(sequence)):
        recent = {idea(n) for n in sequence[max(0, i - apart):i]}
        if idea(sequence[i]) not in recent or (i + 1) % 5 == 0:
            continue
        for j in range(i + 1, min(len(sequence), i + 12)):
            if (j + 1) % 5 and idea(sequence[j]) not in recent:
                sequence[i], sequence[j] = sequence[j], sequence[i]
                break
    return sequence


def renumber(plan, moves):
    for name in ("WinningFlings.json", "SettingFlings.json"):
        renumber_flings(os.path.join(LEVELS, name), moves)
    new_plan = {}
    for old, new in moves.items():
        entry = dict(plan[str(old)])
        entry.setdefault("layout", old)
        new_plan[str(new)] = entry
    for n in range(FIRST, LAST + 1):
        write_level(n, new_plan[str(n)])
    save_plan(new_plan)
    write_ideas(new_plan)


def renumber_flings(flings_path, moves):
    """The stored proofs follow their levels to the new numbers."""
    if not os.path.exists(flings_path):
        return
    with open(flings_path) as f:
        book = json.load(f)
    for fling in book["flings"]:
        fling["level"] = moves.get(fling["level"], fling["level"])
    book["flings"].sort(key=lambda f: (f["level"], f.get("stiffness", 2), f.get("elasticity", 1)))
    with open(flings_path, "w") as f:
        f.write("{\n  \"flings\": [\n")
        f.write(",\n".join("    " + json.dumps({"level": x["level"], **{k: x[k] for k in sorted(x) if k != "level"}}, separators=(",", ":")) for x in book["flings"]))
        f.write("\n  ]\n}\n")


def measure(levels):
    """The checker's difficulty figure (share of its random flings that win, in %) of each level."""
    # The tuning flings: the plot and its rules use a held-out set the tuning never sees.
    args = [CHECKER, "--difficulty", os.path.join(ROOT, "out", "tune.png"), "--tuning"] + [str(n) for n in levels]
    out = subprocess.run(args, capture_output=True, text=True).stdout
    shares = {}
    for line in out.splitlines():
        m = re.match(r"^(\d+)\s+([\d.]+) %", line)
        if m:
            shares[int(m.group(1))] = float(m.group(2))
    return shares


def tune(plan, main_cap, breather_cap, rounds=5):
    """Makes the levels no random fling finds easily harder (harder layout, then a harder idea) until at
    most one in five is easier than `main_cap` %, none easier than `breather_cap` %; then orders them."""
    levels = list(range(FIRST, LAST + 1))
    shares = measure(levels)
    breathers = (LAST - FIRST + 1) // 5
    for attempt in range(rounds):
        over = sorted((n for n in levels if shares[n] > main_cap), key=lambda n: shares[n])
        keep = [n for n in over if shares[n] <= breather_cap][:breathers]
        redo = [n for n in over if n not in keep]
        print("tune round %d: %d levels too easy" % (attempt, len(redo)), flush=True)
        if not redo:
            break
        by_idea = {}
        for n in levels:
            by_idea.setdefault(plan[str(n)]["idea"], []).append(shares[n])
        hardest = sorted(by_idea, key=lambda i: sorted(by_idea[i])[len(by_idea[i]) // 2])[:6]
        counts = {i: len(v) for i, v in by_idea.items()}
        for k, n in enumerate(redo):
            entry = plan[str(n)]
            # An idea down to its last three levels keeps them (each trap is shown in three levels).
            if entry["hardness"] >= 1.0 and counts[entry["idea"]] > 3:
                counts[entry["idea"]] -= 1
                entry["idea"] = hardest[(n + k) % len(hardest)]
            entry["hardness"] = round(min(1.0, entry["hardness"] + 0.35), 3)
            entry["seed"] += 1
        save_plan(plan)
        prove(redo, plan)
        shares.update(measure(redo))
    reorder(plan, shares)


def reorder(plan, shares):
    moves = order(plan, shares)
    renumber(plan, moves)
    # The figures under the new numbers, as the next `order` reads them.
    # (difficulty.txt holds the held-out figures that levelcheck --difficulty --table writes.)
    with open(os.path.join(HERE, "tuning.txt"), "w") as f:
        for old, new in sorted(moves.items(), key=lambda m: m[1]):
            f.write("%d %.1f %%\n" % (new, shares[old]))


def main(argv):
    cmd = argv[1] if len(argv) > 1 else "write"
    plan = load_plan()
    levels = [int(a) for a in argv[2:] if a.isdigit()] if cmd in ("write", "prove") else []
    levels = levels or list(range(FIRST, LAST + 1))
    if cmd == "write":
        for n in levels:
            write_level(n, plan[str(n)])
        save_plan(plan)
        write_ideas(plan)
    elif cmd == "prove":
        save_plan(plan)
        write_ideas(plan)
        return 0 if prove(levels, plan) else 1
    elif cmd == "deal":
        spread_ideas(plan)
        save_plan(plan)
        write_ideas(plan)
        return 0 if prove(list(range(FIRST, LAST + 1)), plan) else 1
    elif cmd == "keys":
        return 0 if need_keys(plan) else 1
    elif cmd == "tune":
        tune(plan, float(argv[2]) if len(argv) > 2 else 15, float(argv[3]) if len(argv) > 3 else 30)
    elif cmd == "spread":
        renumber(plan, {old: FIRST + i for i, old in enumerate(spread(plan, range(FIRST, LAST + 1)))})
    elif cmd == "order" and len(argv) == 3:
        reorder(plan, read_shares(argv[2]))
    else:
        print(__doc__)
        return 2
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
