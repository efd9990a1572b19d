"""The game's page in headless Chromium, for the browser tests: a tab with its own storage (or beside another), the
address that carries the game's flags, and what the game printed.
"""

import json
import os
import sys
import tempfile
import urllib.parse

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from browser import Browser  # noqa: E402

# The server of build/web, set by the test program before the tests run.
SITE = None
# Real seconds: SwiftShader draws slowly on a loaded machine, so every run leaves room to spare.
RUN_TIMEOUT = 120

# A player past the first group, the dice tab unlocked, before the first roll (whose prize is scripted).
UNLOCKED_SAVE = {
    "AttackLevel": 0, "Books": 0, "BooksLvl": 0, "BuildGroupIndex": 1, "BuildObjectIndex": 0, "Compas": 0,
    "CompasLvl": 0, "Cost": 500, "DiceLvl": 0, "Money": 1000, "RewardDayStreak": 0, "Sheeld": 0,
    "Spins": 10, "THLevel": 0, "Step1DiceEnabled": 1,
}


def page(flags, script=None):
    query = dict(flags)
    if script is not None:
        query["script"] = script
    return SITE.url + "index.html?" + urllib.parse.urlencode(query)


class GamePage:
    """The game in a tab of a browser with its own storage, in a phone-sized portrait viewport. Given `beside`,
    another tab of that one's browser, sharing its storage."""

    def __init__(self, beside=None, metrics=None):
        self.metrics = metrics or {"width": 540, "height": 960, "deviceScaleFactor": 1, "mobile": True}
        if beside is None:
            self.profile = tempfile.TemporaryDirectory()
            self.browser = Browser(self.profile.name, size=(self.metrics["width"], self.metrics["height"]))
            self.tab = self.browser.tab
        else:
            self.profile = None
            self.browser = beside.browser
            # A window of its own: a tab behind another is hidden, and a hidden page saves and gets no frames.
            self.tab = self.browser.open_tab(new_window=True)
        self.tab.call("Emulation.setDeviceMetricsOverride", self.metrics)
        self.tab.call("Emulation.setTouchEmulationEnabled", {"enabled": True})
        # Each page keeps its focus when another opens: a focus loss would save at a moment the test did not choose.
        self.tab.call("Emulation.setFocusEmulationEnabled", {"enabled": True})

    def close(self):
        if self.profile is None:
            self.tab.close()
            return
        self.browser.close()
        self.profile.cleanup()

    def open(self, url):
        # The page before must not answer for the one coming.
        self.tab.evaluate("window.Module && (Module.rollhouseProgramEnded = false)")
        self.tab.open(url)

    def run(self, url):
        """Loads `url`, waits for the game's run to end and its save to reach IndexedDB; returns its printout."""
        self.open(url)
        return self.wait_for_the_end()

    def wait_for_the_end(self):
        ended = self.tab.wait_for(
            "window.Module && Module.rollhouseProgramEnded && !Module.rollhouseSavesInFlight", RUN_TIMEOUT)
        output = self.printed()
        if not ended:
            raise AssertionError("the game's run did not end in %d s; it printed:\n%s\nconsole:\n%s"
                                 % (RUN_TIMEOUT, output, "\n".join(self.browser.console[-20:])))
        return output

    def wait_for_game_seconds(self, seconds):
        """Waits until the game's own clock has come `seconds` into the run, however slowly the machine draws."""
        if not self.tab.wait_for("window.Module && Module.rollhouseGameSeconds >= %f" % seconds, RUN_TIMEOUT):
            raise AssertionError("the game did not reach %.1f s of its run; it printed:\n%s" % (seconds, self.printed()))

    def printed(self):
        return self.tab.evaluate("(window.rollhouseOutput || []).join('\\n')") or ""

    def line(self, element):
        """The text of the page's `element` ('status' or 'notice') while it shows; empty when hidden."""
        return self.tab.evaluate(
            "(() => { const e = document.getElementById('%s'); return e && e.style.display !== 'none' ? e.textContent : ''; })()"
            % element)

    def stored_profile(self):
        """The profile as a new run of the page finds it in the browser's storage."""
        return self.dumped_state(self.run(page({"seconds": "1", "dump-state": ""})))["profile"]

    def turn(self, metrics):
        """Turns the emulated screen to `metrics` (a size and a screenOrientation), as a player turns a phone."""
        self.metrics = metrics
        self.tab.call("Emulation.setDeviceMetricsOverride", metrics)

    def set_insets(self, insets):
        """The screen's notch and home bar as env(safe-area-inset-*) gives them: CSS pixels by side."""
        self.tab.call("Emulation.setSafeAreaInsetsOverride", {"insets": insets})

    def animation_frames(self, count):
        """Waits for `count` of the page's animation frames, the browser's own pace whether the game draws or not."""
        self.tab.evaluate("new Promise(done => { let left = %d; const next = () => --left > 0 ?"
                          " requestAnimationFrame(next) : done(true); requestAnimationFrame(next); })" % count, True)

    def click(self, x, y):
        for kind in ("mousePressed", "mouseReleased"):
            self.tab.call("Input.dispatchMouseEvent", {"type": kind, "x": x, "y": y, "button": "left", "clickCount": 1})

    @staticmethod
    def dumped_state(output):
        lines = output.split("\n")
        return json.loads("\n".join(lines[lines.index("{"):]))



# The page's save folder, where the game keeps settings.json.
SAVE_FOLDER = "/home/web_user/.local/share/rollhouse"
DATABASE = "/home/web_user/.local/share"
TWO_BUILDS = "at 1.5 tap BuildButton\nat 2.5 tap BuildButton\n"
# A browser without the Web Locks API (as a page over plain HTTP is), and one without BroadcastChannel too, where
# every tab plays.
WITHOUT_LOCKS = "Object.defineProperty(navigator, 'locks', { value: undefined, configurable: true });"
WITHOUT_TAB_LOCKS = ("Object.defineProperty(navigator, 'locks', { value: undefined, configurable: true });"
                     " Object.defineProperty(window, 'BroadcastChannel', { value: undefined, configurable: true });")
ONE_BUILD = "at 1.5 tap BuildButton\n"
