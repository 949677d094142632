#!/usr/bin/env python3
"""A damaged save in the browser's storage: the page starts fresh, saying so in one console line, and the
damaged files are kept aside. (The damage is written into the page's file system and copied to IndexedDB,
as a broken write would leave it.)

Exit status 77 (skipped) when there is no built page, no Chromium or no python3-websocket.
"""
import argparse
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from play_level1 import fail, skip  # noqa: E402

FOLDER = "/saves/ragfling"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--page", required=True)
    args = parser.parse_args()
    if not os.path.exists(os.path.join(args.page, "index.html")):
        skip(f"no browser build in {args.page} (./dev.sh web makes it)")
    try:
        import browser as chromium
    except ImportError:
        skip("python3-websocket is not installed")
    if not chromium.find_chromium():
        skip("no Chromium (install chromium, or set RAGFLING_CHROMIUM)")
    server = chromium.Server(args.page)
    browser = chromium.Browser(390, 844)
    try:
        browser.open(server.url)
        if not browser.wait_for("window.ragfling && window.ragfling.firstFrameMs > 0", 60):
            fail("the page drew no frame", browser)
        if not browser.wait_for(f"FS.analyzePath('{FOLDER}/prefs.json').exists && !Module.ragflingSaving()", 20):
            fail("the first start saved nothing", browser)
        browser.evaluate(f"FS.writeFile('{FOLDER}/prefs.json', '{{\"CurrentLevelKey\": {{\"int\": 2'); "
                         f"FS.writeFile('{FOLDER}/prefs.json.bak', 'not a save'); Module.ragflingPersistSaves()")
        if not browser.wait_for("!Module.ragflingSaving()", 10):
            fail("the damage never reached the browser's storage", browser)
        browser.clear_console()
        browser.evaluate("window.beforeTheReload = true")
        browser.reload()
        if not browser.wait_for("!window.beforeTheReload && window.ragfling && window.ragfling.firstFrameMs > 0",
                                60):
            fail("the page with a damaged save drew no frame", browser)
        time.sleep(1)
        said = [line for line in browser.lines() if "starting fresh" in line]
        if len(said) != 1:
            fail(f"{len(said)} console lines say the save starts fresh, not one", browser)
        files = browser.evaluate(f"FS.readdir('{FOLDER}')")
        if "prefs.json.corrupt-1" not in files:
            fail(f"the damaged save was not kept aside: {files}", browser)
        print("ok: " + said[0][:160])
    finally:
        browser.close()
        server.close()


if __name__ == "__main__":
    sys.exit(main())
