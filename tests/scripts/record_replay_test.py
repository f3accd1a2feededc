#!/usr/bin/env python3
"""A windowed session driven through the X server records its input; the recording replayed
headless on a fresh data folder must end in the same state dump.
Usage: record_replay_test.py GAME_EXECUTABLE   (needs a display, e.g. under xvfb-run; skips with 77 without)"""

import ctypes
import json
import os
import pathlib
import subprocess
import sys
import tempfile
import time

SKIP = 77
WINDOW_TITLE = b"Colour Toy"
FRAMES = "900"


class XWindowAttributes(ctypes.Structure):
    _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int), ("height", ctypes.c_int),
                ("border_width", ctypes.c_int), ("depth", ctypes.c_int), ("visual", ctypes.c_void_p),
                ("root", ctypes.c_ulong), ("c_class", ctypes.c_int), ("bit_gravity", ctypes.c_int),
                ("win_gravity", ctypes.c_int), ("backing_store", ctypes.c_int), ("backing_planes", ctypes.c_ulong),
                ("backing_pixel", ctypes.c_ulong), ("save_under", ctypes.c_int), ("colormap", ctypes.c_ulong),
                ("map_installed", ctypes.c_int), ("map_state", ctypes.c_int), ("all_event_masks", ctypes.c_long),
                ("your_event_mask", ctypes.c_long), ("do_not_propagate_mask", ctypes.c_long),
                ("override_redirect", ctypes.c_int), ("screen", ctypes.c_void_p)]


class XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.POINTER(ctypes.c_ubyte))]


IS_VIEWABLE = 2
Z_PIXMAP = 2
ALL_PLANES = 0xFFFFFFFFFFFFFFFF


class XInput:
    """Pointer and key events sent through the X server's test extension, as a player's would come."""

    def __init__(self):
        self.x11 = ctypes.CDLL("libX11.so.6")
        self.xtst = ctypes.CDLL("libXtst.so.6")
        self.x11.XOpenDisplay.restype = ctypes.c_void_p
        self.x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x11.XDefaultRootWindow.restype = ctypes.c_ulong
        self.x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self.x11.XQueryTree.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                                        ctypes.POINTER(ctypes.c_ulong),
                                        ctypes.POINTER(ctypes.POINTER(ctypes.c_ulong)),
                                        ctypes.POINTER(ctypes.c_uint)]
        self.x11.XFetchName.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_char_p)]
        self.x11.XTranslateCoordinates.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_int,
                                                   ctypes.c_int, ctypes.POINTER(ctypes.c_int),
                                                   ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_ulong)]
        self.x11.XFlush.argtypes = [ctypes.c_void_p]
        self.x11.XGetImage.restype = ctypes.POINTER(XImage)
        self.x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                                       ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        self.x11.XGetWindowAttributes.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(XWindowAttributes)]
        self.x11.XStringToKeysym.restype = ctypes.c_ulong
        self.x11.XStringToKeysym.argtypes = [ctypes.c_char_p]
        self.x11.XKeysymToKeycode.restype = ctypes.c_ubyte
        self.x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        self.xtst.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int,
                                                   ctypes.c_ulong]
        self.xtst.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
        self.xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
        self.display = self.x11.XOpenDisplay(None)
        if not self.display:
            raise RuntimeError("cannot open the display")
        self.root = self.x11.XDefaultRootWindow(self.display)
        self.origin = (0, 0)
        self.window = None

    def find_window(self, title):
        """The top-left corner of the shown window with this title, in screen pixels; None when absent."""
        pending = [self.root]
        while pending:
            window = pending.pop()
            name = ctypes.c_char_p()
            attributes = XWindowAttributes()
            if (self.x11.XFetchName(self.display, window, ctypes.byref(name)) and name.value == title
                    and self.x11.XGetWindowAttributes(self.display, window, ctypes.byref(attributes))
                    and attributes.map_state == IS_VIEWABLE):
                x, y, child = ctypes.c_int(), ctypes.c_int(), ctypes.c_ulong()
                self.x11.XTranslateCoordinates(self.display, window, self.root, 0, 0, ctypes.byref(x),
                                               ctypes.byref(y), ctypes.byref(child))
                self.window = window
                return x.value, y.value
            root, parent = ctypes.c_ulong(), ctypes.c_ulong()
            children, count = ctypes.POINTER(ctypes.c_ulong)(), ctypes.c_uint()
            if self.x11.XQueryTree(self.display, window, ctypes.byref(root), ctypes.byref(parent),
                                   ctypes.byref(children), ctypes.byref(count)):
                pending.extend(children[i] for i in range(count.value))
        return None

    def drawn(self, x, y):
        """Whether the window shows anything but black at (x, y): the game loop has drawn a frame."""
        image = self.x11.XGetImage(self.display, self.window, x, y, 1, 1, ALL_PLANES, Z_PIXMAP)
        return bool(image) and any(image.contents.data[i] for i in range(3))

    def move(self, x, y):
        self.xtst.XTestFakeMotionEvent(self.display, -1, self.origin[0] + x, self.origin[1] + y, 0)
        self.x11.XFlush(self.display)

    def button(self, down):
        self.xtst.XTestFakeButtonEvent(self.display, 1, 1 if down else 0, 0)
        self.x11.XFlush(self.display)

    def key(self, name):
        code = self.x11.XKeysymToKeycode(self.display, self.x11.XStringToKeysym(name))
        for down in (1, 0):
            self.xtst.XTestFakeKeyEvent(self.display, code, down, 0)
            self.x11.XFlush(self.display)
            time.sleep(0.05)


