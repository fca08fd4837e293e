"""The two arrows that scroll the strip of machines."""

import svg


def build(shop):
    arrow = shop.read("drawings/machine_panel/arrow.svg")
    back = svg.edit(arrow, button={"transform": "translate(45 48)"}, symbol={"transform": "scale(-1 1)"})
    shop.picture("images/select_mac/btn_next.png", arrow)
    shop.picture("images/select_mac/btn_back.png", back)
