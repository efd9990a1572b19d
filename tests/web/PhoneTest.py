"""The game as an app on a phone, in Chromium emulating one: installable, offline from its cache, one playing tab,
its screen held like a native game's. Run by BrowserTest.py, which serves the build.
"""

import base64
import json
import os
import shutil
import tempfile
import time
import unittest

import game_page
from browser import SiteServer, png_pixels
from game_page import (ONE_BUILD, RUN_TIMEOUT, SAVE_FOLDER, UNLOCKED_SAVE, WITHOUT_LOCKS, GamePage, page)


# A phone as Chromium emulates one: 412 x 915 CSS pixels at 2.625 device pixels each, touch, mobile.
PHONE = {"width": 412, "height": 915, "deviceScaleFactor": 2.625, "mobile": True}
# The same phone turned sideways.
SIDEWAYS = dict(PHONE, width=915, height=412, screenOrientation={"type": "landscapePrimary", "angle": 90})
UPRIGHT = dict(PHONE, screenOrientation={"type": "portraitPrimary", "angle": 0})
# A notched phone's insets, upright and sideways (CSS pixels).
NOTCH = {"top": 47, "right": 0, "bottom": 34, "left": 0}
SIDEWAYS_NOTCH = {"top": 0, "right": 47, "bottom": 21, "left": 47}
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
TURN_CARD = ("(() => { const card = document.getElementById('turn');"
             " return card && card.style.display !== 'none' && card.textContent; })()")
CARD_LINE = ("(() => { const card = document.getElementById('elsewhere');"
             " return card && card.style.display !== 'none' && document.getElementById('elsewhere-line').textContent; })()")
