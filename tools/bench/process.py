#!/usr/bin/env python3
"""Measures the whole process as ./play starts it, in a real window under Xvfb. It takes about four minutes.

The game is played with the mouse from the loading screen through the stove, the bun, decorating, eating and a
photo to the balloon game, and back to the title. The mouse is blind: it repeats a screen's moves until the log
tells of the next screen, and the balloon game may be won or lost.
"""

import contextlib
import mmap
import os
import struct
import subprocess
import sys
import tempfile
import time
from pathlib import Path

PLAY = Path(__file__).resolve().parents[2] / "play"
WIDTH, HEIGHT = 1136, 640
LOADING_ORANGE = bytes((1, 125, 255))  # As Xvfb stores it: blue first.
STARTS = 5
MINIMISED_SECONDS = 10


def touch(*points):
    """xdotool's words for a tap or a drag. The pauses let each point have a frame of its own."""
    moves = [f"mousemove {x} {HEIGHT - y} sleep 0.07" for x, y in points]
    return " ".join([moves[0], "mousedown 1 sleep 0.05", *moves[1:], "mouseup 1"])


def slowly(*points):
    return [touch(point) + " sleep 1.2" for point in points]


def entering(scene):
    return f"scene '{scene}' enters"


NEXT = touch((1105, 572))
BITES = [touch((x, y)) for x in range(380, 760, 60) for y in (230, 295, 360)]

# The moves for each screen, and the line of the log that ends them.
STORY = [
    ([], entering("home")),
    ([touch((568, 220))], entering("types")),
    ([touch((255, 240)), NEXT], entering("machines")),
    ([touch((425, 310))], entering("stove")),
    ([touch((291, 139)), touch((866, 470), (1037, 321), (1037, 421), (423, 524), (870, 602)), NEXT], entering("toast")),
    (
        [touch((200, 180), (826, 460)), touch((826, 382), (826, 460), (200, 180))]
        + [touch((966, y), (966, y - 10), (966, y)) for y in (354, 216)]
        + [NEXT],
        entering("cut"),
    ),
    ([touch((996, 260), (622, 209)), touch((130, 300), (568, 305)), NEXT], entering("decorate")),
    (
        ["sleep 3", *slowly((74, 148), (215, 427), (74, 469), (215, 544), (74, 73), (215, 544), (74, 172), (215, 310))]
        + [touch((418, 300), (568, 320), (718, 300)), NEXT],
        entering("eat"),
    ),
    (
        ["sleep 2", touch((568, 120)), "sleep 4", *BITES, touch((900, 130)), touch((960, 130)), "sleep 8"]
        + [touch((568, 120)), "sleep 2", *slowly((1080, 582), (417, 132), (563, 227), (828, 483), (1080, 476))],
        entering("gifts"),
    ),
    ([touch((175, 175))], entering("balloons")),
    ([touch((x, 160)) for x in range(238, 900, 100)], "game over"),
    # Next after a win, or No after a loss; then Escape and Yes.
    (["sleep 8", *slowly((687, 165), (507, 227)), "sleep 1 key Escape sleep 1", *slowly((628, 227))], entering("home")),
]


def wait_for(what, condition, seconds, meanwhile=lambda: time.sleep(0.002)):
    deadline = time.monotonic() + seconds
    while not condition():
        if time.monotonic() > deadline:
            sys.exit(f"process.py: waited in vain for {what}")
        meanwhile()
    return time.monotonic()


def xdotool(words):
    subprocess.run(["xdotool", *words.split()], check=True, timeout=120)


@contextlib.contextmanager
def running(command, **options):
    with subprocess.Popen(command, **options) as process:
        try:
            yield process
        finally:
            process.terminate()


@contextlib.contextmanager
def display(folder):
    """Starts Xvfb, and yields a function that reads the colour of a pixel near the screen's corner."""
    command = ["Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", f"{WIDTH}x{HEIGHT}x24", "-fbdir", folder]
    with running(command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True) as server:
        os.environ["DISPLAY"] = ":" + server.stdout.readline().strip()
        with open(folder / "Xvfb_screen0", "rb") as file:
            dump = mmap.mmap(file.fileno(), 0, prot=mmap.PROT_READ)
        header = struct.unpack_from(">20I", dump)
        header_size, row_size, colours = header[0], header[12], header[19]
        at = header_size + 12 * colours + 20 * row_size + 20 * 4
        yield lambda: dump[at : at + 3]


class Game:
    def __init__(self, process, log):
        self.process = process
        self.log = log

    def proc(self, name):
        if self.process.poll() is not None:
            sys.exit(f"process.py: the game has ended\n{self.log.read_text()}")
        return Path(f"/proc/{self.process.pid}/{name}").read_text()

    def seconds_to_first_picture(self, pixel):
        # ./play builds first, and then turns into the JVM.
        start = wait_for("the JVM", lambda: self.proc("comm") == "java\n", 1800)
        return wait_for("the first picture", lambda: pixel() == LOADING_ORANGE, 60) - start

    def play(self):
        read = 0
        for moves, line in STORY:
            words = " ".join([*moves, "sleep 0.1"])
            wait_for(f"'{line}'", lambda: line in self.log.read_text()[read:], 180, lambda: xdotool(words))
            read = self.log.read_text().index(line, read)
            print(f"  {line:24} peak so far {self.peak_megabytes():.0f} MB", flush=True)
        time.sleep(5)

    def peak_megabytes(self):
        return int(self.proc("status").split("VmHWM:")[1].split()[0]) / 1024

    def cpu_seconds(self):
        user, system = self.proc("stat").split()[13:15]
        return (int(user) + int(system)) / os.sysconf("SC_CLK_TCK")

    def minimised_percent(self):
        xdotool("search --onlyvisible --class sizzle-stand windowunmap --sync")
        time.sleep(1)
        before = self.cpu_seconds()
        time.sleep(MINIMISED_SECONDS)
        return 100 * (self.cpu_seconds() - before) / MINIMISED_SECONDS


@contextlib.contextmanager
def started(folder):
    log = folder / "log"
    with open(log, "w") as file, running([PLAY, "--data", folder / "data"], stderr=file) as process:
        yield Game(process, log)


def main():
    os.environ.update(SIZZLE_DEBUG="1", SDL_VIDEODRIVER="x11", SDL_AUDIODRIVER="dummy")
    with tempfile.TemporaryDirectory() as scratch, display(Path(scratch)) as pixel:
        starts = []
        for _ in range(1 + STARTS):
            wait_for("an empty screen", lambda: pixel() != LOADING_ORANGE, 10)
            with started(Path(scratch)) as game:
                starts.append(game.seconds_to_first_picture(pixel))
        print(f"first picture, very first start   {starts[0]:6.2f} s   (no shader is cached yet)")
        print(f"first picture, median of {STARTS} more   {sorted(starts[1:])[STARTS // 2]:6.2f} s   at most 0.6", flush=True)
        with started(Path(scratch)) as game:
            game.play()
            print(f"peak memory over the game         {game.peak_megabytes():6.0f} MB  at most 230")
            print(f"a core while minimised            {game.minimised_percent():6.1f} %   under 1")


if __name__ == "__main__":
    main()
