"""A headless Chromium driven over the DevTools protocol, and the local server of a built page.

Input reaches the page as the browser's own mouse and touch events (Input.dispatchMouseEvent and
Input.dispatchTouchEvent), never through a call into the game.
"""
import base64
import json
import os
import shutil
import subprocess
import tempfile
import threading
import time
import urllib.request

import websocket

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.dirname(os.path.dirname(HERE))


def find_chromium():
    """The browser named by RAGFLING_CHROMIUM, else one on PATH."""
    named = os.environ.get("RAGFLING_CHROMIUM")
    if named:
        return named
    for name in ("chromium", "chromium-browser", "google-chrome"):
        path = shutil.which(name)
        if path:
            return path
    return None


class Server:
    """web/serve.py on a free port of 127.0.0.1, serving FOLDER."""

    def __init__(self, folder):
        self.process = subprocess.Popen(["python3", os.path.join(SOURCE, "web", "serve.py"), folder, "0"],
                                        stdout=subprocess.PIPE, text=True)
        line = self.process.stdout.readline()
        if not line.startswith("serving "):
            raise RuntimeError("the page server did not start: " + line)
        self.url = line.split()[1]

    def close(self):
        self.process.terminate()
        self.process.wait(timeout=10)


class Browser:
    """One headless Chromium with one page, its console lines collected as they come."""

    def __init__(self, width, height, mobile=False):
        chromium = find_chromium()
        if not chromium:
            raise RuntimeError("no Chromium found (install chromium, or set RAGFLING_CHROMIUM)")
        self.profile = tempfile.mkdtemp(prefix="ragfling-chromium-")
        args = [chromium, "--headless=new", "--remote-debugging-port=0", "--user-data-dir=" + self.profile,
                "--no-first-run", "--no-default-browser-check", "--disable-background-networking",
                "--disable-component-update", "--disable-sync", "--disable-quic", "--disable-extensions",
                "--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--ignore-gpu-blocklist",
                "--disable-background-timer-throttling", "--disable-renderer-backgrounding",
                "--disable-backgrounding-occluded-windows", "--autoplay-policy=user-gesture-required",
                f"--window-size={width},{height}", "about:blank"]
        # Chromium will not start as root without it; it turns the browser's own protection off.
        if hasattr(os, "geteuid") and os.geteuid() == 0:
            args.insert(1, "--no-sandbox")
        self.process = subprocess.Popen(args, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        port = self._devtools_port()
        pages = json.load(urllib.request.urlopen(f"http://127.0.0.1:{port}/json/list", timeout=10))
        page = next(p for p in pages if p["type"] == "page")
        self.ws = websocket.create_connection(page["webSocketDebuggerUrl"], timeout=60, suppress_origin=True)
        self.next_id = 0
        self.console = []
        self.lock = threading.Lock()
        self.replies = {}
        self.reader = threading.Thread(target=self._read, daemon=True)
        self.reader.start()
        self.call("Runtime.enable")
        self.call("Page.enable")
        self.call("Log.enable")
        self.call("Emulation.setDeviceMetricsOverride", width=width, height=height, deviceScaleFactor=1,
                  mobile=mobile)
        if mobile:
            self.call("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)

    def _devtools_port(self):
        marker = os.path.join(self.profile, "DevToolsActivePort")
        deadline = time.time() + 30
        while time.time() < deadline:
            if os.path.exists(marker):
                with open(marker) as f:
                    first = f.readline().strip()
                if first:
                    return int(first)
            if self.process.poll() is not None:
                raise RuntimeError("Chromium stopped at its start")
            time.sleep(0.05)
        raise RuntimeError("Chromium did not open its DevTools port")

    def _read(self):
        while True:
            try:
                message = json.loads(self.ws.recv())
            except Exception:
                return
            if "id" in message:
                with self.lock:
                    self.replies[message["id"]] = message
            elif message.get("method") == "Runtime.consoleAPICalled":
                args = message["params"]["args"]
                text = " ".join(str(a.get("value", a.get("description", ""))) for a in args)
                with self.lock:
                    self.console.append(text)
            elif message.get("method") == "Runtime.exceptionThrown":
                details = message["params"]["exceptionDetails"]
                text = details.get("exception", {}).get("description") or details.get("text", "")
                with self.lock:
                    self.console.append("uncaught: " + text)
            elif message.get("method") == "Log.entryAdded":
                entry = message["params"]["entry"]
                with self.lock:
                    self.console.append(f"browser {entry.get('level')}: {entry.get('text')} {entry.get('url', '')}")

    def send(self, method, **params):
        """Sends a command without waiting for its answer (input keeps its pace); returns its id."""
        with self.lock:
            self.next_id += 1
            ident = self.next_id
        self.ws.send(json.dumps({"id": ident, "method": method, "params": params}))
        return ident

    def call(self, method, **params):
        ident = self.send(method, **params)
        deadline = time.time() + 60
        while time.time() < deadline:
            with self.lock:
                reply = self.replies.pop(ident, None)
            if reply is not None:
                if "error" in reply:
                    raise RuntimeError(f"{method}: {reply['error']}")
                return reply.get("result", {})
            time.sleep(0.002)
        raise RuntimeError(f"{method}: no answer")

    def evaluate(self, expression):
        result = self.call("Runtime.evaluate", expression=expression, returnByValue=True)
        return result.get("result", {}).get("value")

    def lines(self):
        with self.lock:
            return list(self.console)

    def clear_console(self):
        with self.lock:
            self.console.clear()

    def wait_for_line(self, text, seconds):
        deadline = time.time() + seconds
        while time.time() < deadline:
            if any(text in line for line in self.lines()):
                return True
            time.sleep(0.05)
        return False

    def wait_for(self, expression, seconds):
        deadline = time.time() + seconds
        while time.time() < deadline:
            try:
                if self.evaluate(expression):
                    return True
            except RuntimeError:
                pass  # the page is between two documents
            time.sleep(0.05)
        return False

    def open(self, url):
        self.call("Page.navigate", url=url)

    def reload(self):
        self.call("Page.reload", ignoreCache=True)

    def screenshot(self, path):
        data = self.call("Page.captureScreenshot", format="png")["data"]
        with open(path, "wb") as f:
            f.write(base64.b64decode(data))

    def canvas_rect(self):
        return self.evaluate("(() => { const r = document.getElementById('canvas').getBoundingClientRect();"
                             " return [r.left, r.top, r.width, r.height]; })()")

    def mouse(self, kind, x, y, pressed):
        self.send("Input.dispatchMouseEvent", type=kind, x=x, y=y, button="left", buttons=1 if pressed else 0,
                  clickCount=1)

    def touch(self, kind, points):
        self.send("Input.dispatchTouchEvent", type=kind,
                  touchPoints=[{"x": x, "y": y, "id": i, "radiusX": 1, "radiusY": 1, "force": 1}
                               for i, (x, y) in points])

    def close(self):
        try:
            self.ws.close()
        except Exception:
            pass
        self.process.terminate()
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()
        shutil.rmtree(self.profile, ignore_errors=True)
