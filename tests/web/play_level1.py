#!/usr/bin/env python3
"""The browser build played for real: a headless Chromium loads build-web/ from the local server and, with
the browser's own mouse (or touch) input, flings level 1's stickman with the level checker's stored fling.
It then waits for the game's "Win!", checks the screenshot is the win screen, goes on with NEXT, reloads
the page and checks that level 2 and the coins were kept in the browser's storage.

Exit status 77 (skipped) when there is no built page, no Chromium or no python3-websocket.
"""
import argparse
import json
import os
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
SKIP = 77
SCREEN_W, SCREEN_H = 1080, 1920
SAVES = "/saves/ragfling/prefs.json"


def skip(reason):
    print("skipped: " + reason)
    sys.exit(SKIP)


def fail(reason, browser=None):
    print("FAILED: " + reason)
    if browser:
        print("the page's console, last lines:\n  " + "\n  ".join(browser.lines()[-25:]))
    sys.exit(1)


FLING_TRIES = 3
# The level's replay button, as fractions of the game screen from its top-left.
REPLAY_BUTTON = (0.911, 0.053)


def fling_events(tool, assets):
    """The (time, kind, x, y) pointer events of the headless demo's level 1 fling, in screen pixels."""
    with tempfile.TemporaryDirectory() as scratch:
        text = subprocess.run([tool, assets, str(SCREEN_W), str(SCREEN_H)], cwd=scratch, check=True,
                              capture_output=True, text=True).stdout
    events = []
    for line in text.splitlines():
        words = line.split()
        if len(words) >= 3 and words[0] == "at" and words[2] in ("down", "move", "up"):
            x, y = (float(words[3]), float(words[4])) if len(words) >= 5 else (None, None)
            events.append((float(words[1]), words[2], x, y))
    if not events:
        fail("the fling script has no pointer events:\n" + text)
    return events


class Page:
    """Screen pixels of the game (origin bottom-left) to the page's CSS pixels, as the engine letterboxes."""

    def __init__(self, rect):
        left, top, width, height = rect
        self.scale = min(width / SCREEN_W, height / SCREEN_H)
        self.left = left + (width - SCREEN_W * self.scale) / 2
        self.top = top + (height - SCREEN_H * self.scale) / 2

    def point(self, x, y):
        return self.left + x * self.scale, self.top + (SCREEN_H - y) * self.scale

    def box(self, x0, y0, x1, y1):
        """Fractions of the game screen from the top-left, as screenshot pixel bounds."""
        return (int(self.left + x0 * SCREEN_W * self.scale), int(self.top + y0 * SCREEN_H * self.scale),
                int(self.left + x1 * SCREEN_W * self.scale), int(self.top + y1 * SCREEN_H * self.scale))


def share(rows, box, test):
    x0, y0, x1, y1 = box
    picked = [rows[y][x] for y in range(y0, y1) for x in range(x0, x1)]
    return sum(1 for p in picked if test(*p)) / max(1, len(picked))


def looks_like_win_screen(path, page):
    """The win screen: the dark backdrop above the picture and the yellow title over it."""
    import png
    rows = png.read(path)
    dark = share(rows, page.box(0.05, 0.005, 0.6, 0.03), lambda r, g, b: r < 70 and g < 80 and b < 110)
    title = share(rows, page.box(0.2, 0.07, 0.8, 0.12), lambda r, g, b: r > 200 and g > 160 and b < 130)
    return dark > 0.9 and title > 0.1, f"dark backdrop {dark:.2f}, yellow title {title:.2f}"


def play(browser, page, events, touch, lead):
    """Replays the events at their times after `lead` (seconds of the page's run already gone)."""
    start = time.time() - lead
    second_finger = page.point(SCREEN_W * 0.15, SCREEN_H * 0.75)
    fingers = {}
    for at, kind, x, y in events:
        delay = start + at - time.time()
        if delay > 0:
            time.sleep(delay)
        if touch:
            if kind == "up":
                browser.touch("touchEnd", [])
                fingers.clear()
                continue
            fingers[0] = page.point(x, y)
            if kind == "down":
                browser.touch("touchStart", [(0, fingers[0])])
            else:
                # A second finger lands mid-drag and stays: the game must go on following the first.
                if 1 not in fingers and len(fingers) == 1 and at > events[0][0] + 0.1:
                    fingers[1] = second_finger
                browser.touch("touchMove", sorted(fingers.items()))
        else:
            px, py = page.point(x, y) if x is not None else last
            last = (px, py)
            if kind == "down":
                browser.mouse("mouseMoved", px, py, pressed=False)  # a mouse comes to the point first
            kind_name = {"down": "mousePressed", "move": "mouseMoved", "up": "mouseReleased"}[kind]
            browser.mouse(kind_name, px, py, pressed=kind != "up")


