"""Small everyday noises, from which the effects are put together."""

import numpy as np

from synth import at, band, curve, fade, mix, noise, struck, swept, times, tone

# How things ring: each mode's pitch, strength and duration, as parts of the lowest mode's.
WOOD = ((1, 1, 1), (1.58, 0.4, 0.6), (2.57, 0.45, 0.45), (4.1, 0.2, 0.3), (5.9, 0.1, 0.2))
GLASS = ((1, 1, 1), (1.004, 0.3, 0.9), (2.76, 0.25, 0.45), (5.4, 0.08, 0.2))
BELL = ((1, 1, 1), (1.003, 0.4, 1), (2.02, 0.4, 0.8), (2.71, 0.7, 0.7), (3.9, 0.3, 0.5), (5.1, 0.3, 0.35))

# C major pentatonic from C6, which agrees with both tunes and with every cue.
SPARKLE_PITCHES = 1046.5 * 2 ** (np.array([0, 2, 4, 7, 9, 12, 14, 16, 19, 21]) / 12)


def puff(seconds, low, high, seed=0, rise=0.001):
    """A burst of noise between two pitches."""
    return struck(band(noise(seconds, seed), low, high), rise)


def strike(material, pitch, seconds):
    """A blow on a thing of that material: the contact, then the ringing."""
    modes = (
        strength * struck(tone(curve(seconds * lasting, pitch * ratio)))
        for ratio, strength, lasting in material
        if pitch * ratio < 16000
    )
    return mix(at(0, mix(*modes)), at(0, puff(0.02, pitch, 7000), -14))


def bubble(low, high, seconds):
    """A drop or a bubble, whose pitch rises as it closes."""
    rising = high + (low - high) * np.exp(-5 * times(seconds) / seconds)
    return struck(tone(rising, (1, 0.18, 0.06)), rise=0.003)


def thump(high, low, seconds):
    """Something soft landing. The overtones carry it on a small loudspeaker."""
    falling = low + (high - low) * np.exp(-9 * times(seconds) / seconds)
    return struck(tone(falling, (1, 0.45, 0.22, 0.1, 0.04)), rise=0.003)


def whoosh(seconds, *pitches, octaves=1.4, crest=0.45, seed=0):
    """A breath that sweeps through the pitches, loudest that part of the way through."""
    air = swept(noise(seconds, seed), curve(seconds, *pitches), octaves)
    return fade(air, seconds * crest, seconds * (1 - crest))


def crackle(seconds, count, low, high, seed=0):
    """Tiny snaps at random times, each of its own colour, a few loud and many faint."""
    random = np.random.default_rng(seed)

    def snap():
        pitch = low * (high / low) ** random.random()
        grain = puff(random.uniform(0.006, 0.025), pitch * 0.8, pitch * 1.25, random.integers(10**6), 0.0003)
        return at(random.uniform(0, seconds), grain, -20 * random.random() ** 0.6)

    return mix(*(snap() for _ in range(count)))


def sparkle(seconds, count, seed=0):
    """A sprinkle of tiny chimes that thins out."""
    random = np.random.default_rng(seed)
    chimes = (
        at(seconds * part**1.4, strike(GLASS, random.choice(SPARKLE_PITCHES[4:]), 0.45), -14 * part)
        for part in (np.arange(count) + random.uniform(0, 0.6, count)) / count
    )
    return mix(*chimes)


def pop(seed=0):
    """A cork or a party popper."""
    return mix(at(0, puff(0.09, 600, 5000, seed)), at(0, thump(620, 240, 0.13), -2))
