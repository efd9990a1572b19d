"""The game in a real browser: headless Chromium plays build/web from a local server.

The page takes the game's flags from its address (a script as its text), so the same script language
drives it as on the desktop; what the game prints (--list-controls, --dump-state) is read from the page.
Usage: BrowserTest.py SITE_FOLDER [SCREENSHOT_OUT [TEST ...]]; ROLLHOUSE_PHONE_SCREENSHOTS=FOLDER keeps the phone's
pictures (phone-portrait.png, phone-second-tab.png, phone-offline.png) there.
"""

import base64
import json
import os
import shutil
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
            # The browser's generator makes the house the desktop's does: the hash HouseGeneratorTest holds for it.
            self.assertEqual(state["house"], {"number": 9, "name": "The Mint Lighthouse", "hash": "d0c7464b"}, output)
            self.assertEqual(state["profile"]["BuildGroupIndex"], 10, "every group built")
            width, height, rows = png_pixels(game.browser.screenshot())
            sampled = {rows[y][x] for y in range(0, height, 16) for x in range(0, width, 16)}
            self.assertGreater(len(sampled), 50, "the page looks blank: %d colours" % len(sampled))
            # A designer's look writes nothing: the next start of the page is a first start.
            self.assertEqual(game.stored_profile()["HouseLevel"], 0)
            # The farthest house a look opens, made from its number as on the desktop (its look's dump there).
            state = game.dumped_state(game.run(page({"house": "1000000", "seconds": "1", "dump-state": ""})))
            self.assertEqual(state["house"]["hash"], "249d89ef", "the desktop makes house 1,000,000 with this hash")
        finally:
            game.close()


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


class BrowserSaveTest(unittest.TestCase):
    """The save in the browser's storage: never over another tab's newer save, there before the page goes, and a
    game that plays on, saying so, where the storage is missing, refused or held by a pending deletion."""

    def test_an_older_tab_never_saves_over_the_newer_save_of_another(self):
        older = GamePage()
        newer = GamePage(beside=older)
        try:
            # In a browser with neither locks nor channels both tabs play; the storage's count still guards the save.
            for tab in (older.tab, newer.tab):
                tab.before_each_page(WITHOUT_TAB_LOCKS)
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
            # A tab of the site (not the game, which would hold the playing tab's lock) holds the database and never
            # lets go, which keeps the deletion of the site's data pending.
            holder.tab.open(SITE.url + "manifest.webmanifest")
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

    def test_a_save_damaged_in_the_browser_storage_is_checked_as_on_the_desktop(self):
        cases = {
            # Not JSON at all: kept aside beside the save, and the game starts from a good copy or afresh.
            "damaged": ('{"Money": 12', "is damaged", None),
            # A value out of its range is brought in, in one line.
            "out of range": (json.dumps(dict(UNLOCKED_SAVE, Money=-100)), "took 0", 0),
        }
        for case, (stored, said, money) in cases.items():
            with self.subTest(case):
                game = GamePage()
                try:
                    game.run(page({"seconds": "1"}))  # a first start, its save in the storage
                    # A page of the site beside the game writes over the stored save.
                    game.open(SITE.url + "manifest.webmanifest")
                    self.assertTrue(game.tab.wait_for("document.readyState === 'complete'", RUN_TIMEOUT))
                    game.tab.evaluate(
                        "new Promise((resolve, reject) => { const open = indexedDB.open(%s, 21);"
                        " open.onerror = () => reject(open.error); open.onsuccess = () => {"
                        "   const store = open.result.transaction('FILE_DATA', 'readwrite').objectStore('FILE_DATA');"
                        "   const read = store.get(%s); read.onsuccess = () => {"
                        "     const record = read.result; record.contents = new TextEncoder().encode(%s);"
                        "     store.put(record, %s).onsuccess = () => { open.result.close(); resolve(true); }; }; }; })"
                        % (json.dumps(DATABASE), json.dumps(SAVE_FOLDER + "/settings.json"), json.dumps(stored),
                           json.dumps(SAVE_FOLDER + "/settings.json")), await_promise=True)
                    output = game.run(page({"seconds": "1", "dump-state": ""}))
                    self.assertIn(said, output)
                    profile = game.dumped_state(output)["profile"]
                    if money is not None:
                        self.assertEqual(profile["Money"], money, output)
                    else:
                        # The damaged file is kept, in the storage too, beside the save the game goes on with.
                        self.assertEqual(profile["Money"], 25000, output)
                        kept = game.tab.evaluate(
                            "FS.readdir('%s').filter(name => name.startsWith('settings.json.damaged-'))"
                            ".map(name => FS.readFile('%s/' + name, {encoding: 'utf8'}))" % (SAVE_FOLDER, SAVE_FOLDER))
                        self.assertEqual(kept, [stored], output)
                        game.run(page({"seconds": "1"}))
                        again = game.tab.evaluate("FS.readdir('%s').filter(name => name.includes('damaged')).length"
                                                  % SAVE_FOLDER)
                        self.assertEqual(again, 1, "the kept copy did not reach the browser's storage")
                finally:
                    game.close()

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


