"""The snack stand behind most screens, and its sunnier corner with the stove."""

import svg

STOVE_CORNER = {"#b5e6dd": "#f9dfa6", "#cbf1ea": "#fff0c6", "#d5f4ee": "#fff0c6", "#2a7f78": "#a86a00"}


def build(shop):
    stand = shop.read("drawings/shared/stand.svg")
    shop.picture("images/bg/default_bg.png", stand)
    shop.picture("images/bg/default_bg1.png", svg.recolour(svg.show(stand, "utensils"), STOVE_CORNER))
