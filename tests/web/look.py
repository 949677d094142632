#!/usr/bin/env python3
"""Screenshots of the browser build for looking at: the home screen, level 1 mid-fling, the win screen, the
shop and a fight, at a phone's 390 x 844 and a desktop's 1280 x 800, reached with the browser's own input.

usage: look.py PAGE_FOLDER FLING_SCRIPT_TOOL ASSETS OUT_FOLDER
"""
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import browser as chromium  # noqa: E402
import play_level1 as play  # noqa: E402

# Buttons as fractions of the game screen from its top-left (where the screens put them).
HOME_SHOP = (0.80, 0.822)
HOME_FIGHT = (0.397, 0.822)
MODES_BONUS = (0.5, 0.382)


def shots(page_dir, events, out, width, height):
    server = chromium.Server(page_dir)
    mobile = width < height
    browser = chromium.Browser(width, height, mobile=mobile)
    name = f"{width}x{height}"

    def shot(what):
        browser.screenshot(os.path.join(out, f"{what}-{name}.png"))

    def reload_home():
        browser.evaluate("window.beforeTheReload = true")
        browser.reload()
        browser.wait_for("!window.beforeTheReload && window.ragfling && window.ragfling.firstFrameMs > 0", 60)
        time.sleep(8)  # a returning player sees the loading screen, then the home screen

    try:
        browser.open(server.url)
        browser.wait_for("window.ragfling && window.ragfling.firstFrameMs > 0", 60)
        seen = time.time()
        page = play.Page(browser.canvas_rect())
        moves = [e for e in events if e[1] == "move"]
        cut = [e for e in events if e[1] != "up" and e[0] <= moves[int(len(moves) * 0.8)][0]]
        play.play(browser, page, cut, mobile, lead=-0.5 - (time.time() - seen))
        shot("level1-fling")
        play.play(browser, page, [e for e in events if e not in cut], mobile, lead=-0.5 - (time.time() - seen))
        browser.wait_for_line("Win!", 20)
        time.sleep(8)
        shot("win")
        reload_home()
        shot("home")
        play.tap(browser, page, *HOME_SHOP, mobile)
        time.sleep(2)
        shot("shop")
        reload_home()
        play.tap(browser, page, *HOME_FIGHT, mobile)
        time.sleep(2)
        play.tap(browser, page, *MODES_BONUS, mobile)
        time.sleep(5)
        shot("fight")
    finally:
        browser.close()
        server.close()


def main():
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    os.makedirs(sys.argv[4], exist_ok=True)
    events = play.fling_events(sys.argv[2], sys.argv[3])
    for width, height in ((390, 844), (1280, 800)):
        shots(sys.argv[1], events, sys.argv[4], width, height)


if __name__ == "__main__":
    main()