# A phone as Chromium emulates one: 412 x 915 CSS pixels at 2.625 device pixels each, touch, mobile.
PHONE = {"width": 412, "height": 915, "deviceScaleFactor": 2.625, "mobile": True}
# Where a finger finds the controls on that phone's portrait screen, in CSS pixels.
BUILD_BUTTON = (206, 782)
DICE_TAB = (306, 871)
ROLL_BUTTON = (206, 760)
SETTINGS_BUTTON = (330, 99)
# Lays out a save before the game's first start in this browser only; later starts find the stored one.
LAY_OUT_A_FIRST_SAVE = ("window.rollhouseBeforeStart = (FS, folder) => {"
                        " if (!FS.analyzePath(folder).exists) FS.mkdir(folder);"
                        " if (!FS.analyzePath(folder + '/settings.json').exists)"
                        "   FS.writeFile(folder + '/settings.json', %s); };")
CARD_LINE = ("(() => { const card = document.getElementById('elsewhere');"
             " return card && card.style.display !== 'none' && document.getElementById('elsewhere-line').textContent; })()")
# Where scripts/screenshots-style pictures of the phone view go, when asked for.
PHONE_SCREENSHOTS = os.environ.get("ROLLHOUSE_PHONE_SCREENSHOTS")


class PhonePage(GamePage):
    def __init__(self, beside=None):
        super().__init__(beside, PHONE)

    def touch(self, x, y):
        self.tab.call("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": [{"x": x, "y": y}]})
        self.tab.call("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})

    def touch_element(self, element):
        box = self.tab.evaluate("JSON.stringify(document.getElementById('%s').getBoundingClientRect())" % element)
        box = json.loads(box)
        self.touch(box["x"] + box["width"] / 2, box["y"] + box["height"] / 2)

    def after_game_seconds(self, seconds):
        self.wait_for_game_seconds(self.tab.evaluate("Module.rollhouseGameSeconds") + seconds)

    def stored_file(self):
        return self.tab.evaluate("(() => { try { return FS.readFile('%s/settings.json', {encoding: 'utf8'}); }"
                                 " catch (e) { return ''; } })()" % SAVE_FOLDER) or ""

    def settled(self, promise):
        """Waits until the page's `promise` settles truthy; false when that takes RUN_TIMEOUT seconds."""
        deadline = time.monotonic() + RUN_TIMEOUT
        while time.monotonic() < deadline:
            try:
                if self.tab.evaluate(promise, await_promise=True):
                    return True
            except RuntimeError:
                pass  # the page is between two documents
            time.sleep(0.1)
        return False

    def keep_picture(self, name):
        """The phone's screen as its CSS pixels see it, into PHONE_SCREENSHOTS when asked for."""
        if not PHONE_SCREENSHOTS:
            return
        scale = 1 / PHONE["deviceScaleFactor"]
        shot = self.tab.call("Page.captureScreenshot", {"format": "png", "clip": {
            "x": 0, "y": 0, "width": PHONE["width"], "height": PHONE["height"], "scale": scale}})["data"]
        with open(os.path.join(PHONE_SCREENSHOTS, name), "wb") as out:
            out.write(base64.b64decode(shot))


class BrowserPhoneTest(unittest.TestCase):
    """The game as an app on a phone: installable, offline from its cache, one playing tab, its screen held."""

    def test_the_app_installs_and_plays_offline_with_a_finger(self):
        game = PhonePage()
        try:
            game.tab.before_each_page(LAY_OUT_A_FIRST_SAVE % json.dumps(json.dumps(UNLOCKED_SAVE)))
            game.open(page({"seconds": "300"}))
            game.wait_for_game_seconds(2.5)
            manifest = game.tab.call("Page.getAppManifest")
            self.assertEqual(manifest["errors"], [], manifest)
            data = json.loads(manifest["data"])
            self.assertEqual((data["display"], data["orientation"], data["start_url"]), ("standalone", "portrait", "./"))
            self.assertEqual(sorted((icon["sizes"], icon["purpose"]) for icon in data["icons"]),
                             [("192x192", "any"), ("512x512", "any"), ("512x512", "maskable")])
            self.assertTrue(game.tab.wait_for("window.rollhouseOffline === 'ready'", RUN_TIMEOUT),
                            game.browser.console[-5:])
            self.assertEqual(game.tab.evaluate(
                "navigator.serviceWorker.getRegistration().then(r => r && r.active && r.active.state)", True), "activated")

            # A finger builds: the first object of the second group, 500 coins.
            game.touch(*BUILD_BUTTON)
            self.assertTrue(game.tab.wait_for(
                "!Module.rollhouseSavesInFlight && JSON.parse(FS.readFile('%s/settings.json', {encoding: 'utf8'}))"
                ".BuildObjectIndex === 1" % SAVE_FOLDER, RUN_TIMEOUT), game.stored_file())
            # With progress in the storage the browser was asked to keep it, and its answer is in the console.
            deadline = time.monotonic() + RUN_TIMEOUT
            while not any("under storage pressure" in line for line in game.browser.console) \
                    and time.monotonic() < deadline:
                game.tab.evaluate("true")  # reads the console lines that came meanwhile
                time.sleep(0.1)
            asked = [line for line in game.browser.console if "under storage pressure" in line]
            self.assertEqual(len(asked), 1, game.browser.console)

            # With the server gone the next start plays from the cache, and a finger rolls.
            SITE.stop()
            try:
                game.open(page({"seconds": "8", "dump-state": ""}))
                game.wait_for_game_seconds(2.5)
                game.touch(*DICE_TAB)
                game.after_game_seconds(1)
                game.touch(*ROLL_BUTTON)
                game.wait_for_game_seconds(7)
                game.keep_picture("phone-portrait.png")
                profile = game.dumped_state(game.wait_for_the_end())["profile"]
            finally:
                SITE.start()
            self.assertEqual((profile["BuildObjectIndex"], profile["DiceLvl"], profile["Spins"]), (1, 1, 9), profile)
            self.assertEqual(profile["Money"], 1000 - 500 + 5000)
        finally:
            game.close()

    def test_a_new_build_waits_for_the_next_start_and_the_old_one_goes(self):
        with tempfile.TemporaryDirectory() as folder:
            site = os.path.join(folder, "web")
            shutil.copytree(SITE.folder, site)
            server = SiteServer(site)
            game = PhonePage()
            try:
                build_of_page = "document.querySelector('script[src*=\"rollhouse.js\"]').src.split('?v=')[1]"
                game.open(server.url + "index.html?seconds=300")
                self.assertTrue(game.tab.wait_for("window.rollhouseOffline === 'ready'", RUN_TIMEOUT))
                old = game.tab.evaluate(build_of_page)
                # The server gets a new build (only its name differs here) while the game plays.
                new = "0" * len(old)
                for name in ("index.html", "sw.js"):
                    path = os.path.join(site, name)
                    with open(path) as source:
                        text = source.read()
                    with open(path, "w") as out:
                        out.write(text.replace(old, new))
                    for suffix in (".br", ".gz"):
                        os.remove(path + suffix)
                game.tab.evaluate("window.rollhouseSamePage = true")
                game.tab.evaluate("navigator.serviceWorker.getRegistration().then(r => r.update()), true")
                self.assertTrue(game.settled("navigator.serviceWorker.getRegistration().then(r => !!r.waiting)"))
                # Fetched in the background, never swapped in under the running game.
                game.after_game_seconds(1)
                self.assertEqual(game.tab.evaluate("[window.rollhouseSamePage, %s]" % build_of_page), [True, old])
                # The next start plays the new build, and only its cache is left.
                game.open(server.url + "index.html?seconds=300")
                self.assertEqual(game.tab.wait_for(
                    "window.Module && Module.rollhouseRunStarted && %s" % build_of_page, RUN_TIMEOUT), new)
                self.assertTrue(game.settled("caches.keys().then(names => names.join() === 'rollhouse-%s')" % new),
                                game.tab.evaluate("caches.keys()", True))
            finally:
                game.close()
                server.close()

    def test_a_first_visit_without_the_network_says_it_is_needed_once(self):
        game = PhonePage()
        SITE.refusing = {"rollhouse.js"}
        try:
            game.open(page({}))
            line = game.tab.wait_for(
                "(() => { const e = document.getElementById('status');"
                " return e.style.display !== 'none' && e.textContent.includes('network') && e.textContent; })()",
                RUN_TIMEOUT)
            self.assertEqual(line, "Rollhouse needs the network once, to download the game; after that it plays offline.")
            game.keep_picture("phone-offline.png")
        finally:
            SITE.refusing = set()
            game.close()

    def test_a_second_tab_plays_only_when_asked_and_keeps_the_first_tabs_progress(self):
        # Web Locks, and the BroadcastChannel roll call of a browser without them (a page over plain HTTP).
        for case, browser_lacks in {"with locks": None, "with a channel only": WITHOUT_LOCKS}.items():
            with self.subTest(case):
                self.second_tab_waits_and_takes_over(browser_lacks)

    def second_tab_waits_and_takes_over(self, browser_lacks):
        first = PhonePage()
        second = None
        try:
            if browser_lacks:
                first.tab.before_each_page(browser_lacks)
            first.open(page({"seconds": "300"}, ONE_BUILD))
            self.assertTrue(first.tab.wait_for(
                "Module.rollhouseGameSeconds > 2 && !Module.rollhouseSavesInFlight"
                " && FS.readFile('%s/settings.json', {encoding: 'utf8'}).includes('\"BuildObjectIndex\": 1')"
                % SAVE_FOLDER, RUN_TIMEOUT), first.stored_file())
            second = PhonePage(beside=first)
            if browser_lacks:
                second.tab.before_each_page(browser_lacks)
            second.open(page({"seconds": "6", "dump-state": ""}, ONE_BUILD))
            self.assertEqual(second.tab.wait_for(CARD_LINE, RUN_TIMEOUT), "Rollhouse is open in another tab")
            second.keep_picture("phone-second-tab.png")
            self.assertFalse(second.tab.evaluate("!!Module.rollhouseRunStarted"), "the second tab plays beside the first")
            # The first tab builds once more while the second waits: that too is kept.
            first.touch(*BUILD_BUTTON)
            self.assertTrue(first.tab.wait_for(
                "!Module.rollhouseSavesInFlight"
                " && FS.readFile('%s/settings.json', {encoding: 'utf8'}).includes('\"BuildObjectIndex\": 2')"
                % SAVE_FOLDER, RUN_TIMEOUT), first.stored_file())

            second.touch_element("play-here")
            self.assertEqual(first.tab.wait_for(CARD_LINE, RUN_TIMEOUT), "Rollhouse is playing in another tab")
            # A touch held across slow frames builds on, so the first tab's count is read once it has stopped.
            built_first = json.loads(first.stored_file())["BuildObjectIndex"]
            profile = second.dumped_state(second.wait_for_the_end())["profile"]
            self.assertEqual(profile["BuildObjectIndex"], built_first + 1, "the first tab's builds and the second's one")
            # The stopped tab neither plays nor saves: a finger on it changes nothing.
            first.touch(*BUILD_BUTTON)
            # Its own button takes the game back: it starts again from the second tab's save, and builds on.
            first.touch_element("play-here")
            self.assertEqual(second.tab.wait_for(CARD_LINE, RUN_TIMEOUT), "Rollhouse is playing in another tab")
            self.assertTrue(first.tab.wait_for(
                "window.Module && Module.rollhouseGameSeconds > 2 && !Module.rollhouseSavesInFlight"
                " && JSON.parse(FS.readFile('%s/settings.json', {encoding: 'utf8'})).BuildObjectIndex === %d"
                % (SAVE_FOLDER, built_first + 2), RUN_TIMEOUT), first.stored_file())
        finally:
            if second:
                second.close()
            first.close()

    def test_the_screen_stays_awake_in_front_and_the_browser_keeps_its_gestures_out(self):
        game = PhonePage()
        try:
            game.browser.call("Browser.setPermission", {"permission": {"name": "screen-wake-lock"}, "setting": "granted",
                                                        "origin": SITE.url.rstrip("/")})
            game.open(page({"seconds": "300"}))
            game.wait_for_game_seconds(2.5)
            game.touch(*BUILD_BUTTON)  # the first touch starts the sound
            sound = "Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state"
            self.assertTrue(game.tab.wait_for("Module.rollhouseAwake && %s === 'running'" % sound, RUN_TIMEOUT),
                            game.browser.console[-5:])

            # Hidden behind another tab it lets the screen sleep and holds its sound; in front again, both come back.
            game.tab.call("Emulation.setFocusEmulationEnabled", {"enabled": False})
            other = game.browser.open_tab()
            try:
                self.assertTrue(game.tab.wait_for(
                    "document.visibilityState === 'hidden' && !Module.rollhouseAwake && %s === 'suspended'" % sound,
                    RUN_TIMEOUT))
            finally:
                other.close()
            game.browser.call("Target.activateTarget", {"targetId": game.tab.target})
            self.assertTrue(game.tab.wait_for(
                "document.visibilityState === 'visible' && Module.rollhouseAwake && %s === 'running'" % sound,
                RUN_TIMEOUT))

            # A pinch does not zoom and a pull from the top does not reload.
            game.tab.evaluate("window.rollhouseSamePage = true")
            game.tab.call("Input.synthesizePinchGesture", {"x": 206, "y": 400, "scaleFactor": 2,
                                                           "gestureSourceType": "touch"}, timeout=120)
            game.tab.call("Input.synthesizeScrollGesture", {"x": 206, "y": 150, "yDistance": 500,
                                                            "gestureSourceType": "touch"}, timeout=120)
            self.assertEqual(game.tab.evaluate("[window.rollhouseSamePage, visualViewport.scale]"), [True, 1])
        finally:
            game.close()

    def test_the_back_button_closes_the_open_menu_and_then_leaves_saving(self):
        game = PhonePage()
        try:
            game.open(page({"seconds": "6", "list-controls": ""}, ONE_BUILD + "at 2.5 tap SettingsButton\n"))
            game.wait_for_game_seconds(1)
            game.touch(206, 300)  # the player's first touch makes the game's history entry
            game.wait_for_game_seconds(3.5)
            game.tab.evaluate("history.back(), true")
            output = game.wait_for_the_end()
            self.assertIn("SettingsMenuClose inactive", output)
            self.assertTrue(game.tab.evaluate("location.href.includes('index.html')"), "the first back left the page")
            game.tab.evaluate("history.back(), true")
            self.assertTrue(game.tab.wait_for("location.href === 'about:blank'", RUN_TIMEOUT))
            self.assertEqual(game.stored_profile()["BuildObjectIndex"], 1)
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
        result = unittest.main(argv=[sys.argv[0], "-v"] + sys.argv[3:], exit=False).result
    finally:
        SITE.close()
    return 0 if result.wasSuccessful() else 1


if __name__ == "__main__":
    sys.exit(main())
