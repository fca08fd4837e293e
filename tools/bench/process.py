#!/usr/bin/env python3
"""Measures the whole process as ./play starts it, in a real window under Xvfb. It takes about five minutes.

The game is played with the mouse as a child plays it, from the loading screen through the stove, the bun,
decorating, eating and a photo to the balloon game, and back to the title. Where a hand shows a move, the mouse
presses where the hand presses and lets go where it stops; elsewhere it taps what the screen shows. It cannot
see, so it waits for what the log says a child would hear, and repeats a screen's moves until the log tells of
the next screen. The balloon game may be won or lost.

With --story it plays the story once, times nothing, and fails when the moves of a screen no longer lead on, or
when the game takes more memory than it may. ./check runs it so.
"""

import argparse
import contextlib
import dataclasses
import math
import mmap
import os
import struct
import subprocess
import sys
import tempfile
import time
from collections.abc import Callable
from pathlib import Path

PLAY = Path(__file__).resolve().parents[2] / "play"
WIDTH, HEIGHT = 1136, 640
LOADING_ORANGE = bytes((1, 125, 255))  # As Xvfb stores it: blue first.
STARTS = 5
MINIMISED_SECONDS = 10
PEAK_MEGABYTES = 230
# Long enough for the balloon game, which runs for 80 seconds and stops a while at each bomb.
PATIENCE_SECONDS = 150
# How long a screen's moves wait to lead on before they begin again.
SETTLING_SECONDS = 3

# A finger moves this many points a frame.
POINTS_A_FRAME = 8
FRAME_SECONDS = 1 / 60


# The moves. Points count from the window's lower-left corner, as the game's own do; at 1136 x 640 they are
# the game's design points too.


def press_at(point):
    x, y = point
    return f"mousemove {x} {HEIGHT - y} sleep 0.07 mousedown 1 sleep 0.05"


def tap(*point):
    return press_at(point) + " mouseup 1"


def drag(*points):
    """Presses at the first point and goes through the others a few points a frame, as a finger does."""
    words = [press_at(points[0])]
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        steps = max(1, math.ceil(math.dist((x0, y0), (x1, y1)) / POINTS_A_FRAME))
        for step in range(1, steps + 1):
            x, y = round(x0 + (x1 - x0) * step / steps), round(y0 + (y1 - y0) * step / steps)
            words.append(f"mousemove {x} {HEIGHT - y} sleep {FRAME_SECONDS:.3f}")
    return " ".join([*words, "sleep 0.05 mouseup 1"])


def pause(seconds):
    return f"sleep {seconds}"


@dataclasses.dataclass
class Cue:
    """Waits for a line of the log after the last cue of this screen: what a child would see or hear."""

    line: str


def heard(sound):
    return Cue(f"sound Sounds/{sound}")


def entering(scene):
    return f"scene '{scene}' enters"


@dataclasses.dataclass
class Screen:
    name: str
    # xdotool's words, cues to wait for, and choices made from what the log has said on this screen.
    moves: list[str | Cue | Callable[[str], list[str]]]
    leads_to: str


BELL = heard("microwaveding.mp3")
NEXT_ON_A_STEP = (1080, 562)

# The stove fries three sausages, one at a time. The hands take the tongs by the jaws.
JAWS = (734, 368)
FRYING_A_SAUSAGE = [
    drag(JAWS, (933, 281)),  # to the sausages on the tray, as the hand shows
    pause(1),
    drag(JAWS, (290, 440)),  # into the pan
    BELL,
    pause(1.2),  # while a hand goes from the jaws to the pan
    drag(JAWS, (258, 449)),  # to take the sausage out where it stopped
    pause(1.5),
    drag(JAWS, (738, 500)),  # onto the plate that has come down
    pause(2.5),
]

# The buttons of the decorating categories, down the left.
CHEESE, FLAGS, SAUCES, SIDE_DISHES = (74, 272), (74, 470), (74, 172), (74, 74)


