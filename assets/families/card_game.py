"""The card game: the back, twenty faces, and the banners that open a level."""

import challenge
import lettering
import svg

LEVELS = 5
MINT, SKY, LEMON, ROSE, LILAC, LIME = "#cbf1ea", "#bfe6fb", "#fff0a8", "#ffd6df", "#e3d3fb", "#d7f2b0"

# Each face and the colour behind it, in the order of the pictures' numbers.
FACES = {
    "cat": SKY, "puppy": LIME, "pig": MINT, "frog": LEMON, "panda": ROSE,
    "lion": LILAC, "duck": SKY, "fish": MINT, "ladybird": LIME, "butterfly": LEMON,
    "whale": ROSE, "apple": LEMON, "pineapple": LILAC, "watermelon": ROSE, "ice-cream": MINT,
    "cupcake": LEMON, "car": SKY, "rocket": LILAC, "boat": SKY, "sunflower": LIME,
}  # fmt: skip


def card(shop, picture, **layers):
    blank = svg.edit(shop.read("drawings/cards/card.svg"), **layers)
    return svg.document(184, 212, svg.place(blank, 92, 106), picture)


def back(shop):
    emblem = svg.place(shop.read("drawings/challenge/star.svg"), 91, 102, 0.92)
    return card(shop, emblem, back={"display": "inline"})


def face(shop, name):
    picture = svg.place(shop.read(f"drawings/cards/faces/{name}.svg"), 91, 103, 0.96)
    return card(shop, picture, panel={"fill": FACES[name]})


def level_banner(shop, level):
    """The level in words, and as a row of stars for those who cannot read."""
    lit = shop.read("drawings/challenge/star.svg")
    unlit = svg.recolour(lit, {"#ffe96e": "#f4f1f7", "#ffb01f": "#cfc9d9", lettering.COCOA: "#77708a"})
    stars = (svg.place(lit if n < level else unlit, 160 + 80 * n, 172, 0.92) for n in range(LEVELS))
    ribbon = svg.place(shop.read("drawings/sausages/banner.svg"), 320, 72)
    return svg.document(640, 212, ribbon, lettering.words(f"Level {level}", 320, 86, 72), *stars)


def build(shop):
    shop.picture("images/minigames/match/0.png", back(shop))
    for number, name in enumerate(FACES, 1):
        shop.picture(f"images/minigames/match/{number}.png", face(shop, name))
    for level in range(1, LEVELS + 1):
        shop.picture(f"levels/level_{level}.png", level_banner(shop, level))
    challenge.build_calls(shop, "levels")
