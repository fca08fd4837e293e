"""The tune to cook by: marimba and guitar in F, unhurried, with gaps for the kitchen's own noises."""

from mastering import music
from score import BASS, CELESTA, CLARINET, DRUMS, GUITAR, MARIMBA, PIZZICATO, Part, accompany, silence, tune

OPENING_CHORDS = "F Dm Bb C  F Dm Gm C7 "
OPENING = """
    A4 . C5 F5 . C5 A4 . | D5 - - A4 F4 - . . | Bb4 . D5  F5 . D5 Bb4 . | C5 - -  G4 E4 - .  . |
    A4 . C5 F5 . G5 A5 . | F5 - - E5 D5 - . . | D5  . Bb4 G4 . A4 Bb4 . | C5 - E5 -  G5 - .  . |
"""

CLOSE_CHORDS = "F Dm Bb Gm  F C7 F F "
CLOSE = """
    A4 . C5 F5 . C5 A4 . | D5 - -  F5 A5 - . .  | Bb5 . A5 F5 . D5 F5 . | G5 - - D5 Bb4 - . . |
    A4 . C5 F5 . A5 F5 . | G5 - E5 C5 .  D5 E5 . | F5  - -  C5 A4 . C5 . | F4 - - -  .   . . . |
"""

MIDDLE_CHORDS = "Bb C Am Dm  Gm Am Bb C7 "
MIDDLE = """
    D5  - - - F5 - D5 - | E5 - - - G4 - - . | C5 - - - E5 - C5 - | D5 - -  - F4  - -  . |
    Bb4 - - A4 G4 - Bb4 - | C5 - - - E5 - - . | F5 - - E5 D5 - F5 - | E5 - D5 - C5 - Bb4 . |
"""

# Long notes under the melody when it comes back.
COUNTER = """
    F4 - - - - - - . | F4 - - - D4 - - . | D4 - - - F4 - - . | Bb3 - - - D4 - - . |
    C4 - - - - - - . | E4 - - - G4 - - . | A4 - - - F4 - - - | -   - - . .  . . . |
"""

CHORDS = OPENING_CHORDS + CLOSE_CHORDS + MIDDLE_CHORDS + CLOSE_CHORDS
PLUCKS = accompany(MIDDLE_CHORDS + CLOSE_CHORDS, ". . 4+5 . . . 5+6 .")
BEAT = "kick+shaker shaker shaker rim kick+shaker shaker rim shaker | "
FILL = "kick+shaker shaker shaker rim kick+shaker bongo conga . | "

PARTS = (
    Part(MARIMBA, OPENING + CLOSE + silence(MIDDLE) + CLOSE, level=0, pan=0.1),
    Part(CELESTA, silence(OPENING) + CLOSE + MIDDLE + silence(CLOSE), level=-8, pan=0.4),
    Part(CLARINET, silence(OPENING + CLOSE) + MIDDLE + silence(CLOSE), level=-2, pan=-0.15),
    Part(CLARINET, silence(OPENING + CLOSE + MIDDLE) + COUNTER, level=-9, pan=-0.15),
    Part(GUITAR, accompany(CHORDS, "3 - 4+5+6 - 3 4+5+6 - 5"), level=-5, pan=-0.4),
    Part(PIZZICATO, silence(OPENING + CLOSE) + PLUCKS, level=-11, pan=0.45),
    Part(BASS, accompany(CHORDS, "1 - - 1 2 - - ."), level=-4),
    Part(DRUMS, (BEAT * 3 + FILL) * 8, level=-13, pan=0.2),
)


def build(shop):
    music(shop, "Sounds/gameBg.mp3", tune(PARTS, tempo=100))
