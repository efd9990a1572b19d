"""The game in a real browser: headless Chromium plays build/web from a local server.

The page takes the game's flags from its address (a script as its text), so the same script language
drives it as on the desktop; what the game prints (--list-controls, --dump-state) is read from the page.
Usage: BrowserTest.py SITE_FOLDER [SCREENSHOT_OUT]
"""

import json
import os
import sys
import tempfile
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
    """The game in a tab of a browser with its own storage, in a phone-sized portrait viewport. Given `beside`,
    another tab of that one's browser, sharing its storage."""

    def __init__(self, beside=None):
        if beside is None:
            self.profile = tempfile.TemporaryDirectory()
            self.browser = Browser(self.profile.name)
            self.tab = self.browser.tab
        else:
            self.profile = None
            self.browser = beside.browser
            # A window of its own: a tab behind another is hidden, and a hidden page saves and gets no frames.
            self.tab = self.browser.open_tab(new_window=True)
        self.tab.call("Emulation.setDeviceMetricsOverride",
                      {"width": 540, "height": 960, "deviceScaleFactor": 1, "mobile": True})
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

    def click(self, x, y):
        for kind in ("mousePressed", "mouseReleased"):
            self.tab.call("Input.dispatchMouseEvent", {"type": kind, "x": x, "y": y, "button": "left", "clickCount": 1})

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

            shot = game.tab.screenshot()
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
            tab = game.tab
            game.open(page({"seconds": "10", "dump-state": ""}))
            game.wait_for_game_seconds(2.5)  # the splash has led to the building view
            # The build button's middle on a 540 x 960 page (the interface's 1080 x 1920 halved).
            x, y = 270, 785
            # Quick taps: a press held across slow software-drawn frames would turn into a hold that keeps building.
            tab.call("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": [{"x": x, "y": y}]})
            tab.call("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})
            game.wait_for_game_seconds(tab.evaluate("Module.rollhouseGameSeconds") + 0.5)
            game.click(x, y)
            # The page's sound was held until the player touched it; after the taps it plays.
            sound = tab.wait_for(
                "window.Module && Module.SDL2 && Module.SDL2.audioContext"
                " && Module.SDL2.audioContext.state === 'running'", RUN_TIMEOUT)
            self.assertTrue(sound, "the sound did not start after the first taps")
            # And it carries the game's sound: an audio buffer of the page is not silence.
            peak = tab.wait_for(
                "(() => { const buffer = Module.SDL2.audio && Module.SDL2.audio.currentOutputBuffer; let peak = 0;"
                " for (let c = 0; buffer && c < buffer.numberOfChannels; ++c)"
                "   for (const v of buffer.getChannelData(c)) peak = Math.max(peak, Math.abs(v));"
                " return peak > 0.001; })()", RUN_TIMEOUT)
            self.assertTrue(peak, "the page's sound is silent")
            output = game.wait_for_the_end()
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
            game.tab.before_each_page(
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

    def test_a_save_in_the_generated_street_loads_the_same_half_built_house(self):
        game = GamePage()
        try:
            # House 40, made by the generator's first version: five groups built and three objects of the sixth.
            save = dict(UNLOCKED_SAVE, HouseLevel=40, HouseGeneratorVersion=1, BuildGroupIndex=5, BuildObjectIndex=3,
                        Money=10000000)
            game.tab.before_each_page(
                "window.rollhouseBeforeStart = (FS, folder) => {"
                " if (!FS.analyzePath(folder).exists) FS.mkdir(folder);"
                " FS.writeFile(folder + '/settings.json', %s); };" % json.dumps(json.dumps(save)))
            output = game.run(page({"seconds": "6", "dump-state": ""}, ONE_BUILD))
            state = game.dumped_state(output)
            # The build goes on where the save left it: the fourth object of the sixth group of house 40.
            self.assertEqual(state["profile"]["HouseLevel"], 40, output)
            self.assertEqual(state["profile"]["BuildGroupIndex"], 5, output)
            self.assertEqual(state["profile"]["BuildObjectIndex"], 4, output)
            self.assertEqual(state["store"]["HouseGeneratorVersion"], 1, output)
        finally:
            game.close()

    def test_the_address_opens_any_house_of_the_street_built_and_leaves_the_save_alone(self):
        game = GamePage()
        try:
            output = game.run(page({"house": "9", "seconds": "3", "dump-state": ""}))
            state = game.dumped_state(output)
            self.assertEqual(state["profile"]["HouseLevel"], 9, output)
            self.assertEqual(state["profile"]["BuildGroupIndex"], 10, "every group built")
            width, height, rows = png_pixels(game.browser.screenshot())
            sampled = {rows[y][x] for y in range(0, height, 16) for x in range(0, width, 16)}
            self.assertGreater(len(sampled), 50, "the page looks blank: %d colours" % len(sampled))
            # A designer's look writes nothing: the next start of the page is a first start.
            self.assertEqual(game.stored_profile()["HouseLevel"], 0)
        finally:
            game.close()


# The page's save folder, where the game keeps settings.json.
SAVE_FOLDER = "/home/web_user/.local/share/rollhouse"
DATABASE = "/home/web_user/.local/share"
TWO_BUILDS = "at 1.5 tap BuildButton\nat 2.5 tap BuildButton\n"
ONE_BUILD = "at 1.5 tap BuildButton\n"


class BrowserSaveTest(unittest.TestCase):
    """The save in the browser's storage: never over another tab's newer save, there before the page goes, and a
    game that plays on, saying so, where the storage is missing, refused or held by a pending deletion."""

    def test_an_older_tab_never_saves_over_the_newer_save_of_another(self):
        older = GamePage()
        newer = GamePage(beside=older)
        try:
            # The older tab's first start has saved (once a second at most) before the newer tab reads the save.
            older.open(page({"seconds": "300"}))
            older.wait_for_game_seconds(2.5)
            self.assertTrue(older.tab.wait_for("!Module.rollhouseSavesInFlight", RUN_TIMEOUT))
            # The newer one builds twice and saves.
            built = newer.run(page({"seconds": "5", "dump-state": ""}, TWO_BUILDS))
            self.assertEqual(newer.dumped_state(built)["profile"]["BuildObjectIndex"], 2, built)
            self.assertEqual(newer.line("notice"), "")
            # The older tab builds too; its save finds the newer one and writes nothing.
            older.click(270, 785)
            told = older.tab.wait_for(
                "(() => { const e = document.getElementById('notice');"
                " return e.style.display !== 'none' && e.textContent; })()", RUN_TIMEOUT)
            self.assertIn("Saved in another tab", told or "", older.printed())
            self.assertIn('"BuildObjectIndex": 1', older.tab.evaluate(
                "FS.readFile('%s/settings.json', {encoding: 'utf8'})" % SAVE_FOLDER), "the older tab did not build")
            # Leaving it (a focus loss that saves) does not overwrite either: a reload finds the newer tab's two builds.
            profile = older.stored_profile()
            self.assertEqual((profile["BuildObjectIndex"], profile["Money"]), (2, 25000 - 5 - 480))
        finally:
            newer.close()
            older.close()

    def test_a_reload_at_once_after_a_build_keeps_it(self):
        # A reload, and a page left for a blank one, whose navigation waits for no server and so gives the save
        # the least time of all.
        reloaded = page({"seconds": "1", "dump-state": ""})
        for case, leave_to in {"reload": reloaded, "left for a blank page": "about:blank"}.items():
            with self.subTest(case):
                game = GamePage()
                try:
                    game.open(page({"seconds": "300"}, ONE_BUILD))
                    game.wait_for_game_seconds(0.1)
                    # The page leaves as the build's save lands in its files (the rename that ends the save's atomic
                    # write), in that same moment, before anything else of the save has run.
                    game.tab.evaluate(
                        "(() => { const rename = FS.rename; FS.rename = (from, to) => { rename(from, to);"
                        " if (to === '%s/settings.json'"
                        "     && JSON.parse(FS.readFile(to, {encoding: 'utf8'})).BuildObjectIndex === 1) {"
                        "   FS.rename = rename; window.location.href = %s; } }; return true; })()"
                        % (SAVE_FOLDER, json.dumps(leave_to)))
                    self.assertTrue(game.tab.wait_for("location.href === %s" % json.dumps(leave_to), RUN_TIMEOUT))
                    output = game.wait_for_the_end() if leave_to == reloaded else game.run(reloaded)
                    self.assertEqual(game.dumped_state(output)["profile"]["BuildObjectIndex"], 1, output)
                finally:
                    game.close()

    def test_without_a_storage_the_game_plays_and_says_progress_is_not_kept(self):
        browsers = {
            "lacks IndexedDB": "undefined",
            "refuses it": "{ open() { const request = { error: new DOMException('denied', 'SecurityError') };"
                          " setTimeout(() => request.onerror({ preventDefault() {} }), 0); return request; } }",
        }
        for case, indexed_db in browsers.items():
            with self.subTest(case):
                game = GamePage()
                try:
                    game.tab.before_each_page(
                        "Object.defineProperty(window, 'indexedDB', { value: %s, configurable: true });" % indexed_db)
                    output = game.run(page({"seconds": "5", "dump-state": ""}, ONE_BUILD))
                    self.assertEqual(game.dumped_state(output)["profile"]["BuildObjectIndex"], 1, output)
                    self.assertTrue(game.line("notice").startswith("Progress will not be kept"), game.line("notice"))
                finally:
                    game.close()

    def test_a_pending_deletion_of_the_storage_does_not_hold_the_start(self):
        holder = GamePage()
        game = None
        try:
            # A tab that holds the database and never lets go keeps the deletion of the site's data pending.
            holder.tab.open(SITE.url)
            self.assertTrue(holder.tab.wait_for("document.readyState === 'complete'", RUN_TIMEOUT))
            pending = holder.tab.evaluate(
                "new Promise((resolve, reject) => { const open = indexedDB.open(%s, 21);"
                " open.onupgradeneeded = () => open.result.createObjectStore('FILE_DATA');"
                " open.onerror = () => reject(open.error);"
                " open.onsuccess = () => { window.held = open.result; const deletion = indexedDB.deleteDatabase(%s);"
                "   deletion.onblocked = () => resolve('blocked'); deletion.onsuccess = () => resolve('deleted'); }; })"
                % (json.dumps(DATABASE), json.dumps(DATABASE)), await_promise=True)
            self.assertEqual(pending, "blocked")

            game = GamePage(beside=holder)
            output = game.run(page({"seconds": "8", "dump-state": ""}, ONE_BUILD))
            self.assertEqual(game.dumped_state(output)["profile"]["BuildObjectIndex"], 1, output)
            self.assertIn("does not answer", game.line("notice"))
            # Once the deletion is done the storage answers, empty, and the game's progress goes into it.
            holder.tab.evaluate("window.held.close(), true")
            self.assertTrue(game.tab.wait_for(
                "document.getElementById('notice').style.display === 'none' && !Module.rollhouseSavesInFlight",
                RUN_TIMEOUT), game.line("notice"))
            self.assertEqual(game.stored_profile()["BuildObjectIndex"], 1)
        finally:
            if game:
                game.close()
            holder.close()

    def test_a_bad_address_parameter_shows_the_line_the_desktop_prints(self):
        cases = {
            "a negative run": ({"seconds": "-1"}, None),
            "a script with a bad line": ({"seconds": "5"}, "at soon tap BuildButton\n"),
        }
        game = GamePage()
        try:
            for case, (flags, script) in cases.items():
                with self.subTest(case):
                    game.open(page(flags, script))
                    self.assertTrue(game.tab.wait_for("window.Module && Module.rollhouseProgramEnded", RUN_TIMEOUT))
                    printed = game.printed().split("\n")
                    shown = game.line("status")
                    self.assertTrue(shown.startswith("rollhouse: "), shown)
                    self.assertEqual(shown, printed[-1])
                    self.assertFalse(game.tab.evaluate("window.rollhouseFirstFrame !== undefined"))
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
