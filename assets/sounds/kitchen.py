"""Cooking: food is put down, gets done or burns, and the cook is cheered."""

from foley import BELL, WOOD, bubble, crackle, pop, puff, sparkle, strike, thump, whoosh
from mastering import effect
from score import BASS, BASSOON, CELESTA, DRUMS, GLOCKENSPIEL, HARP, STEEL_DRUM, UKULELE, XYLOPHONE, play
from synth import at, damped, mix, reverb


def put_down():
    """A plump sausage lands and wobbles."""
    return mix(
        at(0, thump(420, 210, 0.2)),
        at(0, puff(0.08, 700, 3500), -7),
        at(0.01, crackle(0.08, 10, 1500, 4000), -13),
        at(0.09, bubble(300, 640, 0.16), -4),
    )


def timer_bell():
    return mix(at(0, strike(WOOD, 900, 0.05), -10), at(0.015, strike(BELL, 1568, 2.0)))


def burnt():
    """A puff of smoke, the last of the fat, and an "uh-oh"."""
    return mix(
        at(0, thump(220, 110, 0.35), -5),
        at(0, whoosh(1.5, 900, 4200, 3400, 2200, octaves=2, crest=0.08), -5),
        at(0.03, crackle(1.0, 45, 1200, 6000, seed=2), -5),
        at(0.4, play(BASSOON, "G3 - . E3 - - - -", 0.1), -2),
    )


def stars():
    """Heard very often, so it is quick and light."""
    return mix(at(0, play(CELESTA, "G5 C6 E6 G6 C7 - -", 0.05)), at(0.1, sparkle(0.55, 9, seed=1), -8))


def celebration():
    """Lasts as long as the confetti."""
    step = 0.125
    melody = "C5 E5 G5 C6 - G5 A5 - B5 - C6+E5+G5 - - - - -"
    strums = "G4+C4+E4 - - G4+C4+E4 - - A4+C4+F4 - G4+B3+D4 - G4+C4+E4+C5 - - - - - - -"
    players = mix(
        at(0, play(STEEL_DRUM, melody, step)),
        at(0, play(XYLOPHONE, melody, step), -5),
        at(0, play(UKULELE, strums, step), -4),
        at(0, play(BASS, "C3 - . C3 - . F2 - G2 - C3 - - - - -", step), -10),
        at(0, play(DRUMS, "kick shaker shaker brush . shaker brush . brush brush kick+cymbal", step), -11),
        at(10 * step, play(GLOCKENSPIEL, "C6 E6 G6 C7", 0.07), -9),
        at(10 * step, sparkle(1.3, 16, seed=2), -12),
    )
    flourish = damped(play(HARP, "C4 E4 G4 A4", 0.035), 0.6)
    return mix(at(0, pop(), -4), at(0, flourish, -10), at(0.14, players))


def build(shop):
    effect(shop, "Sounds/fontin.mp3", reverb(put_down(), 0.3))
    effect(shop, "Sounds/microwaveding.mp3", reverb(timer_bell()), level=1, longest=1.8)
    effect(shop, "Sounds/baking.mp3", reverb(burnt()))
    effect(shop, "Sounds/all star .mp3", reverb(stars(), 0.8, -12), level=-1, longest=1.2)
    effect(shop, "Sounds/hot dog animation.mp3", reverb(celebration(), 1.0, -12))
