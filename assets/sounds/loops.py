"""Effects that go on for as long as the cooking, cutting or drinking does."""

import numpy as np

from foley import WOOD, bubble, crackle, strike, thump, whoosh
from mastering import loop
from synth import at, band, curve, mix, noise, tone, wrap


def wavering(seconds, fastest, depth, seed):
    """A level that wanders about 1, at most so many times a second, and ends where it began."""
    drift = band(noise(seconds, seed), 0.3, fastest)
    return np.exp(depth * drift / drift.std())


def sizzle(seconds, seed):
    hiss = band(noise(seconds, seed), 2500, 7500) * wavering(seconds, 30, 0.22, seed + 1)
    spitting = crackle(seconds, round(110 * seconds), 1500, 8000, seed)
    return wrap(mix(at(0, hiss, -10), at(0, spitting)), seconds)


def fry():
    seconds = 4
    simmer = band(noise(seconds, seed=5), 350, 1400) * wavering(seconds, 18, 0.35, seed=6)
    spatter = crackle(seconds, 36, 600, 2000, seed=7)
    return wrap(mix(at(0, sizzle(seconds, seed=1)), at(0, simmer, -14), at(0, spatter, -3)), seconds)


def machine():
    """Serves the rollers, the oven, the grill and the toaster: a warm hum, a fan and a ticking timer."""
    seconds = 4  # Holds a whole number of cycles of everything that is steady.
    hum = tone(curve(seconds, 131), (0.7, 1, 0.6, 0.4, 0.12, 0.15)) * (1 + 0.15 * tone(curve(seconds, 2)))
    fan = band(noise(seconds, seed=8), 300, 1300) * (1 + 0.3 * tone(curve(seconds, 12)))
    tick_tock = mix(at(0.1, strike(WOOD, 1400, 0.08)), at(0.35, strike(WOOD, 1150, 0.08), -3))
    ticks = (at(n / 2, tick_tock, -2) for n in range(2 * seconds))
    return wrap(mix(at(0, hum, -13), at(0, fan, -14), at(0, sizzle(seconds, seed=9), -9), *ticks), seconds)


def cut():
    """A bread knife saws to and fro, twice."""

    def stroke(number):
        low, high = (1300, 2600) if number % 2 == 0 else (2100, 1000)
        rasp = whoosh(0.25, low, high, octaves=1.8, seed=number)
        teeth = 1 + 0.7 * tone(curve(0.25, 45, 85, 45))
        return mix(
            at(0, rasp * teeth),
            at(0, whoosh(0.25, 350, 450, seed=number + 4), -9),
            at(0.05, crackle(0.13, 20, 1500, 6000, seed=number), -4),
        )

    return wrap(mix(*(at(n / 4, stroke(n), -2 * (n % 2)) for n in range(4))), 1)


def drinking():
    """Three slurps through a straw, each with its gulp."""
    random = np.random.default_rng(10)

    def sip(number):
        slurp = whoosh(0.42, 900, 1400 + 150 * number, 2300, octaves=0.6, crest=0.35, seed=number)
        starts, pitches = random.uniform(0.02, 0.34, 14), random.uniform(450, 1100, 14)
        bubbles = (at(start, bubble(low, 1.7 * low, 0.05), -11) for start, low in zip(starts, pitches))
        return mix(
            at(0, slurp * wavering(0.42, 45, 0.45, number), -3),
            at(0.42, thump(330, 170, 0.12), -5),
            at(0.49, bubble(190 + 15 * number, 480, 0.2)),
            *bubbles,
        )

    return wrap(mix(*(at(0.72 * n, sip(n)) for n in range(3))), 3 * 0.72)


def water():
    """Water running into a jug: a rushing stream, and the bubbles that it stirs up."""
    seconds = 3
    random = np.random.default_rng(11)
    stream = band(noise(seconds, seed=12), 500, 3200) * wavering(seconds, 12, 0.3, seed=13)
    starts, pitches = random.uniform(0, seconds - 0.1, 30), random.uniform(500, 1300, 30)
    bubbles = (at(start, bubble(low, 1.6 * low, 0.06), -9) for start, low in zip(starts, pitches))
    return wrap(mix(at(0, stream, -8), *bubbles), seconds)


def build(shop):
    # Steady noise tires the ear, and the timer's bell must be heard over it.
    loop(shop, "Sounds/fry.mp3", fry(), level=-4)
    loop(shop, "Sounds/machine.mp3", machine(), level=-5)
    loop(shop, "Sounds/cut2.mp3", cut(), level=-2)
    loop(shop, "Sounds/drinking.mp3", drinking(), level=-2)
    loop(shop, "Sounds/add water.mp3", water(), level=-4)
