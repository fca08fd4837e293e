"""What the gifts win, shown with the real items: speech bubbles, reward pictures and their titles."""

import lettering
import sausages
import svg

# For each gift: its category, where its bubble's tail points (a share of the width), and the
# items to show, all from those that it unlocks. The bubble shows the first three.
GIFTS = [
    ("toppings", 0.36, ["toppings5", "toppings7", "toppings10", "toppings6", "toppings9"]),
    ("sidedishes", 0.33, ["sidedishes6", "sidedishes5", "cheese5", "sidedishes11", "cheese8"]),
    ("vegetable", 0.66, ["vegetable7", "vegetable10", "vegetable5", "vegetable9", "vegetable11"]),
    ("flags", 0.66, ["flags5", "flags8", "flags9", "flags10", "flags7"]),
    ("hotDog", 0.66, ["chicken", "beef-spicy"]),
]

# By the number of items in a bubble: the x, y, size and turn of each.
BUBBLE_PLACES = {
    2: [(104, 100, 104, 0), (220, 100, 104, 0)],
    3: [(83, 108, 76, -8), (162, 90, 82, 0), (241, 108, 76, 8)],
}

GREY = '<filter id="grey"><feColorMatrix type="saturate" values="0.1"/></filter>'


def item(shop, name):
    """A decoration, or a sausage with the emblem that tells its kind."""
    if name in sausages.KINDS:
        emblem = svg.show(shop.read("drawings/sausages/emblems.svg"), name)
        link = sausages.stretched(sausages.sausage(shop, name), 100, 100, 0.92, 1.15, turn=-45)
        return svg.document(220, 220, link, svg.place(emblem, 146, 144, 0.95))
    return shop.read(f"pictures/images/dec/category/{name.rstrip('0123456789')}/{name}.svg")


def fitted(shop, drawing, x, y, size, turn=0):
    """Markup for the drawing with its painted part, whatever its margins, filling a square at (x, y)."""
    width, height = svg.size(drawing)
    left, top, right, bottom = shop.render(drawing).getbbox()
    scale = size / max(right - left, bottom - top)
    centred = svg.place(drawing, (width - left - right) / 2, (height - top - bottom) / 2)
    return f'<g transform="translate({x} {y}) rotate({turn}) scale({scale})">{centred}</g>'


def bubble(shop, tail, items):
    shift = {"transform": f"translate({300 * tail} 0)"}
    empty = svg.edit(shop.read("drawings/gifts/bubble.svg"), tail=shift, mouth=shift)
    shown = (fitted(shop, drawing, *place) for drawing, place in zip(items, BUBBLE_PLACES[len(items)]))
    return svg.document(300, 204, svg.place(empty, 150, 102), *shown)


def build_reward(shop, path, drawing):
    tile = shop.read("drawings/gifts/reward.svg")
    shown = fitted(shop, drawing, 70, 70, 104)
    shop.picture(f"{path}_u.png", svg.document(140, 140, svg.place(tile, 70, 70), shown))

    dull = f'{GREY}<g filter="url(#grey)">{svg.place(svg.hide(tile, "rays"), 70, 70)}<g opacity=".6">{shown}</g></g>'
    padlock = fitted(shop, shop.read("drawings/shared/padlock.svg"), 28, 108, 58)
    shop.picture(f"{path}_d.png", svg.document(140, 140, dull, padlock))


def build(shop):
    for gift, (category, tail, names) in enumerate(GIFTS):
        items = [item(shop, name) for name in names]
        shop.picture(f"images/gift/dialog{gift}.png", bubble(shop, tail, items[:3]))
        for number, drawing in enumerate(items, 1):
            build_reward(shop, f"images/gift/{gift}/{category}{number}", drawing)

    ribbon = svg.place(shop.read("drawings/sausages/banner.svg"), 320, 55)
    shop.picture("images/gift/tips.png", svg.document(640, 110, ribbon, lettering.words("Pick a gift!", 320, 62, 52)))
    well_done = lettering.words("Well done!", 270, 94, 92, "#fff")
    shop.picture("images/gift/well_done.png", svg.document(540, 130, well_done))
