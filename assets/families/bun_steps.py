"""Toasting and cutting: the toaster, the bun in each of its states, knife, finger and plates."""

import svg

TOASTING = "images/makeBread/1"
CUTTING = "images/makeBread/2"

# The drawing shows the bun toasted; these replace its colours.
PALE = {"#ffdc90": "#fff4d6", "#f4ab48": "#fde0a2", "#d47c26": "#f0c178", "#ffe3a4": "#fff6df"}
BURNT = {
    "#ffdc90": "#75513c", "#f4ab48": "#503428", "#d47c26": "#38241d", "#ffe3a4": "#7d5a40",
    "#b9631c": "#1f120e", "#fff6dd": "#a08468", "#c9802c": "#2c1a14", "#5b2c1a": "#2c1a14",
}
CORAL_KNOB = {"#ffe766": "#ff9a8a", "#ffb81f": "#f2564a", "#a86a00": "#fff8ec"}


def padded(drawing, width, height, x=None, y=None, **placing):
    """The drawing in a picture of that size, in the middle unless x or y says otherwise."""
    return svg.document(width, height, svg.place(drawing, x or width / 2, y or height / 2, **placing))


def build_toaster(shop):
    toaster = shop.read("drawings/toaster/toaster.svg")
    front = svg.edit(svg.hide(toaster, "shadow"), toaster={"clip-path": "url(#below-slot)"})
    lever = svg.recolour(shop.read("drawings/oven/knob.svg"), CORAL_KNOB)
    shop.picture(f"{TOASTING}/hotdog toaster.png", toaster)
    # The lever is placed from this picture's corner: this size puts it in its slot.
    shop.picture(f"{TOASTING}/hotdog toaster_1.png", padded(front, 540, 520))
    shop.picture(f"{TOASTING}/hotdog toaster_button.png", lever)


def build_buns(shop):
    toasted = shop.read("drawings/bun/whole.svg")
    pale = svg.recolour(svg.hide(toasted, "toast_marks"), PALE)
    burnt = svg.recolour(svg.edit(toasted, shine={"opacity": 0.2}), BURNT)
    shop.picture(f"{TOASTING}/bun0.png", pale)
    # The game shows these upside down in the toaster, and smoke rises from x 97.
    for name, bun in {"bun1": pale, "bun1_0": toasted, "bun1_1": burnt}.items():
        shop.picture(f"{TOASTING}/{name}.png", padded(bun, 194, 280, turn=-90))

    # The knife's tip runs along y 90, from x 382 to 92.
    shop.picture(f"{CUTTING}/bun3.png", padded(svg.show(toasted, "shadow"), 474, 220, y=96))
    shop.picture(f"{CUTTING}/bun4.png", shop.read("drawings/bun/open.svg"))


def build(shop):
    build_toaster(shop)
    build_buns(shop)

    knife = shop.read("drawings/bun/knife.svg")
    shop.picture(f"{CUTTING}/knife0.png", padded(knife, 180, 320, turn=-24))
    # While it cuts, the knife hangs from its tip, a fifth of the way along the top edge.
    shop.picture(f"{CUTTING}/knife1.png", padded(knife, 190, 276, x=96, y=131, scale=0.9, turn=-28))

    hand = shop.read("pictures/images/makeDog/hand.svg")
    shop.picture(f"{CUTTING}/finger.png", padded(hand, *svg.size(hand), turn=180))

    plate = shop.read("drawings/bun/plate.svg")
    # The bun starts at (207, 129) and comes back to the centre: this size makes the two the same.
    shop.picture(f"{TOASTING}/plate0.png", padded(plate, 414, 258, y=130))
    shop.picture(f"{CUTTING}/plate1.png", padded(plate, 270, 160, x=133, y=84, scale=0.71))
