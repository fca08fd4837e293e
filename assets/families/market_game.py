"""The market game: the falling goods, the tokens of the wanted five, the cart and the blast."""

import lettering
import svg

FOLDER = "images/minigames/catch"
WANTED = ("dog", "juice", "mushroom", "sausage", "strawberry")
REFUSED = ("avocado", "bomb", "onion")


def build(shop):
    def falling(name, drawing, scale):
        shop.picture(f"{FOLDER}/collect_{name}.png", svg.document(124, 124, svg.place(drawing, 62, 62, scale)))

    token = svg.place(shop.read("drawings/minigames/token.svg"), 40, 40)
    for name in WANTED + REFUSED:
        drawing = shop.read(f"drawings/market/goods/{name}.svg")
        falling(name, drawing, 0.775)
        if name in WANTED:
            shop.picture(f"{FOLDER}/icon_{name}.png", svg.document(80, 80, token, svg.place(drawing, 40, 40, 0.4)))
    falling("balloon", svg.show(shop.read("drawings/balloons/balloon.svg"), "dots"), 0.44)

    cart = shop.read("drawings/market/cart.svg")
    shop.picture(f"{FOLDER}/cart_under.png", svg.hide(cart, "front"))
    shop.picture(f"{FOLDER}/cart_cover.png", svg.hide(cart, "back"))

    burst = svg.place(shop.read("drawings/minigames/burst.svg"), 190, 170)
    boom = f'<g transform="rotate(-8 190 170)">{lettering.words("BOOM!", 190, 194, 70, "#fff")}</g>'
    shop.picture(f"{FOLDER}/bombExplore.png", svg.document(380, 340, burst, boom))
