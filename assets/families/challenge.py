"""The ten-second challenge: the bubble's faces and texts, the calls, the countdown and the bites."""

import math

import svg
from lettering import MUSTARD, words

CORAL = "#ff6b5e"
LEAF = "#7ddb55"
SKY = "#6fcdf5"
BUBBLE_SIZE = (470, 170)
BUBBLE_SCALE = 0.8  # Any larger, and the pulsing bubble would cover the glass on a narrow screen.

# Fifteen bites of this size finish a plain hot dog, and seven cannot.
BITE_RADIUS = 46
BITE_RIM = 7
TEETH = 10


def bite(radius):
    """A disc whose edge is a ring of tooth marks. Any trace of paint erases, so its edge is crisp."""
    tooth = radius * 0.27
    ring = radius - tooth
    turns = (2 * math.pi * index / TEETH for index in range(TEETH))
    discs = [(0, 0, ring)] + [(ring * math.cos(turn), ring * math.sin(turn), tooth) for turn in turns]
    circles = "".join(f'<circle cx="{50 + x:.1f}" cy="{50 + y:.1f}" r="{r:.1f}"/>' for x, y, r in discs)
    return svg.document(100, 100, f'<g fill="#fff" shape-rendering="crispEdges">{circles}</g>')


def for_bubble(drawing):
    """A drawing at the scale that the bubble is shown at."""
    width, height = (round(side * BUBBLE_SCALE) for side in svg.size(drawing))
    return svg.document(width, height, svg.place(drawing, width / 2, height / 2, BUBBLE_SCALE))


def build_bubble(shop, watch, star):
    shop.picture("images/dec/bg.png", for_bubble(shop.read("drawings/challenge/bubble.svg")))
    face = shop.read("drawings/challenge/face.svg")
    shop.picture("images/dec/good.png", for_bubble(svg.show(face, "happy")))
    shop.picture("images/dec/bad.png", for_bubble(svg.show(face, "sorry")))

    small_watch = svg.place(svg.show(watch, "hand"), 408, 75, 0.44)
    texts = (
        (words("Eat it all in", 250, 62, 36), words("10 seconds!", 250, 108, 36, CORAL), small_watch),
        (words("You did it!", 252, 86, 43, LEAF), svg.place(star, 412, 70, 0.9, 12)),
        (words("Time’s up!", 250, 64, 40, SKY), words("Keep eating!", 250, 108, 33), small_watch),
    )
    for number, parts in enumerate(texts, 1):
        shop.picture(f"images/dec/tips_txt{number}.png", for_bubble(svg.document(*BUBBLE_SIZE, *parts)))


def build_countdown(shop, watch):
    shop.picture("images/dec/countDown/count_bg.png", watch)
    for count in range(11):
        digits = words(str(count), 56, 67, 66 if count == 10 else 74, MUSTARD if count > 3 else CORAL)
        shop.picture(f"images/dec/countDown/count_{count}.png", svg.document(110, 90, digits))


def build_calls(shop, folder):
    """The two words that start a race against the clock, here and in the card game."""
    shop.picture(f"{folder}/ready.png", svg.document(480, 170, words("Ready?", 240, 116, 120)))
    star = shop.read("drawings/challenge/star.svg")
    stars = svg.place(star, 42, 110, 0.9, -16), svg.place(star, 418, 70, 0.9, 16)
    shop.picture(f"{folder}/go.png", svg.document(460, 190, *stars, words("Go!", 232, 146, 160, LEAF)))


def build(shop):
    watch = shop.read("drawings/challenge/stopwatch.svg")
    star = shop.read("drawings/challenge/star.svg")
    build_bubble(shop, watch, star)
    build_countdown(shop, watch)
    build_calls(shop, "images/dec")

    again = svg.place(shop.read("drawings/challenge/again.svg"), 140, 100)
    shop.picture("images/dec/eat again.png", svg.document(280, 250, again, words("Eat again", 140, 226, 50)))

    shop.picture("images/button/eat_mask1.png", bite(BITE_RADIUS))
    shop.picture("images/button/eat_mask.png", bite(BITE_RADIUS - BITE_RIM))
