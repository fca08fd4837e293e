"""The decorating screen's two lists: an icon for every item, and the buttons that open and page them."""

from PIL import Image

import svg

ITEMS_IN_CATEGORY = 20
# In the order of the sauce pen's colours.
SAUCES = ["barbecue", "honey", "ketchup", "cherry", "mustard", "peanut", "green-chilli"]
# For each category, the colour of its button and the item that stands for it there.
CATEGORIES = {
    "toppings": ("#c9a8f5", 1),
    "flags": ("#8fd8f7", 0),
    "vegetable": ("#a9e580", 7),
    "cheese": ("#ffa9c4", 0),
    "sauce": ("#ffe27a", 2),
    "sidedishes": ("#8fe6d4", 0),
}
TILE_CENTRE, TILE_ROOM = (75, 51), 70
BUTTON_CENTRE, BUTTON_ROOM, OPEN_BUTTON_ROOM = (64, 49), 60, 66
# A flag is shown down to here, so that its long stick does not make the rest small.
FLAG_HEIGHT = 150


def drawings(shop, category):
    if category == "sauce":
        return [shop.read(f"drawings/sauces/{name}.svg") for name in SAUCES]
    folder = f"pictures/images/dec/category/{category}"
    return [shop.read(f"{folder}/{category}{index}.svg") for index in range(ITEMS_IN_CATEGORY)]


def cut_out(shop, category, drawing):
    """An item without its padding. Faint shadows do not count as drawn."""
    if category == "sidedishes":
        drawing = svg.hide(drawing, "shadow")
    item = shop.render(drawing)
    if category == "flags":
        item = item.crop((0, 0, item.width, FLAG_HEIGHT))
    return item.crop(item.getchannel("A").point(lambda alpha: 255 if alpha > 60 else 0).getbbox())


def mount(item, backing, centre, room):
    """The backing with the item fitted into a square of that side."""
    scale = room / max(item.size)
    item = item.resize((round(item.width * scale), round(item.height * scale)), Image.LANCZOS)
    picture = backing.copy()
    picture.alpha_composite(item, (centre[0] - item.width // 2, centre[1] - item.height // 2))
    return picture


def build_category_button(shop, category, colour, item):
    closed = svg.edit(shop.read("drawings/decorating/category-button.svg"), face={"fill": colour})
    opened = svg.edit(svg.show(closed, "pointer"), rim={"fill": "#ff6b5e"}, face={"fill": "#fffbe0"})
    for suffix, drawing, room in (("", closed, BUTTON_ROOM), ("_h", opened, OPEN_BUTTON_ROOM)):
        button = mount(item, shop.render(drawing), BUTTON_CENTRE, room)
        shop.image(f"images/dec/decorate/btn/btn_{category}@2x{suffix}.png", button)


def build(shop):
    tile = shop.render(shop.read("drawings/decorating/tile.svg"))
    for category, (colour, emblem) in CATEGORIES.items():
        items = [cut_out(shop, category, drawing) for drawing in drawings(shop, category)]
        for index, item in enumerate(items):
            path = f"images/dec/icon_category/icon_{category}/icon_{category}{index}.png"
            shop.image(path, mount(item, tile, TILE_CENTRE, TILE_ROOM))
        build_category_button(shop, category, colour, items[emblem])

    up = shop.read("drawings/decorating/page-button.svg")
    down = svg.edit(up, arrow={"transform": "rotate(180 25 22)"})
    shop.picture("images/dec/decorate/btn/btn_up.png", up)
    shop.picture("images/dec/decorate/btn/btn_down.png", down)
