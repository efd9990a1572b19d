#!/usr/bin/env python3
"""Whole-page figures of the web build in headless Chromium with software GL (SwiftShader).

- download: the bytes of each file the page fetches, whole, gzip-compressed (level 9) and as the build's Brotli copy;
- first frame: from navigation start to the end of the game's first frame, on a fresh profile (median of
  three loads, each with an empty cache and empty storage);
- on a phone: the same first frame in Chromium emulating a phone (412 x 915 at 2.625, touch) with its CPU
  slowed four times and its network at 1.6 Mbit/s down, 150 ms round trip: from an empty cache (median of
  three fresh profiles), and at the next three starts of each profile, from what the first visit kept;
- frame: bench.html's timing of 300 frames in the main scene's building view after a 180-frame warm-up:
  the work inside the frame callback, and the time between frames (the browser's pacing included).

Usage: bench/web/WebBench.py [SITE_FOLDER]   (default build/web; run scripts/build-web first)
"""

import gzip
import json
import os
import statistics
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "web"))
from browser import Browser, SiteServer  # noqa: E402

PAGE_FILES = ["index.html", "rollhouse.js", "rollhouse.wasm", "rollhouse.data"]


def download(site):
    """Each file's size, gzip-compressed (level 9) and as the build precompressed it with Brotli (0 without)."""
    rows = []
    for name in PAGE_FILES:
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


def phone_first_frames_ms(server):
    """The first frame's time on the emulated phone from an empty cache, at the next start (the first from what
    the first visit kept) and at the two starts after it: each the median of three fresh profiles."""
    cold, next_start, later = [], [], []
    for _ in range(3):
        with tempfile.TemporaryDirectory() as profile:
            browser = Browser(profile, size=(412, 915))
            try:
                emulate_a_phone(browser.tab)
                browser.open(server.url + "index.html")
                cold.append(browser.wait_for("window.rollhouseFirstFrame", 180) or float("nan"))
                # The first visit has kept what it downloaded for offline play (where the page does) before the next start.
                browser.wait_for("window.rollhouseOffline !== 'keeping'", 180)
                starts = []
                for _ in range(3):
                    browser.evaluate("window.rollhouseFirstFrame = undefined, true")
                    browser.open(server.url + "index.html")
                    starts.append(browser.wait_for("window.rollhouseFirstFrame", 180) or float("nan"))
                next_start.append(starts[0])
                later.extend(starts[1:])
            finally:
                browser.close()
    return statistics.median(cold), statistics.median(next_start), statistics.median(later)


def frame_timing(server):
    with tempfile.TemporaryDirectory() as profile:
        browser = Browser(profile)
        try:
            browser.open(server.url + "bench.html")
            return browser.wait_for("window.rollhouseBench", 180)
        finally:
            browser.close()


def main():
    site = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "build", "web")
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
        print("first frame after navigation start: %.0f ms (median of 3 cold loads)" % first_frame_ms(server))
        cold, next_start, later = phone_first_frames_ms(server)
        print("first frame on a slowed phone on a slow network: %.0f ms from an empty cache, %.0f ms at the next"
              " start, %.0f ms at later starts (medians of 3 profiles)" % (cold, next_start, later))
        timing = frame_timing(server)
        print("frame in the building view: " + json.dumps(timing))
    finally:
        server.close()
    return 0


if __name__ == "__main__":
    sys.exit(main())
