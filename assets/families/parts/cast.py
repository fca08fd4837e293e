"""The stand's characters and round buttons, for the recipes that put them into pictures."""

import svg

# Each colour is a face and the dark shade that goes with it.
SKY = ("#4fb8e8", "#22688f")
LEAF = ("#5cc043", "#2f6b25")
CORAL = ("#ff6b5e", "#9c2a20")
ORANGE = ("#ffa21f", "#9a5200")
PINK = ("#ff7fae", "#a32c5c")
VIOLET = ("#a27be8", "#4a2c86")

KETCHUP = {"#ffe25c": "#ff7a63", "#f5b400": "#dc3a2c", "#8a5600": "#7a1d15"}


def drawing(shop, name):
    return shop.read(f"drawings/shared/{name}.svg")


def scaled(picture, scale):
    """The drawing at another size."""
    width, height = (round(side * scale) for side in svg.size(picture))
    return svg.document(width, height, svg.place(picture, width / 2, height / 2, scale))


def overlaid(picture, *parts):
    """The drawing with more markup on top."""
    width, height = svg.size(picture)
    return svg.document(width, height, svg.place(picture, width / 2, height / 2), *parts)


def button(shop, colour, *symbols):
    blank = svg.recolour(drawing(shop, "button"), dict(zip(SKY, colour)))
    return svg.show(blank, *symbols)


def face(shop, mood="happy"):
    """A face that is "happy", "laughing", or "amazed" at something above it."""
    happy = drawing(shop, "face")
    if mood == "laughing":
        return svg.show(svg.hide(happy, "eyes"), "laughing-eyes")
    if mood == "amazed":
        return svg.edit(svg.show(svg.hide(happy, "smile"), "gasp"), pupils={"transform": "translate(0 -6)"})
    return happy


def hot_dog(shop, mood="happy", **layers):
    """The hot dog with its face on; the layers are changed as by svg.edit."""
    body = svg.edit(drawing(shop, "hot_dog"), **layers)
    return overlaid(body, svg.place(face(shop, mood), 340, 232, 1.1))


def waving_hot_dog(shop, mood="happy"):
    return hot_dog(shop, mood, arms={"display": "inline"})


def bottle(shop, mood="happy", colours=None):
    body = svg.recolour(drawing(shop, "bottle"), colours or {})
    return overlaid(body, svg.place(face(shop, mood), 60, 148, 0.58))
