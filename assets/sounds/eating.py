"""Bites, and the race to eat up before the clock runs out."""

from foley import WOOD, crackle, puff, sparkle, strike, thump, whoosh
from mastering import effect
from score import BASS, CLARINET, DRUMS, GLOCKENSPIEL, MARIMBA, PIZZICATO, TRUMPET, XYLOPHONE, play
from synth import at, band, mix, reverb, struck


def bite():
    """The crust gives way, then one chew with the mouth shut."""

    def crunch(seconds, highest, seed):
        crumbs = crackle(seconds, 110, 700, highest, seed)
        return mix(at(0, struck(crumbs, 0.004) + 0.2 * crumbs), at(0, puff(seconds, 500, 2500, seed), -6))

    return mix(
        at(0, crunch(0.07, 6500, 1), -2),
        at(0.045, crunch(0.15, 5000, 2)),
        at(0.04, thump(280, 150, 0.14), -7),
        at(0.25, band(crunch(0.11, 2500, 3), 200, 1800), -7),
        at(0.25, thump(220, 140, 0.1), -14),
    )


def ready():
    """Two knocks on the dominant, a question that go() answers."""
    return mix(
        at(0, play(MARIMBA, "G4+D5 . G4+B4+D5 -", 0.1)),
        at(0, play(PIZZICATO, "G3 . G3+G4", 0.1), -4),
        at(0, play(DRUMS, "rim . rim", 0.1), -12),
    )


def go():
    return mix(
        at(0, play(XYLOPHONE, "G5 C6+E6 - -", 0.06)),
        at(0.06, play(TRUMPET, "E4+G4+C5 - -", 0.11), -2),
        at(0.06, play(PIZZICATO, "C3+C4", 0.2), -6),
        at(0, whoosh(0.4, 900, 5000, crest=0.25), -13),
    )


def clock():
    return mix(at(0, strike(WOOD, 1047, 0.17)), at(0.16, strike(WOOD, 784, 0.2), -3))


def win():
    step = 0.11
    return mix(
        at(0, play(TRUMPET, "G4 C5 E5 G5+E5 - E5+C5 G5+E5+C5 - - - - -", step)),
        at(0, play(GLOCKENSPIEL, "G5 C6 E6 G6 - E6 G6+C6 - -", step), -8),
        at(0, play(BASS, ". . . C3 - G2 C3 - - - - -", step), -11),
        at(0, play(DRUMS, "brush brush brush kick . brush kick+cymbal", step), -12),
        at(6 * step, sparkle(0.9, 10, seed=3), -14),
    )


def failed():
    """A shrug rather than a scolding: it slides down, but lands on a major chord."""
    step = 0.14
    return mix(
        at(0, play(CLARINET, "G4 - F#4 - F4 - E4 - - - -", step)),
        at(0, play(MARIMBA, "E4 . Eb4 . D4 . C4+G3 - -", step), -3),
        at(0, play(PIZZICATO, ". . . . G2 . C3", step), -5),
    )


def build(shop):
    effect(shop, "Sounds/eat.mp3", bite(), level=-2)
    effect(shop, "Sounds/ready.mp3", reverb(ready()), longest=0.7)
    effect(shop, "Sounds/go.mp3", reverb(go()), longest=0.9)
    effect(shop, "Sounds/clock.mp3", reverb(clock(), 0.25), level=-3)
    effect(shop, "Sounds/win.mp3", reverb(win(), 1.0, -12), longest=2.3)
    effect(shop, "Sounds/failed.mp3", reverb(failed(), 0.8, -13), level=-1, longest=2.1)
