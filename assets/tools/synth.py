"""The raw material of sound: tones, noise, filters, envelopes and mixing.

A sound is a numpy array with time along its last axis. Times are in seconds, pitches in hertz, levels in
decibels. Filters treat a sound as a ring, so a filtered loop is still a loop.
"""

import numpy as np

RATE = 44100


def samples(seconds):
    return round(seconds * RATE)


def times(seconds):
    return np.arange(samples(seconds)) / RATE


def gain(decibels):
    return 10 ** (decibels / 20)


def curve(seconds, *values):
    """A line through the values, which are spread evenly over the time."""
    return np.interp(times(seconds), np.linspace(0, seconds, len(values)), values)


def fade(sound, rise, fall):
    """Eases both ends of a sound to nothing."""
    elapsed = np.arange(sound.shape[-1]) / RATE
    opening = np.minimum(elapsed / rise, 1) * np.minimum(elapsed[::-1] / fall, 1)
    return sound * np.sin(opening * np.pi / 2) ** 2


def struck(sound, rise=0.001):
    """Makes a steady sound start at once and die away by its end, like something that was hit."""
    return fade(sound * gain(np.linspace(0, -50, len(sound))), rise, 0.003)


def damped(sound, seconds):
    """Stills a ringing sound within that time, as a hand laid on the strings would."""
    return fade(sound[: samples(seconds)], 0.001, 0.7 * seconds)


def tone(pitch, overtones=(1,)):
    """A tone that follows a curve of pitches, with its harmonics in the given strengths."""
    phase = 2 * np.pi * np.cumsum(pitch) / RATE
    return sum(strength * np.sin(number * phase) for number, strength in enumerate(overtones, 1))


def noise(seconds, seed):
    return np.random.default_rng(seed).standard_normal(samples(seconds))


def padded(sound):
    """The sound with silence added, up to a round length. Others can take ten times as long to filter."""
    length = sound.shape[-1]
    unit = 1 << max(length.bit_length() - 4, 0)
    return mix(np.zeros(sound.shape[:-1] + (length + -length % unit,)), sound)


def filtered(sound, response):
    """Weights a sound's spectrum by a function of the pitch."""
    length = sound.shape[-1]
    return np.fft.irfft(np.fft.rfft(sound) * response(np.fft.rfftfreq(length, 1 / RATE)), length)


def band(sound, low, high):
    """Keeps what lies between two pitches, falling off by 12 dB an octave outside."""
    return filtered(sound, lambda hz: hz**2 / np.hypot(hz**2, low**2) / np.hypot(1, (hz / high) ** 2))


def swept(sound, centre, octaves):
    """Passes a sound through a band, so many octaves wide, whose centre follows a curve of pitches."""
    size = 512
    window = np.hanning(size)
    pitches = np.fft.rfftfreq(size, 1 / RATE) + 1
    source = np.pad(sound, size)
    result = np.zeros_like(source)
    for start in range(0, len(source) - size, size // 4):
        now = centre[np.clip(start - size // 2, 0, len(centre) - 1)]
        response = 1 / (1 + (2 * np.log2(pitches / now) / octaves) ** 2) ** 1.5 / np.sqrt(now)
        frame = np.fft.rfft(source[start : start + size] * window)
        result[start : start + size] += np.fft.irfft(frame * response) * window
    return result[size:-size]


def at(start, sound, level=0):
    """A layer for mix(): the sound, starting then, with its peak at that level."""
    return np.pad(sound * gain(level) / np.abs(sound).max(), (samples(start), 0))


def mix(*layers):
    """The sum of sounds, as long as the longest."""
    result = np.zeros(max(layers, key=np.size).shape)
    for layer in layers:
        result[..., : layer.shape[-1]] += layer
    return result


def wrap(sound, seconds):
    """Makes a loop of that length: whatever rings on past the end is heard at the start."""
    length = samples(seconds)
    turns = np.split(sound, range(length, sound.shape[-1], length), axis=-1)
    return mix(np.zeros(sound.shape[:-1] + (length,)), *turns)


def reverb(sound, seconds=0.5, level=-16, seed=0):
    """The sound with the echo of a room, which lasts that long and loses its treble first."""
    hiss = noise(seconds, seed)
    treble = np.exp(-6 * times(seconds) / seconds)
    echo = struck(band(hiss, 250, 2500) + treble * band(hiss, 2500, 8000), rise=0.02)
    dry = padded(np.pad(sound, (0, len(echo))))
    room = np.fft.rfft(echo / np.linalg.norm(echo), len(dry))
    return filtered(dry, lambda _: 1 + gain(level) * room)
