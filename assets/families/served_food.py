"""The served bun and the drink, each split into the layers that the game stacks."""

import svg

FOLDER = "images/dec/decorate"
JUICE_HEIGHT = 208  # The juice slides down by its picture's height, so nothing is left above it.


def build(shop):
    bun = shop.read("drawings/served/bun.svg")
    shop.picture(f"{FOLDER}/bread.png", svg.hide(bun, "front"))
    shop.picture(f"{FOLDER}/bread1.png", svg.hide(bun, "back"))

    drink = shop.read("drawings/served/drink.svg")
    shop.picture(f"{FOLDER}/drink.png", svg.hide(drink, "juice", "front"))
    shop.picture(f"{FOLDER}/glass.png", svg.hide(drink, "back", "juice"))
    juice = shop.render(svg.hide(drink, "back", "front"))
    shop.image(f"{FOLDER}/water.png", juice.crop((0, juice.height - JUICE_HEIGHT, *juice.size)))