def choose(category, item):
    """Opens a category of decorations, and puts one of them on."""
    return [tap(*category), pause(1.2), tap(*item), pause(1.2)]


STORY = [
    Screen("loading", [], entering("home")),
    Screen("home", [pause(5), tap(568, 220)], entering("types")),  # the play button, once it has spun in
    # The first hot dog, then Next.
    Screen("types", [pause(2.5), tap(255, 240), pause(1), tap(1080, 582)], entering("machines")),
    Screen("machines", [Cue("the machines have been shown"), pause(1), tap(426, 310)], entering("stove")),
    Screen(
        "stove",
        # The hand points at the button, and at it again once all three are on the plate.
        [pause(4), tap(291, 175), pause(4.5), *FRYING_A_SAUSAGE * 3, tap(291, 175), pause(2), tap(*NEXT_ON_A_STEP)],
        entering("toast"),
    ),
    Screen(
        "toast",
        [
            pause(5),
            drag((257, 179), (811, 463)),  # the bun into the toaster
            pause(2),
            drag((1010, 380), (1010, 292)),  # the lever down
            BELL,
            pause(1),
            drag((1010, 242), (1010, 330)),  # and up
            pause(1.5),
            drag((876, 432), (183, 180)),  # the bun onto the plate
            pause(2.5),
            tap(*NEXT_ON_A_STEP),
        ],
        entering("cut"),
    ),
    Screen(
        "cut",
        [
            pause(9),
            drag((1001, 271), (585, 318)),  # the knife, from the blade that the finger presses
            pause(5.5),
            drag((130, 300), (563, 281)),  # the sausage into the bun
            pause(2.5),
            tap(*NEXT_ON_A_STEP),
        ],
        entering("decorate"),
    ),
    Screen(
        "decorate",
        [pause(3), *choose(CHEESE, (215, 427)), *choose(FLAGS, (215, 544)), *choose(SIDE_DISHES, (215, 544))]
        + choose(SAUCES, (215, 310))  # ketchup, and a hand zigzags along the bun, where the finger follows it
        + [pause(1), drag((566, 252), (616, 302), (666, 252), (716, 302), (766, 252)), pause(1), tap(1080, 572)],
        entering("eat"),
    ),
    Screen(
        "eat",
        [pause(2), tap(568, 522), pause(4)]  # the bubble, then ready, steady, go
        + [tap(x, y) for x in range(380, 760, 60) for y in (230, 295, 360)]  # bites of the hot dog
        + [tap(900, 130), tap(960, 130), pause(8)]  # and of the side dish, until the time is up
        # A photo into the album, OK, close, and Next.
        + [move for point in [(1080, 582), (417, 132), (563, 227), (828, 483)] for move in (tap(*point), pause(1.2))]
        + [tap(1080, 476)],
        entering("gifts"),
    ),
    Screen("gifts", [pause(2), tap(176, 176), pause(1.2), tap(217, 346)], entering("balloons")),  # a gift, its bubble
    # Taps along the bottom, where the balloons of each lane rise, for longer than the game lasts.
    Screen("balloons", [tap(x, 160) for _ in range(200) for x in range(238, 900, 100)], "game over"),
    # Next after a win; after a loss, No to trying again.
    Screen(
        "balloons' last dialog",
        [pause(8), lambda said: [tap(687, 165) if heard("success.mp3").line in said else tap(498, 227)]],
        entering("gifts"),
    ),
    Screen("gifts", [pause(2), "key Escape", pause(1), tap(628, 227)], entering("home")),  # start over: yes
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

    def said(self):
        """All that the game has logged so far."""
        return self.log.read_text(errors="replace")

    def play(self):
        """Plays the story, and tells how much memory the game has held by the end of each screen."""
        read = 0
        for screen in STORY:
            began = time.monotonic()
            read, rounds = self.play_screen(screen, read)
            seconds = time.monotonic() - began
            times = {0: "", 1: "moves made once"}.get(rounds, f"moves made {rounds} times")
            print(
                f"  {screen.name:22} {seconds:5.1f} s  {times:19}  peak so far {self.peak_megabytes():.0f} MB",
                flush=True,
            )

    def play_screen(self, screen, read):
        """Makes a screen's moves until the log, after what has been read, tells of the next screen. Gives
        where that line ends, and how many times the moves were begun."""
        deadline = time.monotonic() + PATIENCE_SECONDS

        def end_of(line, since):
            at = self.said().find(line, since)
            return None if at < 0 else at + len(line)

        def led_on():
            return end_of(screen.leads_to, read) is not None

        def wait_until(condition, limit=deadline):
            while not condition() and time.monotonic() < limit:
                self.proc("stat")  # Exits if the game has ended.
                time.sleep(0.01)
            return condition()

        if not screen.moves:
            if not wait_until(led_on):
                self.stuck(screen)
            return end_of(screen.leads_to, read), 0
        rounds = 0
        while not led_on():
            rounds += 1
            cued = read
            for move in screen.moves:
                if led_on() or time.monotonic() > deadline:
                    break
                if isinstance(move, Cue):
                    wait_until(lambda: led_on() or end_of(move.line, cued) is not None)
                    cued = end_of(move.line, cued) or cued
                elif callable(move):
                    for words in move(self.said()[read:]):
                        xdotool(words)
                else:
                    xdotool(move)
            # A button may take a moment to lead on.
            settled = wait_until(led_on, min(deadline, time.monotonic() + SETTLING_SECONDS))
            if not settled and time.monotonic() > deadline:
                self.stuck(screen)
        return end_of(screen.leads_to, read), rounds

    def stuck(self, screen):
        lines = self.said().splitlines()
        print(*lines[-20:], sep="\n", file=sys.stderr)
        sys.exit(
            f"process.py: the story stuck on the {screen.name} screen: its moves did not lead to "
            f"\"{screen.leads_to}\" within {PATIENCE_SECONDS} s"
        )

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
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--story", action="store_true", help="only play the story, and check the memory it takes")
    story_only = parser.parse_args().story
    # The game's own settings, such as addresses to go online to, would change the story.
    for name in [name for name in os.environ if name.startswith("SIZZLE_")]:
        del os.environ[name]
    os.environ.update(SIZZLE_DEBUG="1", SDL_VIDEODRIVER="x11", SDL_AUDIODRIVER="dummy")
    with tempfile.TemporaryDirectory() as scratch, display(Path(scratch)) as pixel:
        if not story_only:
            measure_starts(Path(scratch), pixel)
        with started(Path(scratch)) as game:
            game.play()
            time.sleep(5)
            peak = game.peak_megabytes()
            if story_only:
                if peak > PEAK_MEGABYTES:
                    sys.exit(f"process.py: the game held {peak:.0f} MB at its peak, more than {PEAK_MEGABYTES}")
                print(f"process.py: the story played to its end, in {peak:.0f} MB at most")
                return
            print(f"peak memory over the game         {peak:6.0f} MB  at most {PEAK_MEGABYTES}")
            print(f"a core while minimised            {game.minimised_percent():6.1f} %   under 1")


def measure_starts(folder, pixel):
    starts = []
    for _ in range(1 + STARTS):
        wait_for("an empty screen", lambda: pixel() != LOADING_ORANGE, 10)
        with started(folder) as game:
            starts.append(game.seconds_to_first_picture(pixel))
    print(f"first picture, very first start   {starts[0]:6.2f} s   (no shader is cached yet)")
    print(f"first picture, median of {STARTS} more   {sorted(starts[1:])[STARTS // 2]:6.2f} s   at most 0.6", flush=True)


if __name__ == "__main__":
    main()