def play(x_input):
    """Taps on the model, a drag that turns it, and a key: window pixels from the top-left."""
    for x, y in [(640, 380), (600, 420), (700, 330)]:
        x_input.move(x, y)
        time.sleep(0.15)
        x_input.button(True)
        time.sleep(0.2)
        x_input.button(False)
        time.sleep(0.6)
    x_input.move(500, 360)
    x_input.button(True)
    for step in range(1, 11):
        x_input.move(500 + 25 * step, 360 - 5 * step)
        time.sleep(0.08)
    x_input.button(False)
    time.sleep(0.3)
    x_input.key(b"space")


def main():
    game = sys.argv[1]
    if not os.environ.get("DISPLAY"):
        print("no display: skipped")
        return SKIP
    try:
        x_input = XInput()
    except (OSError, RuntimeError) as error:
        print(f"no X test input ({error}): skipped")
        return SKIP
    with tempfile.TemporaryDirectory() as folder:
        out = pathlib.Path(folder)
        # The desktop bus library under the window keeps an allocation until exit; not ours.
        (out / "leaks.supp").write_text("leak:libdbus-1.so\n")
        os.environ["LSAN_OPTIONS"] = f"suppressions={out / 'leaks.supp'}"
        common = ["--scene", "Car", "--frames", FRAMES, "--window", "1280x720"]
        recording, live, replay = out / "session.json", out / "live.json", out / "replay.json"
        game_run = subprocess.Popen([game, *common, "--record", str(recording), "--dump", str(live),
                                     "--data-dir", str(out / "live-data")],
                                    stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        deadline = time.time() + 60
        while x_input.find_window(WINDOW_TITLE) is None and game_run.poll() is None and time.time() < deadline:
            time.sleep(0.1)
        origin = x_input.find_window(WINDOW_TITLE)
        if origin is None:
            output = game_run.communicate()[0]
            print(f"the game window did not appear:\n{output}")
            return SKIP if "could not be opened" in output else 1
        x_input.origin = origin
        # The first scene loads after the window shows; input is sent once a frame is drawn.
        while not x_input.drawn(640, 360) and game_run.poll() is None and time.time() < deadline:
            time.sleep(0.1)
        time.sleep(0.5)
        play(x_input)
        output = game_run.communicate(timeout=600)[0]
        if game_run.returncode != 0:
            print(f"the recorded session failed ({game_run.returncode}):\n{output}")
            return 1

        script = json.loads(recording.read_text())
        kinds = [event["type"] for event in script["events"]]
        # A busy machine may start the game loop late and miss the first taps; some must arrive.
        if "pointerDown" not in kinds or "keyDown" not in kinds:
            print(f"the recording misses the session's input: {kinds}")
            return 1

        replayed = subprocess.run([game, *common, "--headless", "--input", str(recording), "--dump", str(replay),
                                   "--data-dir", str(out / "replay-data")], capture_output=True, text=True)
        if replayed.returncode != 0:
            print(f"the replay failed ({replayed.returncode}):\n{replayed.stdout}{replayed.stderr}")
            return 1
        untouched = subprocess.run([game, *common, "--headless", "--dump", str(out / "untouched.json"),
                                    "--data-dir", str(out / "untouched-data")], capture_output=True, text=True)
        live_dump, replay_dump = json.loads(live.read_text()), json.loads(replay.read_text())
        if untouched.returncode != 0 or json.loads((out / "untouched.json").read_text()) == live_dump:
            print("the session's input changed nothing in the game's state, so the comparison proves nothing")
            return 1
        if live_dump != replay_dump:
            print("the replay ended in another state than the recorded session")
            print(json.dumps(live_dump, indent=1)[:4000])
            print(json.dumps(replay_dump, indent=1)[:4000])
            return 1
        print(f"{len(kinds)} recorded events replayed to the same state dump")
        return 0


if __name__ == "__main__":
    sys.exit(main())
