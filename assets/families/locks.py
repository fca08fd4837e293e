"""The badge on items that are still to be won, and the notice that shows how to win them."""

import lettering
import svg
from parts import cast

BLUE_BALLOON = {"#ff6b5e": "#4fb8e8", "#8a1d15": "#22688f"}
SWUNG_OPEN = {"transform": "translate(0 -12) rotate(24 72 62)"}


def build(shop):
    padlock, gift, balloon, gamepad, sparkle, card = (
        cast.drawing(shop, name) for name in ("padlock", "gift", "balloon", "gamepad", "sparkle", "notice")
    )

    badge = svg.document(112, 112, svg.place(padlock, 48, 48, 0.88), svg.place(gift, 84, 84, 0.39, turn=10))
    shop.picture("images/select/btn_mission.png", badge)
    shop.picture("images/dec/icon_category/btn_task.png", cast.scaled(badge, 0.5))

    notice = cast.overlaid(
        card,
        lettering.words("Play to unlock!", 280, 57, 44, fill="#fff8ec"),
        svg.place(balloon, 86, 172, 0.85, turn=-14),
        svg.place(svg.recolour(balloon, BLUE_BALLOON), 138, 168, 0.85, turn=12),
        svg.place(gamepad, 110, 234, 0.88, turn=-6),
        svg.place(gift, 282, 202, 0.95),
        svg.place(svg.edit(padlock, shackle=SWUNG_OPEN), 446, 208, 1.05),
        svg.place(sparkle, 398, 150, 0.8),
        svg.place(sparkle, 510, 232, 0.6),
        svg.place(sparkle, 334, 136, 0.55),
        *(lettering.words(word, x, 324, 32) for word, x in (("Play", 112), ("Win", 280), ("Open", 448))),
    )
    shop.picture("images/gift/popup.png", notice)
