#!/usr/bin/env python3
"""The browser build's figures in headless Chromium: time from the start of the page's load to its first
frame, and frames per second over 10 s of level 1 after its winning fling (mouse), at 1280 x 800.

usage: bench_page.py PAGE_FOLDER FLING_SCRIPT_TOOL ASSETS [RUNS]   (./dev.sh web --bench runs it)
"""
import os
import statistics
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import browser as chromium  # noqa: E402
import play_level1 as play  # noqa: E402


def one_run(page_dir, events):
    server = chromium.Server(page_dir)
    browser = chromium.Browser(1280, 800)
    try:
        browser.open(server.url)
        if not browser.wait_for("window.ragfling && window.ragfling.firstFrameMs > 0", 60):
            raise RuntimeError("the page drew no frame")
        first = browser.evaluate("window.ragfling.firstFrameMs")
        seen = time.time()
        page = play.Page(browser.canvas_rect())
        play.play(browser, page, events, False, lead=-0.5 - (time.time() - seen))
        frames0, t0 = browser.evaluate("[window.ragfling.frames, performance.now()]")
        time.sleep(10)
        frames1, t1 = browser.evaluate("[window.ragfling.frames, performance.now()]")
        won = any("Win!" in line for line in browser.lines())
        return first, (frames1 - frames0) * 1000.0 / (t1 - t0), won
    finally:
        browser.close()
        server.close()


def main():
    if len(sys.argv) not in (4, 5):
        sys.exit(__doc__)
    runs = int(sys.argv[4]) if len(sys.argv) == 5 else 3
    events = play.fling_events(sys.argv[2], sys.argv[3])
    results = [one_run(sys.argv[1], events) for _ in range(runs)]
    for first, fps, won in results:
        print(f"first frame {first:.0f} ms, {fps:.1f} fps over 10 s after the fling{'' if won else ' (no win)'}")
    print(f"median: first frame {statistics.median(r[0] for r in results):.0f} ms, "
          f"{statistics.median(r[1] for r in results):.1f} fps")


if __name__ == "__main__":
    main()
