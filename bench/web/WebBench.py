#!/usr/bin/env python3
"""Whole-page figures of the web build in headless Chromium with software GL (SwiftShader).

- download: the bytes of each file the page fetches, whole, gzip-compressed (level 9) and as the build's Brotli copy;
- first frame: from navigation start to the end of the game's first main-loop callback, on a fresh profile
  (median of three loads, each with an empty cache and empty storage);
- on a phone: the start in Chromium emulating a phone (412 x 915 at 2.625, touch) with its CPU slowed four times
  and its network at 1.6 Mbit/s down, 150 ms round trip: the end of the first main-loop callback, the first frame
  painted (the animation frame after it), and a tap on the launch scene's Play button as soon as that frame is
  drawn, with the time its answer is painted (the animation frame after the callback that takes it); from an
  empty cache (median of three fresh profiles), and at the next three starts of each profile, from what the first
  visit kept; and when the sounds, which come after the first frame, are in;
- frame: bench.html's timing of 300 frames in the main scene's building view after a 180-frame warm-up:
  the work inside the frame callback, and the time between frames (the browser's pacing included);
- phone frames: the same work per frame on the emulated phone (no network slowing) with its CPU at full speed and
  slowed four and six times, median and 95th percentile, in three moments: the building view at rest, a hold of
  the build button through several houses' objects, and rolls of the dice (each cut from the run by the game's own
  clock, so a slow frame moves no moment).

Usage: bench/web/WebBench.py [--starts] [SITE_FOLDER]   (default build/web; run scripts/build-web first; --starts:
the download and the starts only)
"""

import gzip
import json
import urllib.parse
import os
import statistics
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "web"))
from browser import Browser, SiteServer  # noqa: E402

PAGE_FILES = ["index.html", "rollhouse.js", "rollhouse.wasm", "rollhouse.data"]
# Fetched after the first frame, where the build has it.
LATER_FILES = ["rollhouse-sounds.data"]


def download(site):
    """Each file's size, gzip-compressed (level 9) and as the build precompressed it with Brotli (0 without)."""
    rows = []
    for name in PAGE_FILES + [name for name in LATER_FILES if os.path.exists(os.path.join(site, name))]:
        with open(os.path.join(site, name), "rb") as source:
            data = source.read()
        brotli = os.path.join(site, name + ".br")
        rows.append((name, len(data), len(gzip.compress(data, 9)), os.path.getsize(brotli) if os.path.exists(brotli) else 0))
    return rows


def first_frame_ms(server):
    times = []
    for _ in range(3):
        with tempfile.TemporaryDirectory() as profile:
            browser = Browser(profile)
            try:
                browser.open(server.url + "index.html")
                # performance.now() counts from the navigation's start.
                times.append(browser.wait_for("window.rollhouseFirstFrame", 60) or float("nan"))
            finally:
                browser.close()
    return statistics.median(times)


# A phone-class CPU on a slow mobile network, as DevTools emulates them.
PHONE = {"width": 412, "height": 915, "deviceScaleFactor": 2.625, "mobile": True}
SLOW_NETWORK = {"offline": False, "latency": 150, "downloadThroughput": 1.6e6 / 8, "uploadThroughput": 750e3 / 8}
CPU_SLOWDOWN = 4


def emulate_a_phone(tab):
    tab.call("Emulation.setDeviceMetricsOverride", PHONE)
    tab.call("Emulation.setTouchEmulationEnabled", {"enabled": True})
    tab.call("Emulation.setCPUThrottlingRate", {"rate": CPU_SLOWDOWN})
    tab.call("Network.enable")
    tab.call("Network.emulateNetworkConditions", SLOW_NETWORK)


