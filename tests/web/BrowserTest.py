"""The game in a real browser: headless Chromium plays build/web from a local server.

The page takes the game's flags from its address (a script as its text), so the same script language
drives it as on the desktop; what the game prints (--list-controls, --dump-state) is read from the page.
The phone's tests (PhoneTest.py) run with these.
Usage: BrowserTest.py SITE_FOLDER [SCREENSHOT_OUT [TEST ...]]; ROLLHOUSE_PHONE_SCREENSHOTS=FOLDER keeps the phone's
pictures (phone-portrait.png, phone-second-tab.png, phone-offline.png) there.
"""

import json
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import game_page  # noqa: E402
from browser import SiteServer, png_pixels  # noqa: E402
from game_page import (DATABASE, ONE_BUILD, RUN_TIMEOUT, SAVE_FOLDER, TWO_BUILDS, UNLOCKED_SAVE,  # noqa: E402
                       WITHOUT_TAB_LOCKS, GamePage, page)
from PhoneTest import BrowserPhoneTest  # noqa: E402,F401  (run with the others)

SCREENSHOT_OUT = None


# The sound folder as the page fills it once the sounds' package is in.
SOUND_FOLDER = "/assets/sounds"
SOUNDS_ARRIVED = "window.Module && Module.rollhouseSoundsArrived !== undefined"


def assert_the_game_is_heard(test, tab):
    """The page's sound, held until the player touched it, plays after the taps, and carries the game's sound: an
    audio buffer of the page is not silence."""
    sound = tab.wait_for(
        "window.Module && Module.SDL2 && Module.SDL2.audioContext"
        " && Module.SDL2.audioContext.state === 'running'", RUN_TIMEOUT)
    test.assertTrue(sound, "the sound did not start after the first taps")
    peak = tab.wait_for(
        "(() => { const buffer = Module.SDL2.audio && Module.SDL2.audio.currentOutputBuffer; let peak = 0;"
        " for (let c = 0; buffer && c < buffer.numberOfChannels; ++c)"
        "   for (const v of buffer.getChannelData(c)) peak = Math.max(peak, Math.abs(v));"
        " return peak > 0.001; })()", RUN_TIMEOUT)
    test.assertTrue(peak, "the page's sound is silent")


def sound_files(tab):
    """The sound files in the page's sound folder, by name, with their sizes."""
    return tab.evaluate("Object.fromEntries(FS.readdir('%s').filter(name => name.endsWith('.wav'))"
                        ".map(name => [name, FS.stat('%s/' + name).size]))" % (SOUND_FOLDER, SOUND_FOLDER))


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
            assert_the_game_is_heard(self, tab)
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


class BrowserSoundTest(unittest.TestCase):
    """The sounds come after the first frame, in a package of their own, which the service worker keeps."""

    def test_the_sounds_arrive_after_the_first_frame_and_an_offline_start_has_them_all(self):
        assets = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "sounds")
        shipped = {name: os.path.getsize(os.path.join(assets, name)) for name in os.listdir(assets)
                   if name.endswith(".wav")}
        game = GamePage()
        try:
            game.open(page({"seconds": "300"}))
            self.assertTrue(game.tab.wait_for(SOUNDS_ARRIVED, RUN_TIMEOUT), game.browser.console[-5:])
            self.assertGreater(game.tab.evaluate("Module.rollhouseSoundsArrived - window.rollhouseFirstFrame"), 0)
            self.assertEqual(sound_files(game.tab), shipped)
            self.assertTrue(game.tab.wait_for("window.rollhouseOffline === 'ready'", RUN_TIMEOUT),
                            game.browser.console[-5:])
            # With the server gone the next start has every sound from the kept build, and plays them.
            game_page.SITE.stop()
            try:
                game.open(page({"seconds": "10", "dump-state": ""}))
                game.wait_for_game_seconds(2.5)
                self.assertTrue(game.tab.wait_for(SOUNDS_ARRIVED, RUN_TIMEOUT), game.browser.console[-5:])
                self.assertEqual(sound_files(game.tab), shipped)
                game.click(270, 785)
                assert_the_game_is_heard(self, game.tab)
                output = game.wait_for_the_end()
            finally:
                game_page.SITE.start()
            self.assertNotIn("rollhouse: sound", output, "a sound file is missing")
            self.assertEqual(game.dumped_state(output)["profile"]["BuildObjectIndex"], 1, output)
        finally:
            game.close()

    def test_without_the_sounds_package_the_game_plays_on_silent_after_one_line(self):
        game = GamePage()
        game_page.SITE.refusing = {"rollhouse-sounds.data"}
        try:
            output = game.run(page({"seconds": "5", "dump-state": ""}, ONE_BUILD))
            self.assertEqual(game.dumped_state(output)["profile"]["BuildObjectIndex"], 1, output)
            told = [line for line in game.browser.console if "the sounds did not arrive" in line]
            self.assertEqual(len(told), 1, game.browser.console)
            # Nothing asked for is taken for missing: the game never reads a sound that is not there.
            self.assertNotIn("rollhouse: sound", output)
        finally:
            game_page.SITE.refusing = set()
            game.close()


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
            holder.tab.open(game_page.SITE.url + "manifest.webmanifest")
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
                    game.open(game_page.SITE.url + "manifest.webmanifest")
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


def main():
    global SCREENSHOT_OUT
    if len(sys.argv) < 2 or not os.path.isfile(os.path.join(sys.argv[1], "rollhouse.wasm")):
        print("BrowserTest: no web build in %s; run scripts/build-web" % (sys.argv[1:] or ["(none given)"])[0])
        return 1
    game_page.SITE = SiteServer(sys.argv[1])
    SCREENSHOT_OUT = sys.argv[2] if len(sys.argv) > 2 else None
    try:
        result = unittest.main(argv=[sys.argv[0], "-v"] + sys.argv[3:], exit=False).result
    finally:
        game_page.SITE.close()
    return 0 if result.wasSuccessful() else 1


if __name__ == "__main__":
    sys.exit(main())
