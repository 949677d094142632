"""Runs every content generator of tools/ in the one order that works, and checks that they reproduce the
committed content. Run from the repository root (./dev.sh regen does, after building the C++ tools):

    python3 -m tools.content.regen [--build DIR]          regenerate this tree's content
    python3 -m tools.content.regen --check [--build DIR]  regenerate a scratch copy of the tree and name every
                                                          file that came out different (status 1 if any)

Pictures count as the same when their pixels are: a PNG written again with the same pixels keeps the bytes
committed before, so a regenerated tree differs from the commit only where the content changed.
"""
import argparse
import filecmp
import os
import shutil
import subprocess
import sys
import tempfile
import time

from tools.content import pixels

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

# What the generators read and write: the scratch copy holds these folders.
CONTENT = ["assets", "tools", os.path.join("app", "icons")]

# The generators in their order, each with why it stands where it does. {build} is the build folder with
# the C++ tools, {assets} the tree's assets folder; every step runs from the tree's root with
# $RAGFLING_ASSETS naming that folder, so the C++ tools read and write the same tree.
STEPS = [
    ("sounds", ["{build}/tools/gensounds/gensounds", "{assets}/Sounds"],
     "the synthesised sounds and music read nothing another generator writes"),
    ("shop drawings", ["python3", "-m", "tools.shopart.art"],
     "the vector drawings (tools/shopart/Art.json) come before the pictures drawn from them"),
    ("shop pictures", ["{build}/tools/shopart/shopart", "--art", "tools/shopart/Art.json"],
     "draws Art.json and the line styles into assets/Shop/"),
    ("shop catalogue", ["python3", "-m", "tools.shopart.screens"],
     "the catalogue, the loose hats and the head's skeleton with the catalogue's hats, which the fights copy"),
    ("fights", ["python3", "-m", "tools.fightgen.make_fights"],
     "the fighters copy the puzzle ragdoll and the head (Skeletons/StickHead) the catalogue wrote"),
    ("fight screens", ["python3", "-m", "tools.fightgen.make_screens"],
     "reads nothing another generator writes"),
    ("level lists", ["python3", "-m", "tools.screens.level_lists"],
     "reads nothing another generator writes"),
    ("popups", ["python3", "-m", "tools.screens.popups"],
     "reads nothing another generator writes"),
    ("level editor", ["python3", "-m", "tools.screens.editor"],
     "reads nothing another generator writes (the palette's buttons are copied at run time)"),
    ("rewards", ["python3", "-m", "tools.rewardscreens.screens"],
     "reads nothing another generator writes"),
    ("rooms", ["python3", "-m", "tools.roomgen.roomgen"],
     "reads nothing another generator writes (it dresses the room's stickman from the catalogue's own lists)"),
    ("level themes", ["python3", "tools/levelgen/themes.py"],
     "before the levels: a level takes its theme's backdrop only when the theme's prefab exists"),
    ("levels", ["python3", "tools/levelgen/levelgen.py", "write"],
     "the puzzle levels 31-170 from tools/levelgen/plan.json, with the themes' backdrops"),
    ("app icons", ["bash", "tools/appicon/make-icons.sh", "{build}"],
     "last: the game draws the icon scene from sprites the steps before wrote"),
]


def pictures(root):
    """The bytes of every PNG under the content folders, by path."""
    found = {}
    for folder in CONTENT:
        for parent, _, names in os.walk(os.path.join(root, folder)):
            for name in names:
                if name.endswith(".png"):
                    path = os.path.join(parent, name)
                    with open(path, "rb") as f:
                        found[path] = f.read()
    return found


def keep_unchanged_pictures(before):
    """Puts back the committed bytes of every picture whose pixels came out the same."""
    kept = 0
    for path, data in before.items():
        if not os.path.exists(path):
            continue
        with open(path, "rb") as f:
            if f.read() == data:
                continue
        with tempfile.NamedTemporaryFile(suffix=".png", delete=False) as old:
            old.write(data)
        try:
            if pixels.same(old.name, path):
                with open(path, "wb") as f:
                    f.write(data)
                kept += 1
        finally:
            os.unlink(old.name)
    return kept


def regenerate(root, build, quiet=False):
    """Runs every step over the tree at root; False after the first step that fails."""
    before = pictures(root)
    env = dict(os.environ, RAGFLING_ASSETS=os.path.join(root, "assets"))
    for name, command, _ in STEPS:
        # The Python steps run on this interpreter (the one CTest found).
        args = [sys.executable if part == "python3" else part.format(build=build, assets=env["RAGFLING_ASSETS"])
                for part in command]
        started = time.monotonic()
        run = subprocess.run(args, cwd=root, env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                             text=True)
        if run.returncode != 0:
            sys.stderr.write(run.stdout)
            sys.stderr.write("regen: %s failed (%s, status %d)\n" % (name, " ".join(command), run.returncode))
            return False
        if not quiet:
            print("regen: %-15s %5.1f s" % (name, time.monotonic() - started))
    kept = keep_unchanged_pictures(before)
    if kept and not quiet:
        print("regen: %d pictures drawn with the same pixels keep their committed bytes" % kept)
    return True


def differences(original, scratch):
    """Paths (relative to the tree) that differ between the two trees' content folders."""
    found = []
    for folder in CONTENT:
        names = set()
        for root in (original, scratch):
            base = os.path.join(root, folder)
            for parent, dirs, files in os.walk(base):
                dirs[:] = [d for d in dirs if d != "__pycache__"]
                names.update(os.path.relpath(os.path.join(parent, f), root) for f in files
                             if not f.endswith(".pyc"))
        for name in sorted(names):
            a, b = os.path.join(original, name), os.path.join(scratch, name)
            if not os.path.exists(a):
                found.append((name, "written by a generator but not committed"))
            elif not os.path.exists(b):
                found.append((name, "gone after regenerating"))
            elif filecmp.cmp(a, b, shallow=False):
                continue
            elif name.endswith(".png") and pixels.same(a, b):
                continue
            else:
                found.append((name, "differs"))
    return found


def check(build):
    scratch = tempfile.mkdtemp(prefix="ragfling-regen-")
    try:
        ignore = shutil.ignore_patterns("__pycache__", "*.pyc")
        for folder in CONTENT:
            shutil.copytree(os.path.join(ROOT, folder), os.path.join(scratch, folder), ignore=ignore)
        if not regenerate(scratch, build, quiet=True):
            return 1
        found = differences(ROOT, scratch)
        for name, why in found:
            print("regen: %s %s" % (name, why))
        if found:
            print("regen: %d files are not what the generators write: change the generator, run ./dev.sh regen "
                  "and commit what it wrote" % len(found))
            return 1
        print("regen: every generated file is as committed (%d steps)" % len(STEPS))
        return 0
    finally:
        shutil.rmtree(scratch, ignore_errors=True)


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", default=os.path.join(ROOT, "build"), help="the build folder with the C++ tools")
    parser.add_argument("--check", action="store_true", help="regenerate a scratch copy and compare")
    args = parser.parse_args(argv)
    build = os.path.abspath(args.build)
    if args.check:
        return check(build)
    return 0 if regenerate(ROOT, build) else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
