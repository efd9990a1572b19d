"""The game in a real browser: headless Chromium plays build/web from a local server.

The page takes the game's flags from its address (a script as its text), so the same script language
drives it as on the desktop; what the game prints (--list-controls, --dump-state) is read from the page.
Usage: BrowserTest.py SITE_FOLDER [SCREENSHOT_OUT]
"""

import json
import os
import sys
import tempfile
import time
import unittest
import urllib.parse

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from browser import Browser, SiteServer, png_pixels  # noqa: E402

SITE = None
SCREENSHOT_OUT = None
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
    """One browser with its own storage, showing the game in a phone-sized portrait viewport."""

    def __init__(self):
        self.profile = tempfile.TemporaryDirectory()
        self.browser = Browser(self.profile.name)
        self.browser.call("Emulation.setDeviceMetricsOverride",
                          {"width": 540, "height": 960, "deviceScaleFactor": 1, "mobile": True}, session=True)
        self.browser.call("Emulation.setTouchEmulationEnabled", {"enabled": True}, session=True)

    def close(self):
        self.browser.close()
        self.profile.cleanup()

    def run(self, url):
        """Loads `url`, waits for the game's run to end and its save to reach IndexedDB; returns its printout."""
        # The page before must not answer for the one coming.
        self.browser.evaluate("window.Module && (Module.rollhouseProgramEnded = false)")
        self.browser.open(url)
        ended = self.browser.wait_for(
            "window.Module && Module.rollhouseProgramEnded && !Module.rollhouseSavesInFlight", RUN_TIMEOUT)
        output = self.browser.evaluate("(window.rollhouseOutput || []).join('\\n')") or ""
        if not ended:
            raise AssertionError("the game's run did not end in %d s; it printed:\n%s\nconsole:\n%s"
                                 % (RUN_TIMEOUT, output, "\n".join(self.browser.console[-20:])))
        return output

    @staticmethod
    def dumped_state(output):
        lines = output.split("\n")
        return json.loads("\n".join(lines[lines.index("{"):]))


class BrowserTest(unittest.TestCase):
    def test_first_start_leaves_the_splash_builds_and_a_reload_keeps_the_progress(self):
        game = GamePage()
        try:
            script = "at 1.5 tap BuildButton\n"
            output = game.run(page({"seconds": "5", "list-controls": "", "dump-state": ""}, script))
            self.assertNotIn("PlayButton", output, "still on the launch scene")
            self.assertIn("BuildButton active", output)
            profile = game.dumped_state(output)["profile"]
            self.assertEqual(profile["BuildObjectIndex"], 1, output)
            self.assertEqual(profile["Money"], 25000 - 5, "the first object costs 5 coins")

            shot = game.browser.screenshot()
            if SCREENSHOT_OUT:
                with open(SCREENSHOT_OUT, "wb") as out:
                    out.write(shot)
            width, height, rows = png_pixels(shot)
            self.assertEqual((width, height), (540, 960))
            sampled = {rows[y][x] for y in range(0, height, 16) for x in range(0, width, 16)}
            self.assertGreater(len(sampled), 50, "the page looks blank: %d colours" % len(sampled))

            again = game.run(page({"seconds": "1", "dump-state": ""}))
            reloaded = game.dumped_state(again)["profile"]
            self.assertEqual(reloaded["Money"], profile["Money"])
            self.assertEqual(reloaded["BuildObjectIndex"], 1)
        finally:
            game.close()

    def test_a_finger_and_the_mouse_on_the_build_button_each_build_once_and_start_the_sound(self):
        game = GamePage()
        try:
            browser = game.browser
            browser.open(page({"seconds": "6", "dump-state": ""}))
            browser.wait_for("window.rollhouseFirstFrame", RUN_TIMEOUT)
            time.sleep(2.5)  # the splash has led to the building view
            # The build button's middle on a 540 x 960 page (the interface's 1080 x 1920 halved).
            x, y = 270, 785
            # Quick taps: a press held across slow software-drawn frames would turn into a hold that keeps building.
            browser.call("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": [{"x": x, "y": y}]},
                         session=True)
            browser.call("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []}, session=True)
            time.sleep(0.5)
            for kind in ("mousePressed", "mouseReleased"):
                browser.call("Input.dispatchMouseEvent",
                             {"type": kind, "x": x, "y": y, "button": "left", "clickCount": 1}, session=True)
            # The page's sound was held until the player touched it; after the taps it plays.
            sound = browser.evaluate(
                "window.Module && Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none'")
            self.assertEqual(sound, "running", "the sound did not start after the first taps")
            # And it carries the game's sound: the page's last audio buffer is not silence.
            peak = browser.evaluate(
                "(() => { const buffer = Module.SDL2.audio && Module.SDL2.audio.currentOutputBuffer; let peak = 0;"
                " for (let c = 0; buffer && c < buffer.numberOfChannels; ++c)"
                "   for (const v of buffer.getChannelData(c)) peak = Math.max(peak, Math.abs(v));"
                " return peak; })()")
            self.assertGreater(peak, 0.001, "the page's sound is silent")
            browser.wait_for("window.Module && Module.rollhouseProgramEnded", RUN_TIMEOUT)
            output = browser.evaluate("rollhouseOutput.join('\\n')")
            self.assertNotIn("rollhouse: sound", output, "a sound file is missing from the page's data")
            self.assertNotIn("no sound", output)
            profile = game.dumped_state(output)["profile"]
            # Two objects, 5 and 480 coins: a finger arrives once, not again as a mouse.
            self.assertEqual(profile["BuildObjectIndex"], 2)
            self.assertEqual(profile["Money"], 25000 - 5 - 480)
        finally:
            game.close()

    def test_a_roll_in_an_unlocked_save_pays_its_scripted_prize(self):
        game = GamePage()
        try:
            # The save is laid into the browser's storage before the game reads it.
            game.browser.before_each_page(
                "window.rollhouseBeforeStart = (FS, folder) => {"
                " if (!FS.analyzePath(folder).exists) FS.mkdir(folder);"
                " FS.writeFile(folder + '/settings.json', %s); };" % json.dumps(json.dumps(UNLOCKED_SAVE)))
            script = "at 2 tap DiceViewButton\nat 3 tap RollButton\n"
            output = game.run(page({"seconds": "12", "dump-state": ""}, script))
            profile = game.dumped_state(output)["profile"]
            # The first roll of a new player pays the first scripted prize, 5,000 coins, for one spin.
            self.assertEqual(profile["DiceLvl"], 1, output)
            self.assertEqual(profile["Spins"], 9)
            self.assertEqual(profile["Money"], 1000 + 5000)
        finally:
            game.close()


def main():
    global SITE, SCREENSHOT_OUT
    if len(sys.argv) < 2 or not os.path.isfile(os.path.join(sys.argv[1], "rollhouse.wasm")):
        print("BrowserTest: no web build in %s; run scripts/build-web" % (sys.argv[1:] or ["(none given)"])[0])
        return 1
    SITE = SiteServer(sys.argv[1])
    SCREENSHOT_OUT = sys.argv[2] if len(sys.argv) > 2 else None
    try:
        result = unittest.main(argv=[sys.argv[0], "-v"], exit=False).result
    finally:
        SITE.close()
    return 0 if result.wasSuccessful() else 1


if __name__ == "__main__":
    sys.exit(main())
