"""The balloon game: eight balloons, the tokens of the wanted five, the blast and the gas."""

import svg

FOLDER = "images/minigames/hit"
BLUE = ("#7fd4ff", "#2f9be0", "#22688f")

# Colour name: the pattern's layer, then the light, the dark and the outline colour.
WANTED = {
    "blue": ("dots", *BLUE),
    "pink": ("hearts", "#ffbfdc", "#ff74b4", "#a23a6a"),
    "purple": ("stars", "#bb8cf7", "#8446d6", "#55297f"),
    "red": ("stripes", "#ff6b5e", "#e02a24", "#8a1d15"),
    "yellow": ("zigzags", "#fff07a", "#ffcb1f", "#9a6200"),
}


def dyed(balloon, *colours):
    return svg.recolour(balloon, dict(zip(BLUE, colours)))


def build_balloons(shop, skull):
    plain = shop.read("drawings/balloons/balloon.svg")
    token = shop.read("drawings/minigames/token.svg")
    for name, (pattern, *colours) in WANTED.items():
        balloon = dyed(svg.show(plain, pattern), *colours)
        shop.picture(f"{FOLDER}/collection_{name}.png", balloon)
        # Set to the right, so that the balloons of the last lane rise clear of it.
        parts = svg.place(token, 46, 40, 0.88), svg.place(svg.hide(balloon, "string"), 46, 43, 0.27)
        shop.picture(f"{FOLDER}/balloon_{name}.png", svg.document(80, 80, *parts))

    shop.picture(f"{FOLDER}/collection_white.png", dyed(plain, "#ffffff", "#eef3f8", "#7f9bb0"))
    gassy = dyed(svg.show(plain, "queasy"), "#3f8a3c", "#1c5527", "#123a1a")
    shop.picture(f"{FOLDER}/collection_dark-green.png", gassy)
    bomb = dyed(svg.show(plain, "fuse"), "#55536a", "#23212e", "#1a1822")
    shop.picture(
        f"{FOLDER}/collection_black.png",
        svg.document(190, 280, svg.place(bomb, 95, 140), svg.place(skull, 95, 122, 0.6)),
    )


def build_gas(shop):
    """Six frames that loop: the cloud swells and rocks while bubbles drift out of it."""
    gas = shop.read("drawings/balloons/gas.svg")
    poses = [(0.8, 0), (0.92, -5), (1.04, -8), (1.12, 0), (1.04, 8), (0.92, 5)]
    for frame, (swell, turn) in enumerate(poses, 1):
        posed = svg.edit(
            gas,
            cloud={"transform": f"rotate({turn}) scale({swell})"},
            bubbles={"transform": f"rotate({frame * 10}) scale({0.74 + frame * 0.04:.2f})"},
        )
        shop.picture(f"{FOLDER}/poison gas/gas{frame}.png", posed)


def build(shop):
    skull = shop.read("drawings/balloons/skull.svg")
    burst = shop.read("drawings/minigames/burst.svg")
    build_balloons(shop, skull)
    build_gas(shop)
    blast = svg.document(380, 340, svg.place(burst, 190, 170), svg.place(skull, 190, 170, 0.95))
    shop.picture(f"{FOLDER}/skeleton.png", blast)
