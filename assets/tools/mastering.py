"""Finishes sounds: brings them to a like loudness, encodes them as MP3 and checks what a player will hear."""

import tempfile
from pathlib import Path

import numpy as np

from synth import RATE, band, fade, filtered, gain, padded, samples
from workshop import AssetError, run

EFFECT_LOUDNESS = -17
MUSIC_LOUDNESS = EFFECT_LOUDNESS - 8
HIGHEST_PEAK = -1
SILENT_PEAK = -50


def decibels(amplitude):
    return 20 * np.log10(max(amplitude, 1e-10))


def peak(sound):
    return decibels(np.abs(sound).max())


def loudness(sound):
    """How loud a sound seems: the power of its louder fifths of a second, as the ear weights it."""

    def ear(pitch):
        return pitch / np.hypot(pitch, 80) * np.hypot(1.58 * pitch, 1700) / np.hypot(pitch, 1700)

    window = samples(0.2)
    power = np.mean(filtered(padded(np.atleast_2d(sound)), ear) ** 2, axis=0)
    energy = np.cumsum(np.pad(power, window))
    windows = (energy[window:] - energy[:-window]) / window
    return decibels(np.sqrt(windows[windows >= windows.max() / 4].mean()))


def levelled(sound, level):
    return sound * gain(level - loudness(sound))


def trimmed(sound):
    """The sound without the end of its tail, where it is too faint to hear."""
    last = np.flatnonzero(np.abs(sound) >= np.abs(sound).max() * gain(-54))[-1]
    return sound[: last + 1]


def rounded(sound):
    """Bends the highest peaks, so that a snap can be as loud as a chime. What is far too loud still clips."""
    excess = np.maximum(np.abs(sound) - 0.45, 0)
    return sound - np.sign(sound) * 0.6 * excess**2 / (excess + 0.1)


def encode(sound):
    """An MP3 file's bytes, and the samples that they decode to."""
    channels = np.atleast_2d(sound)
    pcm = np.round(np.clip(channels.T, -1, 1) * 32767).astype("<i2").tobytes()
    with tempfile.TemporaryDirectory() as folder:
        # Only into a file can LAME go back and note its padding, which a decoder must drop to loop cleanly.
        file = Path(folder, "sound.mp3")
        layout = ["-mm", "-b128"] if len(channels) == 1 else ["-mj", "-b192"]
        run(["lame", "--quiet", "-r", "-s", str(RATE / 1000), "--noreplaygain", *layout, "-", file], pcm)
        decoded = run(["lame", "--quiet", "--decode", "-t", file, "-"])
        return file.read_bytes(), np.frombuffer(decoded, "<i2") / 32768


def store(shop, path, sound):
    """Writes a sound as it is, unless it is silent, clips or would not keep its length."""
    if not np.isfinite(sound).all() or peak(sound) < SILENT_PEAK:
        raise AssetError(f"{path} is silent")
    data, heard = encode(sound)
    if peak(heard) > HIGHEST_PEAK:
        raise AssetError(f"{path} clips: its peak is at {peak(heard):.1f} dBFS")
    if heard.size != sound.size:
        raise AssetError(f"{path} decodes to {heard.size} samples instead of {sound.size}")
    shop.write(path, data)


def effect(shop, path, sound, level=0, longest=3):
    """Writes a sound that plays once, so many decibels louder than the others and faded out by `longest`."""
    sound = np.pad(trimmed(sound), samples(0.008))[: samples(longest)]
    sound = fade(band(sound, 45, 14000), 0.008, 0.2 * len(sound) / RATE)
    store(shop, path, rounded(levelled(sound, EFFECT_LOUDNESS + level)))


def loop(shop, path, sound, level=0):
    """Writes an effect that repeats. It has no fades: its end must already lead into its start."""
    store(shop, path, rounded(levelled(band(sound, 45, 12000), EFFECT_LOUDNESS + level)))


def music(shop, path, sound):
    store(shop, path, levelled(band(sound, 45, 14000), MUSIC_LOUDNESS))
