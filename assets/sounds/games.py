"""The mini games and their rewards."""

from foley import GLASS, WOOD, bubble, crackle, pop, puff, sparkle, strike, thump, whoosh
from mastering import effect
from score import (
    BASS, CELESTA, DRUMS, FLUTE, GLOCKENSPIEL, HARP, MARIMBA, PIZZICATO, TRUMPET, VIBRAPHONE, XYLOPHONE, play,
)
from synth import at, curve, damped, fade, mix, noise, reverb, struck, swept, tone

# A cleared board's melody and the harp under it, longer and higher with every level.
MATCH_CUES = (
    ("C5 E5 G5 - -", ". . C4+E4+G4"),
    ("C5 E5 G5 C6 - -", ". . . C4+E4+G4+C5"),
    ("E5 G5 A5 G5 C6 E6 - -", ". . F3+C4+A4 . . C4+G4+C5"),
    ("G5 E5 G5 A5 C6 D6 E6 - -", "C4+G4 . . F3+C4+A4 . . C4+G4+C5+E5"),
    ("C5 E5 G5 C6 A5 C6 D6 F6 E6+G6+C7 - - -", "C4+G4 . . . F3+C4+A4 . G3+D4+B4 . C3+G3+E4+C5+G5"),
)


def balloon():
    """The bang, and the rubber flapping away."""
    return mix(
        at(0, pop(seed=1)),
        at(0, puff(0.2, 300, 2500, seed=2), -5),
        at(0.03, crackle(0.09, 8, 700, 2000), -12),
        at(0.03, bubble(600, 1300, 0.14), -9),
    )


def bomb():
    """A round cartoon boom. Three follow each other closely, so it clears quickly."""
    blast = swept(noise(1.3, seed=4), curve(1.3, 900, 350, 250, 200, 150), octaves=2.5)
    return mix(
        at(0, struck(blast, rise=0.006)),
        at(0, thump(240, 75, 0.6), -3),
        at(0, puff(0.14, 500, 3000), -8),
        at(0.1, crackle(0.4, 18, 700, 2800, seed=5), -12),
    )


def stink_cloud():
    """Gas wobbles out of a balloon."""
    seconds = 0.65
    flutter = tone(curve(seconds, 24, 11))
    raspberry = tone(curve(seconds, 330, 250, 150) * (1 + 0.1 * flutter), (1, 0.7, 0.5, 0.35, 0.2, 0.1))
    pitches = (420, 300, 370, 240)
    bubbles = (at(0.1 + 0.11 * n, bubble(low, 2 * low, 0.1), -6) for n, low in enumerate(pitches))
    return mix(
        at(0, fade(raspberry * (1 + 0.5 * flutter), 0.02, 0.35), -3),
        at(0, whoosh(0.8, 4000, 2200, 900, crest=0.1), -4),
        *bubbles,
    )


def hit():
    """Something good drops into the cart, or two cards match."""
    return mix(
        at(0, bubble(300, 700, 0.1), -4),
        at(0, play(MARIMBA, "E5 A5", 0.08), -2),
        at(0, play(CELESTA, "E6 A6 -", 0.08)),
    )


def miss():
    def bonk(pitch):
        return mix(at(0, thump(1.3 * pitch, pitch, 0.3)), at(0, strike(WOOD, 2 * pitch, 0.12), -8))

    return mix(at(0, bonk(262), -2), at(0.14, bonk(196)))


def new_level():
    """The title swoops down, and bumps a second later."""
    return mix(
        at(0, whoosh(0.6, 4000, 1500, 700, crest=0.2), -12),
        at(0, damped(play(HARP, "C4 E4 G4 A4 C5 D5 E5 G5", 0.05), 1), -3),
        at(0.4, play(FLUTE, "G5 - E5 G5 A5 - C6 - - - -", 0.1), -3),
        at(0.4, play(MARIMBA, "G5 . E5 G5 A5 . C6+E5 -", 0.1)),
        at(0.4, play(PIZZICATO, "C3 . . . F3 . C3+G3+E4", 0.1), -5),
        at(1.0, sparkle(0.5, 6, seed=5), -14),
    )


