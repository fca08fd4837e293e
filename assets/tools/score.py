"""Plays written notes on the sound font's instruments, through FluidSynth.

Notes are words, one for each step of time: "C5" or "Bb4" is a note, "C4+E4+G4" a chord and "shaker" a drum;
"-" holds what went before and "." is a rest. Bar lines, "|", are there for the reader.
"""

import os
import re
import struct
import tempfile
from functools import reduce
from itertools import takewhile
from pathlib import Path
from typing import NamedTuple

import numpy as np

from mastering import levelled, trimmed
from synth import RATE, gain, mix, reverb, wrap
from workshop import AssetError, run

SOUND_FONT = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3"
TICKS_A_SECOND = 1000
NOTE_OFF, NOTE_ON, CONTROL, PROGRAM = 0x80, 0x90, 0xB0, 0xC0
BANK_SELECT = 0
END_OF_TRACK = (0xFF, 0x2F, 0)


class Instrument(NamedTuple):
    program: int
    bank: int = 0
    channel: int = 0
    strum: float = 0  # Seconds from one note of a chord to the next.


CELESTA = Instrument(8)
GLOCKENSPIEL = Instrument(9)
VIBRAPHONE = Instrument(11)
MARIMBA = Instrument(12)
XYLOPHONE = Instrument(13)
GUITAR = Instrument(24, strum=0.014)
UKULELE = Instrument(24, bank=8, strum=0.011)
BASS = Instrument(32)
PIZZICATO = Instrument(45)
HARP = Instrument(46, strum=0.025)
TRUMPET = Instrument(56)
BASSOON = Instrument(70)
CLARINET = Instrument(71)
FLUTE = Instrument(73)
STEEL_DRUM = Instrument(114)
DRUMS = Instrument(40, channel=9)

DRUM_KEYS = {"kick": 36, "rim": 37, "brush": 38, "cymbal": 49, "bongo": 60, "conga": 63, "shaker": 70}
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}

# Each chord as two notes for the bass, then four for the hand that strums or picks.
CHORDS = {
    "C": "C3 G2 G3 C4 E4 G4",
    "C7": "C3 G2 Bb3 C4 E4 G4",
    "Dm": "D3 A2 A3 D4 F4 A4",
    "D7": "D3 A2 A3 C4 F#4 A4",
    "Em": "E2 B2 G3 B3 E4 G4",
    "F": "F2 C3 A3 C4 F4 A4",
    "Fm": "F2 C3 Ab3 C4 F4 Ab4",
    "G": "G2 D3 G3 B3 D4 G4",
    "G7": "G2 D3 G3 B3 D4 F4",
    "Gm": "G2 D3 G3 Bb3 D4 G4",
    "Am": "A2 E2 A3 C4 E4 A4",
    "Bb": "Bb2 F2 F3 Bb3 D4 F4",
}


def accompany(chords, pattern):
    """Notes that play a pattern over each chord in turn. Its digits pick from the chord's six notes."""

    def bar(notes):
        return re.sub("[1-6]", lambda digit: notes[int(digit[0]) - 1], pattern)

    return " | ".join(bar(CHORDS[chord].split()) for chord in chords.split())


def steps(notes):
    return notes.replace("|", " ").split()


def silence(notes):
    """Rests that last as long as the notes."""
    return " ." * len(steps(notes)) + " "


def key(name):
    """A note's or a drum's MIDI key."""
    if name in DRUM_KEYS:
        return DRUM_KEYS[name]
    if not (note := re.fullmatch(r"([A-G])([#b]?)(\d)", name)):
        raise AssetError(f"{name!r} is not a note")
    return 12 * (int(note[3]) + 1) + SEMITONES[note[1]] + {"#": 1, "b": -1, "": 0}[note[2]]


def perform(instrument, notes, step, swing):
    """Yields times and MIDI messages, leaning on the beats and a little uneven, as a player would."""
    random = np.random.default_rng(instrument.program)
    words = steps(notes)

    def time(index):
        return (index + swing * (index % 2)) * step

    for index, word in enumerate(words):
        if word in ("-", "."):
            continue
        held = len(list(takewhile("-".__eq__, words[index + 1 :])))
        end = time(index + 1 + held) - 0.08 * step
        for order, name in enumerate(word.split("+")):
            velocity = (90, 76, 84, 76)[index % 4] + random.integers(-4, 5)
            start = time(index) + order * instrument.strum
            yield start, (NOTE_ON + instrument.channel, key(name), velocity)
            yield max(end, start + 0.01), (NOTE_OFF + instrument.channel, key(name), 0)


def midi_file(instrument, events):
    """A MIDI file of one track. At its default tempo, a beat is half a second."""
    track = [0, CONTROL + instrument.channel, BANK_SELECT, instrument.bank]
    track += [0, PROGRAM + instrument.channel, instrument.program]
    now = 0
    for time, message in sorted(events):
        wait = round(time * TICKS_A_SECOND) - now
        track += [0x80 | wait >> 14, 0x80 | wait >> 7 & 0x7F, wait & 0x7F, *message]
        now += wait
    track += [0, *END_OF_TRACK]
    header = struct.pack(">4sI3H", b"MThd", 6, 0, 1, TICKS_A_SECOND // 2)
    return header + struct.pack(">4sI", b"MTrk", len(track)) + bytes(track)


def play(instrument, notes, step, swing=0):
    """The dry sound of notes, a step lasting so many seconds. Swing delays every second step by that part."""
    with tempfile.TemporaryDirectory() as folder:
        midi, commands, output = (Path(folder, name) for name in ("notes.mid", "commands", "sound.raw"))
        midi.write_bytes(midi_file(instrument, perform(instrument, notes, step, swing)))
        # Loaded on demand and with no reset, or each run would spend over a second unpacking the piano.
        commands.write_text(f"load {SOUND_FONT} 0\n")
        settings = ("synth.dynamic-sample-loading=1", "synth.default-soundfont=", "player.reset-synth=0")
        options = f"-niq --reverb=0 --chorus=0 --gain=1 -r{RATE} -Traw -Ofloat -Elittle".split()
        # Writing to a file, it still looks for a sound server, and would leave a folder in ~/.config.
        quiet = {**os.environ, "PULSE_RUNTIME_PATH": folder}
        command = ["fluidsynth", *options, *(f"-o{each}" for each in settings), "-f", commands, "-F", output, midi]
        run(command, env=quiet)
        sound = np.fromfile(output, "<f4").reshape(-1, 2).mean(axis=1, dtype=float)
    if np.abs(sound).max() < gain(-60):
        raise AssetError(f"{instrument} is silent: is {SOUND_FONT} installed?")
    return trimmed(sound)


class Part(NamedTuple):
    """One player in a tune."""

    instrument: Instrument
    notes: str
    level: float
    pan: float = 0  # From -1, left, to 1, right.


def tune(parts, tempo, swing=0):
    """A stereo loop of parts that are all as long, written in half beats at so many beats a minute."""
    lengths = [len(steps(part.notes)) for part in parts]
    if len(set(lengths)) > 1:
        raise AssetError(f"the parts differ in length: {lengths} steps")
    step = 30 / tempo

    def placed(part):
        sound = levelled(play(part.instrument, part.notes, step, swing), part.level)
        return np.outer(np.sqrt([1 - part.pan, 1 + part.pan]), sound)

    sides = reduce(mix, map(placed, parts))
    room = np.array([reverb(side, 1.3, -9, seed) for seed, side in enumerate(sides)])
    return wrap(room, lengths[0] * step)