# What the page shows of its start, timed in the page itself (performance.now() counts from the navigation's
# start) on both the builds compared, with nothing of the game's own: the end of the first main-loop callback
# (the figure kept from before, which is not a paint), the next animation frame after it (the browser has taken
# the drawn frame to the screen by then: the first frame painted with the launch scene, which has no fade cover),
# a tap's arrival, and the callback after it, which takes the tap, and the animation frame after that: the
# answer painted. The sounds' arrival where the page fetches them on their own.
WATCH_THE_START = """(() => {
  window.Module = window.Module || {};
  const start = window.rollhouseStart = {};
  const painted = name => requestAnimationFrame(() => { start[name] = performance.now(); });
  Module.postMainLoop = () => {
    const now = performance.now();
    if (start.callback === undefined) {
      start.callback = now;
      painted('painted');
    }
    if (start.tap !== undefined && start.tapTaken === undefined) {
      start.tapTaken = now;
      painted('answered');
    }
    if (start.sounds === undefined && Module.rollhouseSoundsArrived !== undefined)
      start.sounds = Module.rollhouseSoundsArrived;
  };
  document.addEventListener('touchend', () => { if (start.tap === undefined) start.tap = performance.now(); }, true);
})();"""
# The launch scene's Play button on the emulated phone, in CSS pixels: the interface's 1080 wide canvas fills the
# phone's width, and the button stands at 80 % of the screen's height.
PLAY_BUTTON = (PHONE["width"] / 2, PHONE["height"] * 0.8)
START_TIMEOUT = 180


def timed_start(tab, url, sounds_later):
    """Opens `url` in `tab` (which runs WATCH_THE_START in each page), taps the Play button as soon as the first
    frame has been drawn, and returns the page's times of its start (milliseconds from the navigation's start),
    once the sounds are in too where `sounds_later`."""
    tab.evaluate("window.rollhouseStart = null, true")
    tab.open(url)
    deadline = time.monotonic() + START_TIMEOUT
    while not tab.evaluate("!!(window.rollhouseStart && rollhouseStart.callback)"):
        if time.monotonic() > deadline:
            raise RuntimeError("no first frame in %d s" % START_TIMEOUT)
        time.sleep(0.01)
    x, y = PLAY_BUTTON
    tab.call("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": [{"x": x, "y": y}]})
    tab.call("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})
    times = tab.wait_for("rollhouseStart.answered && rollhouseStart", START_TIMEOUT)
    if not times:
        raise RuntimeError("the tap was not answered in %d s" % START_TIMEOUT)
    if sounds_later:
        times = tab.wait_for("rollhouseStart.sounds && rollhouseStart", START_TIMEOUT)
        if not times:
            raise RuntimeError("the sounds did not arrive in %d s" % START_TIMEOUT)
    return times


START_FIGURES = ["callback", "painted", "tap", "answered", "sounds"]


def phone_starts(server, sounds_later):
    """The start on the emulated phone from an empty cache, at the next start (the first from what the first
    visit kept) and at the two starts after it, each a dict of START_FIGURES' medians over three fresh profiles
    (milliseconds from the navigation's start; no "sounds" where the page has them in its first download)."""
    cold, next_start, later = [], [], []
    for _ in range(3):
        with tempfile.TemporaryDirectory() as profile:
            browser = Browser(profile, size=(412, 915))
            try:
                emulate_a_phone(browser.tab)
                browser.before_each_page(WATCH_THE_START)
                cold.append(timed_start(browser.tab, server.url + "index.html", sounds_later))
                # The first visit has kept what it downloaded for offline play (where the page does) before the next start.
                browser.wait_for("window.rollhouseOffline !== 'keeping'", START_TIMEOUT)
                starts = [timed_start(browser.tab, server.url + "index.html", sounds_later) for _ in range(3)]
                next_start.append(starts[0])
                later.extend(starts[1:])
            finally:
                browser.close()

    def medians(runs):
        return {name: statistics.median([run[name] for run in runs]) for name in START_FIGURES
                if all(name in run for run in runs)}
    return medians(cold), medians(next_start), medians(later)


def print_phone_starts(server):
    sounds_later = any(os.path.exists(os.path.join(server.folder, name)) for name in LATER_FILES)
    for case, figures in zip(("from an empty cache", "at the next start", "at later starts"),
                             phone_starts(server, sounds_later)):
        line = ("start on a slowed phone on a slow network, %s: first frame's callback ended %.0f ms, first frame"
                " painted %.0f ms, tap at %.0f ms answered on screen at %.0f ms"
                % (case, figures["callback"], figures["painted"], figures["tap"], figures["answered"]))
        if "sounds" in figures:
            line += ", sounds in at %.0f ms" % figures["sounds"]
        print(line + " (medians of 3 profiles)")


def frame_timing(server):
    with tempfile.TemporaryDirectory() as profile:
        browser = Browser(profile)
        try:
            browser.open(server.url + "bench.html")
            return browser.wait_for("window.rollhouseBench", 180)
        finally:
            browser.close()


# A player with coins for a long hold and spins for the rolls, the dice unlocked.
RICH_SAVE = {
    "AttackLevel": 0, "Books": 0, "BooksLvl": 0, "BuildGroupIndex": 1, "BuildObjectIndex": 0, "Compas": 0,
    "CompasLvl": 0, "Cost": 500, "DiceLvl": 0, "Money": 10000000, "RewardDayStreak": 0, "Sheeld": 0,
    "Spins": 50, "THLevel": 0, "Step1DiceEnabled": 1,
}
LAY_THE_SAVE = ("window.rollhouseBeforeStart = (FS, folder) => {"
                " if (!FS.analyzePath(folder).exists) FS.mkdir(folder);"
                " FS.writeFile(folder + '/settings.json', %s); };" % json.dumps(json.dumps(RICH_SAVE)))
# Each moment: its script and the span of the game's seconds measured. Software drawing of a phone's canvas is
# slow here, so each run lasts 40 s of the wall clock and measures what of its span the game's clock reached.
RUN_SECONDS = 40
MOMENTS = [
    ("building view", "", (4, RUN_SECONDS)),
    ("hold-to-build", "at 3 press BuildButton\nat %d release BuildButton\n" % RUN_SECONDS, (3.2, RUN_SECONDS)),
    ("roll", "at 2 tap DiceViewButton\n" + "".join("at %d tap RollButton\n" % t for t in range(3, RUN_SECONDS, 5)),
     (3, RUN_SECONDS)),
]
CPU_RATES = [1, 4, 6]


def percentile(values, share):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(len(ordered) * share))] if ordered else float("nan")