def match(number, melody, chords):
    step = 0.1
    finish = step * (len(chords.split()) - 1)
    return mix(
        at(0, play(XYLOPHONE, melody, step), -2),
        at(0, play(CELESTA, melody, step)),
        at(0, damped(play(HARP, chords, step), finish + 1), -6),
        at(finish, sparkle(0.3 + 0.1 * number, 2 + 2 * number, seed=number), -12),
    )


def success():
    step = 0.12
    brass = "C5+G4 . C5+G4 C5+G4 F5+A4 - . G5+B4 - . G5+E5+C5 - - - - - -"
    return mix(
        at(0, play(TRUMPET, brass, step)),
        at(0, play(GLOCKENSPIEL, "C6 . C6 C6 F6 . . G6 . . C7+E6 - -", step), -8),
        at(0, play(BASS, "C3 - . . F2 - . G2 - . C3 - - - - - -", step), -10),
        at(0, play(DRUMS, "kick . brush brush kick . . kick brush brush kick+cymbal", step), -11),
        at(10 * step, damped(play(HARP, "C4 E4 G4 C5 E5 G5 C6 E6 G6", 0.05), 1.5), -7),
        at(10 * step, sparkle(1.0, 12, seed=6), -14),
    )


def light_up():
    """A reward lights up. Five may follow, half a second apart."""
    return mix(
        at(0, whoosh(0.25, 2500, 8000, crest=0.3), -15),
        at(0, play(VIBRAPHONE, "G5 C6+E6 - -", 0.06)),
        at(0.06, strike(GLASS, 2093, 0.7), -4),
        at(0.1, sparkle(0.25, 4, seed=7), -11),
    )


def firework():
    """A whistle up, a soft burst and falling glitter, all gone before the next one."""
    whistle = tone(curve(0.42, 800, 1500, 1900) * (1 + 0.012 * tone(curve(0.42, 22))), (1, 0.15))
    glitter = crackle(0.9, 80, 2500, 8000, seed=8)
    return mix(
        at(0, fade(whistle, 0.1, 0.2), -17),
        at(0, whoosh(0.45, 900, 3500, octaves=0.8), -13),
        at(0.42, pop(seed=3)),
        at(0.42, puff(0.55, 150, 1300), -4),
        at(0.5, fade(glitter, 0.08, 0.7), -7),
        at(0.5, sparkle(0.7, 9, seed=9), -11),
    )


def build(shop):
    effect(shop, "Sounds/balloon.mp3", reverb(balloon(), 0.35, -11), level=-2)
    effect(shop, "Sounds/bomb.mp3", reverb(bomb()), level=1, longest=1.1)
    effect(shop, "Sounds/buff_poison.mp3", reverb(stink_cloud()))
    effect(shop, "Sounds/fall.mp3", reverb(hit()), longest=0.7)
    effect(shop, "Sounds/notfall.mp3", reverb(miss(), 0.3), level=-1)
    effect(shop, "Sounds/level.mp3", reverb(new_level(), 0.9, -12), longest=2.2)
    effect(shop, "Sounds/success.mp3", reverb(success(), 1.0, -12))
    effect(shop, "Sounds/light.mp3", reverb(light_up(), 0.7, -12), level=-1, longest=0.9)
    effect(shop, "Sounds/flower.mp3", reverb(firework(), 0.7, -12), level=-2, longest=1.7)
    # The card board plays these past the sound service, so without its folder.
    for number, cue in enumerate(MATCH_CUES, 1):
        effect(shop, f"match{number}.mp3", reverb(match(number, *cue), 0.9, -12), longest=1.2 + 0.2 * number)
