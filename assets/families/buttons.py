"""The round buttons that the screens share, all from one drawing."""

import lettering
import svg
from parts import cast
from parts.cast import CORAL, LEAF, ORANGE, PINK, SKY, VIOLET

PRESSED_LEAF = ("#3f9a2c", "#24561c")

# Path below images/: symbol, colour, scale.
BUTTONS = {
    "button/btn_next": ("next", LEAF, 1),
    "button/btn_back": ("back", ORANGE, 1),
    "button/btn_back@2x": ("back", ORANGE, 1),
    "button/btn_home": ("home", SKY, 1),
    "button/btn_reset": ("again", ORANGE, 1),
    "button/btn_share": ("camera", VIOLET, 2),  # Shown at half size.
    "button/btn_close@2x": ("cross", CORAL, 0.85),
    "button/btn_fav@2x": ("heart", PINK, 0.69),  # Any wider, and it would peep into a 16:9 screen.
    "button/album_btn_album": ("album", LEAF, 1.1),
    "button/album_btn_email": ("letter", SKY, 1.1),
    "button/album_btn_close": ("cross", CORAL, 0.9),
    "dialog/popup_btn_yes": ("tick", LEAF, 0.88),
    "dialog/ui02_btn_yes": ("tick", PRESSED_LEAF, 0.88),
    "dialog/popup_btn_ok": ("tick", LEAF, 0.88),
    "dialog/popup_btn_no": ("cross", CORAL, 0.88),
    "home/home_btn_play": ("play", LEAF, 1.9),  # Shown at 0.8.
    "home/home_btn_rate": ("star", ORANGE, 0.9),
    "shop_fav/btn_delete@2x": ("bin", CORAL, 0.9),
}


def mini_games_button(shop):
    return svg.document(
        124,
        126,
        svg.place(cast.button(shop, VIOLET), 62, 63, 1.3),
        svg.place(cast.drawing(shop, "gamepad"), 62, 61, 0.66, turn=-10),
        svg.place(cast.drawing(shop, "sparkle"), 106, 18, 0.7),
    )


def tap_hint(shop):
    hand = shop.read("pictures/images/makeDog/hand.svg")
    return svg.document(380, 100, svg.place(hand, 46, 50, 0.85), lettering.words("Tap to eat!", 234, 68, 48))


def build(shop):
    for path, (symbol, colour, scale) in BUTTONS.items():
        shop.picture(f"images/{path}.png", cast.scaled(cast.button(shop, colour, symbol), scale))
    shop.picture("images/home/mini_game.png", mini_games_button(shop))
    shop.picture("images/button/tap@2x.png", tap_hint(shop))
