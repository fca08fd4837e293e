"""The mini-game menu: its title, and an icon for each game made of that game's own pieces."""

import balloon_game
import card_game
import lettering
import svg


def market(shop):
    def good(name, *pose):
        return svg.place(shop.read(f"drawings/market/goods/{name}.svg"), *pose)

    cart = shop.read("drawings/market/cart.svg")
    return (
        svg.place(svg.hide(cart, "front"), 128, 160, 0.5),
        good("juice", 106, 128, 0.52, -10),
        good("dog", 164, 128, 0.52, -24),
        svg.place(svg.hide(cart, "back"), 128, 160, 0.5),
        good("strawberry", 132, 56, 0.42, 16),
    )


def balloons(shop):
    plain = shop.read("drawings/balloons/balloon.svg")

    def balloon(name, *pose):
        pattern, *colours = balloon_game.WANTED[name]
        return svg.place(balloon_game.dyed(svg.show(plain, pattern), *colours), *pose)

    return balloon("yellow", 76, 104, 0.52, -14), balloon("purple", 166, 98, 0.52, 14), balloon("red", 120, 146, 0.56)


def cards(shop):
    cat = card_game.face(shop, "cat")
    return svg.place(card_game.back(shop), 86, 110, 0.6, -13), svg.place(cat, 150, 132, 0.64, 10)


def build(shop):
    tile = shop.read("drawings/minigames/game-tile.svg")
    games = [(market, "#fff6c2", "#ffd966"), (balloons, "#d5f2fb", "#8fd6f7"), (cards, "#dcf7bd", "#9fdc7a")]
    for number, (pieces, light, dark) in enumerate(games, 1):
        tinted = svg.place(svg.recolour(tile, {"#d5f2fb": light, "#8fd6f7": dark}), 120, 122)
        shop.picture(f"images/minigames/minigame card/game{number}.png", svg.document(240, 244, tinted, *pieces(shop)))

    ribbon = svg.place(shop.read("drawings/sausages/banner.svg"), 320, 55)
    shop.picture("images/gift/font.png", svg.document(640, 110, ribbon, lettering.words("Pick a game!", 320, 62, 52)))
