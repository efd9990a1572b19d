#!/usr/bin/env python3
"""Whole-page figures of the web build in headless Chromium with software GL (SwiftShader).

- download: the bytes of each file the page fetches, as served and gzip-compressed (level 9);
- first frame: from navigation start to the end of the game's first frame, on a fresh profile (median of
  three loads, each with an empty cache and empty storage);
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
    rows = []
    for name in PAGE_FILES:
        with open(os.path.join(site, name), "rb") as source:
            data = source.read()
        rows.append((name, len(data), len(gzip.compress(data, 9))))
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
    total, total_gzip = 0, 0
    for name, size, packed in download(site):
        print("download %-15s %9d bytes  %9d gzip" % (name, size, packed))
        total, total_gzip = total + size, total_gzip + packed
    print("download %-15s %9d bytes  %9d gzip" % ("total", total, total_gzip))
    server = SiteServer(site)
    try:
        print("first frame after navigation start: %.0f ms (median of 3 cold loads)" % first_frame_ms(server))
        timing = frame_timing(server)
        print("frame in the building view: " + json.dumps(timing))
    finally:
        server.close()
    return 0


if __name__ == "__main__":
    sys.exit(main())