# A player further on, as the desktop writes the save.
DESKTOP_SAVE = dict(UNLOCKED_SAVE, Money=123456, Spins=42)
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

    def picture(self):
        """The phone's screen as a PNG, one pixel a CSS pixel."""
        scale = 1 / self.metrics["deviceScaleFactor"]
        return base64.b64decode(self.tab.call("Page.captureScreenshot", {"format": "png", "clip": {
            "x": 0, "y": 0, "width": self.metrics["width"], "height": self.metrics["height"], "scale": scale}})["data"])

    def keep_picture(self, name):
        """The phone's screen as its CSS pixels see it, into PHONE_SCREENSHOTS when asked for."""
        if not PHONE_SCREENSHOTS:
            return
        with open(os.path.join(PHONE_SCREENSHOTS, name), "wb") as out:
            out.write(self.picture())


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
            game_page.SITE.stop()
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
                game_page.SITE.start()
            self.assertEqual((profile["BuildObjectIndex"], profile["DiceLvl"], profile["Spins"]), (1, 1, 9), profile)
            self.assertEqual(profile["Money"], 1000 - 500 + 5000)
        finally:
            game.close()

    def test_a_notch_keeps_the_bars_and_cards_clear_and_the_world_reaches_the_edges(self):
        game = PhonePage()
        try:
            game.set_insets(NOTCH)
            game.tab.before_each_page(LAY_OUT_A_FIRST_SAVE % json.dumps(json.dumps(UNLOCKED_SAVE)))
            game.open(page({"seconds": "16", "dump-state": ""}))
            game.wait_for_game_seconds(2.5)
            # The world at the canvas's full resolution, as a phone draws it when its frames keep up.
            game.tab.evaluate("Module._rollhouse_drawing_scale(1), true")
            self.assertEqual(game.tab.evaluate("Module.rollhouseScreen.canvasInsets"), [47, 0, 34, 0])
            up = NOTCH["bottom"]
            # Under the home bar, where the dice tab stands on a phone without one, a finger meets no tab: the next
            # touch, where the build button stands moved up, builds.
            game.touch(DICE_TAB[0], 895)
            game.after_game_seconds(1)
            game.touch(BUILD_BUTTON[0], BUILD_BUTTON[1] - up)
            self.assertTrue(game.tab.wait_for(
                "!Module.rollhouseSavesInFlight && JSON.parse(FS.readFile('%s/settings.json', {encoding: 'utf8'}))"
                ".BuildObjectIndex === 1" % SAVE_FOLDER, RUN_TIMEOUT), game.stored_file())
            game.touch(DICE_TAB[0], DICE_TAB[1] - up)
            game.after_game_seconds(1)
            game.touch(ROLL_BUTTON[0], ROLL_BUTTON[1] - up)
            game.wait_for_game_seconds(8)
            # The world draws under the notch and the home bar: neither strip is the page's black.
            game.keep_picture("phone-notch.png")
            width, height, rows = png_pixels(game.picture())
            for strip in (range(0, NOTCH["top"]), range(height - NOTCH["bottom"], height)):
                black = [(x, y) for y in strip for x in range(0, width, 8) if max(rows[y][x]) < 16]
                self.assertEqual(black, [], "the world does not reach the screen's edge")
            # The still dice view drawn at half the canvas's resolution, as a phone draws it when its frames run
            # late, shows its world: the middle of the screen is the tray and the sky, not black.
            game.tab.evaluate("Module._rollhouse_drawing_scale(0.5), true")
            game.after_game_seconds(4)
            width, height, rows = png_pixels(game.picture())
            black = [(x, y) for y in range(height // 4, height // 2, 8) for x in range(0, width, 8)
                     if max(rows[y][x]) < 16]
            self.assertEqual(black, [], "the still world drawn smaller is not shown")
            profile = game.dumped_state(game.wait_for_the_end())["profile"]
            self.assertEqual((profile["BuildObjectIndex"], profile["DiceLvl"], profile["Spins"]), (1, 1, 9), profile)
        finally:
            game.close()

    def test_a_phone_turned_sideways_waits_for_it_to_be_upright_and_plays_on(self):
        game = PhonePage()
        try:
            game.tab.before_each_page(LAY_OUT_A_FIRST_SAVE % json.dumps(json.dumps(dict(UNLOCKED_SAVE, Money=5000))))
            game.open(page({"seconds": "300"}))
            game.wait_for_game_seconds(2.5)
            game.touch(*BUILD_BUTTON)
            built = ("!Module.rollhouseSavesInFlight && JSON.parse(FS.readFile('%s/settings.json', {encoding: 'utf8'}))"
                     ".BuildObjectIndex === %d")
            self.assertTrue(game.tab.wait_for(built % (SAVE_FOLDER, 1), RUN_TIMEOUT), game.stored_file())

            # Sideways, the card over the whole screen asks to turn it; the game waits behind it, saved, its clock still.
            game.set_insets(SIDEWAYS_NOTCH)
            game.turn(SIDEWAYS)
            self.assertEqual(game.tab.wait_for(TURN_CARD, RUN_TIMEOUT), "Turn your phone upright to play")
            self.assertTrue(game.tab.wait_for("Module.rollhouseHeldTurned && !Module.rollhouseSavesInFlight", RUN_TIMEOUT))
            held_at = game.tab.evaluate("Module.rollhouseGameSeconds")
            game.animation_frames(30)
            self.assertEqual(game.tab.evaluate("Module.rollhouseGameSeconds"), held_at)
            width, height, rows = png_pixels(game.picture())
            self.assertEqual((width, height), (915, 412))
            # No strip of the game between black bars: the card's colour from edge to edge.
            for x in (5, 120, width - 120, width - 5):
                self.assertEqual(rows[height // 2][x], (0x1b, 0x10, 0x30), "at x %d" % x)
            game.keep_picture("phone-landscape.png")

            # Upright again, it plays on from where it was, and a finger builds on.
            game.set_insets(NOTCH)
            game.turn(UPRIGHT)
            self.assertTrue(game.tab.wait_for("!" + TURN_CARD, RUN_TIMEOUT))
            game.wait_for_game_seconds(held_at + 1)
            game.touch(BUILD_BUTTON[0], BUILD_BUTTON[1] - NOTCH["bottom"])
            self.assertTrue(game.tab.wait_for(built % (SAVE_FOLDER, 2), RUN_TIMEOUT), game.stored_file())

            # A game started on a phone held sideways waits from its first frame, and plays once upright.
            game.set_insets(SIDEWAYS_NOTCH)
            game.turn(SIDEWAYS)
            game.open(page({"seconds": "300"}))
            self.assertTrue(game.tab.wait_for("window.Module && Module.rollhouseHeldTurned", RUN_TIMEOUT))
            held_at = game.tab.evaluate("Module.rollhouseGameSeconds")
            game.animation_frames(30)
            self.assertEqual(game.tab.evaluate("Module.rollhouseGameSeconds"), held_at)
            game.set_insets(NOTCH)
            game.turn(UPRIGHT)
            game.wait_for_game_seconds(held_at + 1)
            self.assertFalse(game.tab.evaluate(TURN_CARD))
        finally:
            game.close()

        # A desktop browser's wide window is no phone turned: it keeps the portrait game between bars.
        desktop = GamePage(metrics={"width": 1280, "height": 720, "deviceScaleFactor": 1, "mobile": False})
        try:
            desktop.tab.call("Emulation.setTouchEmulationEnabled", {"enabled": False})
            desktop.open(page({"seconds": "300"}))
            desktop.wait_for_game_seconds(1)
            self.assertFalse(desktop.tab.evaluate(TURN_CARD))
            self.assertEqual(desktop.tab.evaluate("document.getElementById('canvas').getBoundingClientRect().width"), 405)
        finally:
            desktop.close()

    @unittest.skipUnless(PHONE_SCREENSHOTS, "a picture of the way not taken, to compare")
    def test_the_picture_of_a_sideways_phone_with_the_game_spread_wide(self):
        game = PhonePage()
        try:
            game.tab.before_each_page("window.rollhouseLandscape = 'wide';"
                                      + LAY_OUT_A_FIRST_SAVE % json.dumps(json.dumps(UNLOCKED_SAVE)))
            game.set_insets(SIDEWAYS_NOTCH)
            game.turn(SIDEWAYS)
            game.open(page({"seconds": "300"}))
            game.wait_for_game_seconds(3)
            self.assertEqual(game.tab.evaluate("document.getElementById('canvas').getBoundingClientRect().width"), 915)
            game.keep_picture("phone-landscape-other.png")
        finally:
            game.close()

    def test_a_new_build_waits_for_the_next_start_and_the_old_one_goes(self):
        with tempfile.TemporaryDirectory() as folder:
            site = os.path.join(folder, "web")
            shutil.copytree(game_page.SITE.folder, site)
            server = SiteServer(site)
            game = PhonePage()
            try:
                build_of_page = "document.querySelector('script[src*=\"rollhouse.js\"]').src.split('?v=')[1]"
                game.open(server.url + "index.html?seconds=300")
                self.assertTrue(game.tab.wait_for("window.rollhouseOffline === 'ready'", RUN_TIMEOUT))
                # A later start, which the service worker serves (a first visit's page is not its client).
                game.open(server.url + "index.html?seconds=300")
                self.assertTrue(game.tab.wait_for(
                    "window.Module && Module.rollhouseRunStarted && !!navigator.serviceWorker.controller", RUN_TIMEOUT))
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
                # Fetched in the background, whole, it takes over the worker: the running game has its files.
                self.assertTrue(game.settled("caches.keys().then(names => names.join() === 'rollhouse-%s')" % new),
                                game.tab.evaluate("navigator.serviceWorker.getRegistration().then(r => JSON.stringify("
                                                  "[r.installing && r.installing.state, r.waiting && r.waiting.state,"
                                                  " r.active && r.active.scriptURL]))", True))
                # Never swapped in under the running game.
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
        game_page.SITE.refusing = {"rollhouse.js"}
        try:
            game.open(page({}))
            line = game.tab.wait_for(
                "(() => { const e = document.getElementById('status');"
                " return e.style.display !== 'none' && e.textContent.includes('network') && e.textContent; })()",
                RUN_TIMEOUT)
            self.assertEqual(line, "Rollhouse needs the network once, to download the game; after that it plays offline.")
            game.keep_picture("phone-offline.png")
        finally:
            game_page.SITE.refusing = set()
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
                                                        "origin": game_page.SITE.url.rstrip("/")})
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

    def test_progress_goes_between_the_phone_and_the_desktop_both_ways(self):
        game = PhonePage()
        carried = tempfile.TemporaryDirectory()
        try:
            game.browser.call("Browser.setDownloadBehavior", {"behavior": "allow", "downloadPath": carried.name})
            game.tab.before_each_page(LAY_OUT_A_FIRST_SAVE % json.dumps(json.dumps(UNLOCKED_SAVE)))
            game.open(page({"seconds": "20", "dump-state": ""},
                           "at 1.5 tap SettingsButton\nat 2 tap ExportProgressButton\nat 2.5 tap ImportProgressButton\n"))
            game.wait_for_game_seconds(3)
            # The phone's save, downloaded for the desktop.
            downloaded = os.path.join(carried.name, "rollhouse-progress.json")
            deadline = time.monotonic() + RUN_TIMEOUT
            while not os.path.exists(downloaded) and time.monotonic() < deadline:
                time.sleep(0.1)
            with open(downloaded) as file:
                self.assertEqual(json.load(file)["Money"], UNLOCKED_SAVE["Money"])
            # A save as the desktop's --export-progress writes it, chosen in the file picker.
            desktop = os.path.join(carried.name, "from-the-desktop.json")
            with open(desktop, "w") as file:
                json.dump(DESKTOP_SAVE, file, indent=4)
            picker = game.tab.call("Runtime.evaluate", {"expression": "document.getElementById('import-progress')"})
            game.tab.call("DOM.setFileInputFiles", {"files": [desktop], "objectId": picker["result"]["objectId"]})
            output = game.wait_for_the_end()
            self.assertEqual(game.dumped_state(output)["profile"]["Money"], DESKTOP_SAVE["Money"], output)
            backup = game.tab.evaluate("FS.readFile('%s/settings.before-import.json', {encoding: 'utf8'})" % SAVE_FOLDER)
            self.assertEqual(json.loads(backup)["Money"], UNLOCKED_SAVE["Money"])
            self.assertEqual(game.stored_profile()["Money"], DESKTOP_SAVE["Money"])
        finally:
            game.close()
            carried.cleanup()
