"""The oven's back and door, its switch, and its tile in the machine selection."""

import svg

# The switch is placed from the door picture's corner: this size puts it in its slot.
DOOR_SIZE = (248, 260)
TILE = '<rect x="6" y="6" width="208" height="208" rx="36" fill="#fff8ec" stroke="#d9a566" stroke-width="5"/>'


def build(shop):
    oven = shop.read("drawings/oven/oven.svg")
    knob = shop.read("drawings/oven/knob.svg")
    width, height = DOOR_SIZE
    door = svg.place(svg.hide(oven, "back"), width / 2, height / 2)
    shop.picture("images/makeDog/3/oven.png", svg.hide(oven, "door"))
    shop.picture("images/makeDog/3/oven1.png", svg.document(width, height, door))
    shop.picture("images/makeDog/3/slide_switch.png", knob)

    filled = svg.place(svg.show(oven, "sample"), 220, 300)
    whole = svg.document(440, 600, filled, svg.place(knob, 384, 199))
    shop.picture("images/select_mac/2.png", svg.document(220, 220, TILE, svg.place(whole, 98, 138, 0.4)))
