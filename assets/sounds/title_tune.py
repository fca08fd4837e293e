"""The tune of the title and the menus: a swinging stroll in C for flute and ukulele."""

from mastering import music
from score import (
    BASS, CLARINET, DRUMS, FLUTE, GLOCKENSPIEL, UKULELE, XYLOPHONE, Part, accompany, silence, tune,
)

CALL_CHORDS = "C C F C  Am D7 G7 G7 "
CALL = """
    E5 -  G5 E5 C5 -  G4 .  | A4 C5 -   D5 E5 -   .  . | F5 - A5 F5 C5 - A4 . | G4 C5 - D5 E5 -  .  .  |
    E5 -  A5 E5 C5 -  A4 .  | D5 E5 F#5 A5 -  F#5 D5 . | G5 - F5 -  D5 - B4 - | G4 -  - .  .  G4 C5 D5 |
"""

ANSWER_CHORDS = "C C7 F Fm  C G7 C C "
ANSWER = """
    E5 -  G5 E5 C5 - G4 . | Bb4 C5 - D5 E5 - G5 . | A5 - F5 A5 C6 - A5 . | Ab5 - - F5 C5 - D5 . |
    E5 G5 -  E5 C5 - A4 . | B4  D5 - F5 E5 - D5 . | C5 - -  -  -  - .  . | .   . . .  .  . .  . |
"""

BRIDGE_CHORDS = "F F Em Am  Dm D7 G G7 "
BRIDGE = """
    A4 -  -  C5 F5 - E5 -  | D5  - C5 -  A4 - .  . | G4 - -  B4 E5 - D5 - | C5 - B4 - A4 -  .  .  |
    F4 A4 D5 F5 -  - E5 D5 | F#5 - -  D5 A4 - C5 - | B4 - D5 -  G5 - -  - | F5 - D5 - B4 G4 C5 D5 |
"""

# The glockenspiel fills in where the melody takes breath.
CALL_ECHO = """
    . . . . . . . . | . . . . . G5 E6 . | . . . . . . . . | . . .  .  .  G5 C6 . |
    . . . . . . . . | . . . . . .  .  . | . . . . . . . . | . . D6 B5 G5 .  .  . |
"""
ANSWER_ECHO = """
    . . . . . . . . | . . . . . . . . | . . .  .  .  . .  . | .  . .  . .  . . . |
    . . . . . . . . | . . . . . . . . | . . E6 G6 E6 . C6 . | A5 . G5 . C6 . . . |
"""

CHORDS = CALL_CHORDS + ANSWER_CHORDS + BRIDGE_CHORDS + ANSWER_CHORDS
BEAT = "kick+shaker . brush shaker kick+shaker . brush shaker | "
FILL = "kick+shaker . brush shaker kick bongo conga conga | "

PARTS = (
    Part(FLUTE, CALL + ANSWER + silence(BRIDGE) + ANSWER, level=0, pan=-0.1),
    Part(CLARINET, silence(CALL + ANSWER) + BRIDGE + silence(ANSWER), level=-1, pan=0.15),
    Part(XYLOPHONE, silence(CALL) + ANSWER + silence(BRIDGE) + ANSWER, level=-7, pan=0.3),
    Part(GLOCKENSPIEL, CALL_ECHO + ANSWER_ECHO + silence(BRIDGE) + ANSWER_ECHO, level=-7, pan=0.45),
    Part(UKULELE, accompany(CHORDS, "3+4+5+6 - 3+4+5+6 6+5+4 - 6+5+4 3+4+5+6 ."), level=-4, pan=-0.4),
    Part(BASS, accompany(CHORDS, "1 - - . 2 - - ."), level=-4),
    Part(DRUMS, (BEAT * 7 + FILL) * 4, level=-12, pan=0.2),
)


def build(shop):
    music(shop, "Sounds/startbg.mp3", tune(PARTS, tempo=120, swing=0.28))
