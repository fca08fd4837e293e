"""Buttons, and things that slide on and off the screen."""

from foley import GLASS, WOOD, bubble, crackle, pop, puff, sparkle, strike, thump, whoosh
from mastering import effect
from score import (
    BASS, CELESTA, CLARINET, DRUMS, GLOCKENSPIEL, HARP, MARIMBA, PIZZICATO, UKULELE, XYLOPHONE,
    accompany, play,
)
from synth import at, curve, damped, fade, mix, reverb, tone


def start():
    return mix(
        at(0, bubble(300, 780, 0.12), -3),
        at(0, play(MARIMBA, "C5 E5 G5 C6+E5 - -", 0.07)),
        at(0.21, play(UKULELE, "G4+C4+E4+C5 - -", 0.15), -5),
        at(0.21, sparkle(0.4, 5), -14),
    )


def select():
    return mix(at(0, bubble(380, 900, 0.14)), at(0, strike(WOOD, 784, 0.12), -5))


def tap_ok():
    return mix(at(0, select(), -5), at(0, play(MARIMBA, "G5 C6+G5 -", 0.08)))


def choose():
    return mix(
        at(0, bubble(280, 660, 0.12), -3),
        at(0, play(PIZZICATO, "C4 G4 C5", 0.07), -3),
        at(0.07, play(CELESTA, "E6 G6 -", 0.07)),
    )


def add():
    return mix(
        at(0, bubble(260, 620, 0.14)),
        at(0, puff(0.03, 900, 4000), -13),
        at(0.07, bubble(420, 1050, 0.16), -2),
        at(0.07, strike(GLASS, 1568, 0.25), -14),
    )


def delete():
    """A scrap of paper crumpled and dropped."""
    return mix(
        at(0, crackle(0.1, 22, 1200, 5000, seed=3), -5),
        at(0, whoosh(0.2, 2400, 600, crest=0.25), -7),
        at(0.1, thump(620, 260, 0.22)),
    )


def previous_page():
    return mix(at(0, whoosh(0.24, 3200, 1800, 900, crest=0.3), -6), at(0, play(MARIMBA, "G5 C5 -", 0.09)))


def next_page():
    return mix(at(0, whoosh(0.24, 900, 1800, 3200, crest=0.3), -6), at(0, play(MARIMBA, "C5 G5 -", 0.09)))


def reset():
    """Everything is swept off the plate."""
    return mix(
        at(0, damped(play(HARP, "C6 A5 G5 E5 D5 C5 A4 G4 E4 C4", 0.04), 0.85)),
        at(0, whoosh(0.55, 4500, 2000, 600, crest=0.3, seed=2), -5),
    )


def camera():
    def blade(pitch, seed):
        return mix(at(0, puff(0.07, 1500, 7000, seed)), at(0, strike(WOOD, pitch, 0.07), -2))

    return mix(
        at(0, blade(1300, 1), -2),
        at(0.02, whoosh(0.1, 2500, 3600), -12),
        at(0.11, blade(850, 2)),
        at(0.2, crackle(0.16, 30, 1800, 3000), -12),
        at(0.2, sparkle(0.25, 3, seed=4), -14),
    )


def banner_drop():
    """Cloth unrolls and bounces twice on its cord."""
    return mix(
        at(0, whoosh(0.36, 3000, 1400, 500, crest=0.6, seed=5), -4),
        at(0.28, thump(330, 196, 0.25)),
        at(0.28, puff(0.1, 400, 2500), -7),
        at(0.44, thump(390, 262, 0.18), -8),
        at(0.54, thump(440, 330, 0.14), -15),
    )


def swish():
    return mix(
        at(0, whoosh(0.36, 450, 1100, 2600, 1500, octaves=1.1, crest=0.4)),
        at(0.04, whoosh(0.28, 2500, 6000, 4000, seed=1), -14),
    )


def tap_card():
    return mix(
        at(0, whoosh(0.11, 1200, 4200, crest=0.7, seed=6), -4),
        at(0.08, puff(0.06, 900, 5000), -3),
        at(0.08, strike(WOOD, 523, 0.13)),
    )


def loading_story():
    """Follows the acts of families/loading.py, from their fourth frame: fried, tossed, caught, dressed."""
    slide = curve(1.4, 600, 1150, 1400, 1150, 560) * (1 + 0.015 * tone(curve(1.4, 7)))
    squirts = (at(2.65 + 0.15 * n, bubble(300 + 50 * n, 700 + 90 * n, 0.12), -7) for n in range(6))
    return mix(
        at(0, fade(crackle(1.1, 130, 1800, 8000), 0.05, 0.4), -3),
        at(0.9, fade(tone(slide, (1, 0.12, 0.08)), 0.15, 0.2), -13),
        at(0.9, whoosh(1.4, 700, 2800, 700), -11),
        at(2.3, thump(420, 196, 0.25)),
        *squirts,
    )


def loading():
    """A trot of three bars under the story, which ends with a bow as the hot dog cheers."""
    step = 0.15
    melody = "G4 C5 E5 G5 . E5 G5 . | A5 . F5 A5 G5 . E5 . | F5 E5 D5 F5 A5 . B5 . | C6 - -"
    strums = accompany("C C F C Dm G7", ". . 4+5+6 .") + " | C4+E4+G4+C5 - - - -"
    return mix(
        at(0, loading_story(), -2),
        at(0, play(XYLOPHONE, melody, step)),
        at(0, play(CLARINET, melody, step), -10),
        at(0, play(UKULELE, strums, step), -7),
        at(0, play(BASS, "C3 - . . G2 - . . | F2 - . . C3 - . . | D3 - . . G2 - . . | C3 - - -", step), -10),
        at(0, play(DRUMS, "shaker . rim shaker " * 6, step), -15),
        at(24 * step, play(GLOCKENSPIEL, "C6+G6 - -", step), -9),
        at(24 * step, pop(), -8),
        at(24 * step, sparkle(0.7, 8), -15),
    )


def build(shop):
    effect(shop, "Sounds/start.mp3", reverb(start()), longest=1.3)
    effect(shop, "Sounds/select.mp3", reverb(select(), 0.25), level=-2)
    effect(shop, "Sounds/tapok.mp3", reverb(tap_ok()), longest=0.7)
    effect(shop, "Sounds/choose.mp3", reverb(choose()), longest=0.9)
    effect(shop, "Sounds/add.mp3", reverb(add(), 0.3), level=-1)
    effect(shop, "Sounds/next page.mp3", reverb(next_page()), longest=0.7)
    effect(shop, "Sounds/previous page.mp3", reverb(previous_page()), longest=0.7)
    effect(shop, "Sounds/reset.mp3", reverb(reset()), longest=1.1)
    effect(shop, "Sounds/button_camera.mp3", reverb(camera(), 0.25), level=-2)
    effect(shop, "Sounds/banner drop.mp3", reverb(banner_drop(), 0.3))
    effect(shop, "Sounds/swish.mp3", reverb(swish(), 0.25), level=-2)
    effect(shop, "Sounds/tap_card.mp3", reverb(tap_card(), 0.2), level=-3)
    effect(shop, "Sounds/loading.mp3", reverb(loading(), 0.9, -12), level=-2, longest=4.9)
    # Toppings that remove themselves play this past the sound service, so without its folder.
    for path in ("Sounds/delete.mp3", "delete.mp3"):
        effect(shop, path, reverb(delete(), 0.25), level=-1)