def saved(browser):
    text = browser.evaluate(f"(() => {{ try {{ return FS.readFile('{SAVES}', {{encoding: 'utf8'}}); }}"
                            " catch (e) { return null; } })()")
    return json.loads(text) if text else {}


def tap(browser, page, fx, fy, touch):
    x, y = page.point(SCREEN_W * fx, SCREEN_H * (1 - fy))
    if touch:
        browser.touch("touchStart", [(0, (x, y))])
        time.sleep(0.08)
        browser.touch("touchEnd", [])
    else:
        browser.mouse("mouseMoved", x, y, False)
        time.sleep(0.05)
        browser.mouse("mousePressed", x, y, True)
        time.sleep(0.08)
        browser.mouse("mouseReleased", x, y, False)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--page", required=True)
    parser.add_argument("--input", choices=["mouse", "touch"], default="mouse")
    parser.add_argument("--fling-script", required=True)
    parser.add_argument("--assets", required=True)
    parser.add_argument("--out", required=True)
    args = parser.parse_args()
    if not os.path.exists(os.path.join(args.page, "index.html")):
        skip(f"no browser build in {args.page} (./dev.sh web makes it)")
    try:
        import browser as chromium
    except ImportError:
        skip("python3-websocket is not installed")
    if not chromium.find_chromium():
        skip("no Chromium (install chromium, or set RAGFLING_CHROMIUM)")
    os.makedirs(args.out, exist_ok=True)
    touch = args.input == "touch"
    events = fling_events(args.fling_script, args.assets)

    server = chromium.Server(args.page)
    browser = chromium.Browser(390, 844, mobile=touch)
    try:
        browser.open(server.url)
        if not browser.wait_for("window.ragfling && window.ragfling.firstFrameMs > 0", 60):
            fail("the page drew no frame", browser)
        seen = time.time()
        page = Page(browser.canvas_rect())
        # The page's run began about when its first frame was seen; a little more settling never hurts.
        play(browser, page, events, touch, lead=-0.5 - (time.time() - seen))
        # The fling is played in real time, and the browser samples the finger once a frame: a slow frame
        # can take the finger's path differently (one try in four on this machine). As a player would, a
        # fling that did not win is tried again after the level's replay button, up to three times.
        for attempt in range(2, FLING_TRIES + 1):
            if browser.wait_for_line("Win!", 10):
                break
            browser.screenshot(os.path.join(args.out, f"no-win-{args.input}-{attempt - 1}.png"))
            print(f"fling {attempt - 1} did not win level 1: replaying the level")
            tap(browser, page, *REPLAY_BUTTON, touch)
            play(browser, page, events, touch, lead=-1.5)
        if not browser.wait_for_line("Win!", 20):
            browser.screenshot(os.path.join(args.out, f"no-win-{args.input}.png"))
            fail(f"{FLING_TRIES} flings did not win level 1", browser)
        # The win screen has faded in a few seconds after the break.
        time.sleep(8)
        shot = os.path.join(args.out, f"win-{args.input}.png")
        browser.screenshot(shot)
        ok, how = looks_like_win_screen(shot, page)
        if not ok:
            fail(f"{shot} is not the win screen ({how})", browser)
        # NEXT, under the win picture, as a player goes on.
        tap(browser, page, 0.5, 0.716, touch)
        time.sleep(2)
        browser.screenshot(os.path.join(args.out, f"next-{args.input}.png"))
        before = saved(browser)
        if before.get("CurrentLevelKey", {}).get("int") != 2:
            fail(f"after the win the save says level {before.get('CurrentLevelKey')}", browser)
        if not browser.wait_for("!Module.ragflingSaving()", 10):
            fail("the save never reached the browser's storage", browser)
        browser.clear_console()
        browser.evaluate("window.beforeTheReload = true")
        browser.reload()
        if not browser.wait_for("!window.beforeTheReload && window.ragfling && window.ragfling.firstFrameMs > 0",
                                60):
            fail("the reloaded page drew no frame", browser)
        after = saved(browser)
        if not before.get("NumberOfCoinKey", {}).get("int"):
            fail(f"NEXT after the win gave no coins (the save holds {before.get('NumberOfCoinKey')})", browser)
        for key in ("CurrentLevelKey", "LastLevelKey", "NumberOfCoinKey"):
            if after.get(key) != before.get(key):
                fail(f"{key} was {before.get(key)} before the reload and {after.get(key)} after it", browser)
        print(f"ok: won level 1 with the {args.input}; level {after['CurrentLevelKey']['int']} and "
              f"{after.get('NumberOfCoinKey', {}).get('int', 0)} coins kept over a reload")
    finally:
        browser.close()
        server.close()


if __name__ == "__main__":
    main()
