"""Headless Chromium driven over the DevTools protocol, and a local server for build/web.

The protocol runs over a pipe (--remote-debugging-pipe: commands on fd 3, answers on fd 4, each message
JSON ended by a NUL byte), so no WebSocket client and no open debugging port are needed.
"""

import base64
import fcntl
import functools
import http.server
import importlib.machinery
import json
import os
import shutil
import socket
import struct
import subprocess
import threading
import time
import types
import urllib.parse
import zlib


def _serving_handler():
    """The handler of scripts/serve-web (a script without a .py name), so the tests get the headers a player's
    server sends: the precompressed copies, the wasm's type, the cache headers."""
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "serve-web")
    loader = importlib.machinery.SourceFileLoader("rollhouse_serve_web", path)
    module = types.ModuleType(loader.name)
    loader.exec_module(module)
    return module.Handler


class SiteServer:
    """Serves a folder on 127.0.0.1 at a free port until closed, as scripts/serve-web does. `stop` and `start`
    take the server away and bring it back at the same address; `refusing` (a set of file names) drops the
    connection of every request for one of them, as a network that went away would."""

    def __init__(self, folder):
        self.folder = folder
        self.refusing = set()
        self.server = None
        self.port = 0
        self.start()
        self.url = "http://127.0.0.1:%d/" % self.port

    def start(self):
        site = self

        class Handler(_serving_handler()):
            def send_head(self):
                name = urllib.parse.urlsplit(self.path).path.lstrip("/") or "index.html"
                if name in site.refusing:
                    self.close_connection = True
                    self.connection.shutdown(socket.SHUT_RDWR)
                    return None
                return super().send_head()

        handler = functools.partial(Handler, directory=self.folder)
        http.server.ThreadingHTTPServer.allow_reuse_address = True
        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", self.port), handler)
        self.port = self.server.server_address[1]
        self.thread = threading.Thread(target=self.server.serve_forever, daemon=True)
        self.thread.start()

    def stop(self):
        self.server.shutdown()
        self.server.server_close()

    def close(self):
        self.stop()


def chromium_binary():
    for name in ("chromium", "chromium-browser", "google-chrome"):
        found = shutil.which(name)
        if found:
            return found
    raise RuntimeError("no chromium on PATH (scripts/install-deps installs it)")