def phone_frames(server):
    """For each moment and CPU rate: frames measured, median and 95th percentile of the work per frame (ms)."""
    rows = []
    for name, script, (begin, end) in MOMENTS:
        for rate in CPU_RATES:
            with tempfile.TemporaryDirectory() as profile:
                browser = Browser(profile, size=(412, 915))
                try:
                    browser.tab.call("Emulation.setDeviceMetricsOverride", PHONE)
                    browser.tab.call("Emulation.setTouchEmulationEnabled", {"enabled": True})
                    browser.tab.call("Emulation.setCPUThrottlingRate", {"rate": rate})
                    browser.before_each_page(LAY_THE_SAVE)
                    query = {"seconds": str(RUN_SECONDS)}
                    if script:
                        query["script"] = script
                    browser.open(server.url + "bench.html?" + urllib.parse.urlencode(query))
                    browser.wait_for("window.Module && Module.rollhouseProgramEnded", 600)
                    frames = browser.evaluate("window.rollhouseFrames") or []
                finally:
                    browser.close()
            work = [ms for at, ms in frames if begin <= at <= end]
            rows.append((name, rate, len(work), statistics.median(work) if work else float("nan"),
                         percentile(work, 0.95)))
    return rows


def main():
    args = sys.argv[1:]
    starts_only = "--starts" in args
    args = [arg for arg in args if arg != "--starts"]
    site = args[0] if args else os.path.join(os.path.dirname(__file__), "..", "..", "build", "web")
    if not os.path.isfile(os.path.join(site, "rollhouse.wasm")):
        print("WebBench: no web build in %s; run scripts/build-web" % site)
        return 1
    totals = [0, 0, 0]
    for name, size, packed, brotli in download(site):
        print("download %-15s %9d bytes  %9d gzip  %9d brotli" % (name, size, packed, brotli))
        totals = [totals[0] + size, totals[1] + packed, totals[2] + brotli]
    print("download %-15s %9d bytes  %9d gzip  %9d brotli" % tuple(["total"] + totals))
    server = SiteServer(site)
    try:
        print("first frame's callback ended after navigation start: %.0f ms (median of 3 cold loads)"
              % first_frame_ms(server))
        print_phone_starts(server)
        if starts_only:
            return 0
        timing = frame_timing(server)
        print("frame in the building view: " + json.dumps(timing))
        for name, rate, count, median, p95 in phone_frames(server):
            print("phone frames, %-14s CPU %dx: %4d frames, work median %5.1f ms, 95th percentile %5.1f ms"
                  % (name, rate, count, median, p95))
    finally:
        server.close()
    return 0


if __name__ == "__main__":
    sys.exit(main())
