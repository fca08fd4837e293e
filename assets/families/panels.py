"""The little stall that carries a dialog's question, and the settings panel made from it."""

import lettering
import svg
from parts import cast

CREAM = "#fff8ec"

# Label, symbol, colour, and the row of its check box.
SETTINGS = (("Music", "notes", cast.PINK, 185), ("Sound", "speaker", cast.ORANGE, 265))


def settings_panel(shop, panel):
    parts = [lettering.words("Settings", 225, 130, 38)]
    for label, symbol, colour, y in SETTINGS:
        parts.append(svg.place(cast.button(shop, colour, symbol), 98, y + 1, 0.72))
        parts.append(lettering.words(label, 146, y + 13, 38, fill=CREAM, outline="#124f7d", anchor="start"))
    return cast.overlaid(svg.hide(svg.show(panel, "rows"), "studs"), *parts)


def build(shop):
    panel = cast.drawing(shop, "panel")
    check_box = cast.drawing(shop, "check_box")
    shop.picture("images/dialog/popup_bg.png", panel)
    shop.picture("images/button/setting_bg.png", settings_panel(shop, panel))
    shop.picture("images/button/setting_off.png", svg.hide(check_box, "tick"))
    shop.picture("images/button/setting_on.png", svg.hide(check_box, "box"))