class Browser:
    """One headless Chromium with its own profile folder (and so its own IndexedDB), and its first page, `tab`."""

    def __init__(self, profile, size=(540, 960)):
        to_browser_read, self._to_browser = os.pipe()
        self._from_browser, from_browser_write = os.pipe()
        # Copied above the descriptors Chromium reads first: when the caller has 3 free, os.pipe() returns 3,
        # and dup2(3, 3) would leave it closed at the exec.
        child_ends = [fcntl.fcntl(end, fcntl.F_DUPFD_CLOEXEC, 10) for end in (to_browser_read, from_browser_write)]
        os.close(to_browser_read)
        os.close(from_browser_write)

        def wire_pipes():
            os.dup2(child_ends[0], 3)
            os.dup2(child_ends[1], 4)

        args = [chromium_binary(), "--headless=new", "--remote-debugging-pipe",
                "--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--ignore-gpu-blocklist",
                "--user-data-dir=" + str(profile), "--window-size=%d,%d" % size,
                "--no-first-run", "--no-default-browser-check", "--disable-background-timer-throttling",
                "--disable-renderer-backgrounding", "--autoplay-policy=no-user-gesture-required"]
        # Chromium refuses to run as root with its sandbox on; a normal user keeps it.
        if os.geteuid() == 0:
            args.append("--no-sandbox")
        self.process = subprocess.Popen(args + ["about:blank"], preexec_fn=wire_pipes, close_fds=False,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        for end in child_ends:
            os.close(end)
        self._buffer = b""
        self._next_id = 0
        self.console = []
        self.tab = self.open_tab()

    def open_tab(self, new_window=False):
        """A new page in this browser, sharing its storage; in a window of its own when `new_window`, so that
        neither page hides the other."""
        target = self.call("Target.createTarget", {"url": "about:blank", "newWindow": new_window})["targetId"]
        session = self.call("Target.attachToTarget", {"targetId": target, "flatten": True})["sessionId"]
        tab = Tab(self, target, session)
        for domain in ("Page", "Runtime"):
            tab.call(domain + ".enable")
        return tab

    def close(self):
        try:
            self.call("Browser.close")
        except Exception:
            pass
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        os.close(self._to_browser)
        os.close(self._from_browser)

    def call(self, method, params=None, session=None, timeout=60):
        """Sends one command, to the browser or to the page of `session`, and returns its result."""
        self._next_id += 1
        message = {"id": self._next_id, "method": method, "params": params or {}}
        if session:
            message["sessionId"] = session
        os.write(self._to_browser, json.dumps(message).encode() + b"\0")
        deadline = time.monotonic() + timeout
        while True:
            answer = self._read(deadline)
            if answer.get("id") == self._next_id:
                if "error" in answer:
                    raise RuntimeError("%s: %s" % (method, answer["error"]))
                return answer.get("result", {})
            if answer.get("method") == "Runtime.consoleAPICalled":
                self.console.append(" ".join(str(a.get("value", a.get("description", ""))) for a in answer["params"]["args"]))

    def _read(self, deadline):
        while b"\0" not in self._buffer:
            if time.monotonic() > deadline or self.process.poll() is not None:
                raise RuntimeError("no answer from chromium")
            chunk = os.read(self._from_browser, 1 << 16)
            if not chunk:
                raise RuntimeError("chromium closed the pipe")
            self._buffer += chunk
        message, self._buffer = self._buffer.split(b"\0", 1)
        return json.loads(message)

    # The first page's, for a test with one page.
    def before_each_page(self, script):
        self.tab.before_each_page(script)

    def open(self, url):
        self.tab.open(url)

    def evaluate(self, expression, await_promise=False):
        return self.tab.evaluate(expression, await_promise)

    def wait_for(self, expression, timeout):
        return self.tab.wait_for(expression, timeout)

    def screenshot(self):
        return self.tab.screenshot()


class Tab:
    """One page of a Browser."""

    def __init__(self, browser, target, session):
        self.browser = browser
        self.target = target
        self.session = session

    def call(self, method, params=None, timeout=60):
        return self.browser.call(method, params, self.session, timeout)

    def close(self):
        self.browser.call("Target.closeTarget", {"targetId": self.target})

    def before_each_page(self, script):
        """Runs `script` in every page this tab loads from now on, before the page's own scripts."""
        self.call("Page.addScriptToEvaluateOnNewDocument", {"source": script})

    def open(self, url):
        self.call("Page.navigate", {"url": url})

    def evaluate(self, expression, await_promise=False):
        """The value of `expression` in the page; with `await_promise`, of the promise it gives, once settled."""
        result = self.call("Runtime.evaluate",
                           {"expression": expression, "returnByValue": True, "awaitPromise": await_promise})
        if "exceptionDetails" in result:
            raise RuntimeError("%s: %s" % (expression, result["exceptionDetails"]))
        return result["result"].get("value")

    def wait_for(self, expression, timeout):
        """Polls `expression` until it is truthy and returns its value; None when `timeout` seconds pass."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            try:
                value = self.evaluate(expression)
            except RuntimeError:
                value = None  # the page is between two documents
            if value:
                return value
            time.sleep(0.1)
        return None

    def screenshot(self):
        """The page as a PNG, as it is on screen."""
        return base64.b64decode(self.call("Page.captureScreenshot", {"format": "png"})["data"])


def png_pixels(png):
    """Width, height and rows of (r, g, b) of an 8-bit RGB or RGBA PNG, as Chromium writes them."""
    assert png[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
    position, chunks, header = 8, [], None
    while position < len(png):
        length, kind = struct.unpack(">I4s", png[position:position + 8])
        body = png[position + 8:position + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            chunks.append(body)
        position += 12 + length
    width, height, depth, colour = header[:4]
    assert depth == 8 and colour in (2, 6), "unexpected PNG format"
    channels = 3 if colour == 2 else 4
    raw = zlib.decompress(b"".join(chunks))
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            corner = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + up) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 0xFF
            elif kind == 4:
                estimate = left + up - corner
                nearest = min((abs(estimate - left), 0, left), (abs(estimate - up), 1, up),
                              (abs(estimate - corner), 2, corner))[2]
                line[i] = (line[i] + nearest) & 0xFF
        rows.append([tuple(line[x * channels:x * channels + 3]) for x in range(width)])
        previous = line
    return width, height, rows
