"""The seven sausages in every state of cooking, and the cards from which one is chosen."""

import lettering
import svg

# kind: (its name, the tint of its card)
KINDS = {
    "regular": ("Classic", "#ffe28f"),
    "beef": ("Beef", "#bfe6f7"),
    "chicken": ("Chicken", "#d9cdf5"),
    "beef-spicy": ("Spicy Beef", "#ffd0b0"),
    "bratwurst": ("Bratwurst", "#a9e3d6"),
    "vegetarian": ("Veggie", "#ffd3de"),
    "red-snapper": ("Red Snapper", "#d5efa9"),
}

# One turn over the heat: (how far it has browned, how far its pattern has rolled, which way the fat spits).
# The first two frames also show the sausage before it is cooked, so they do not spit.
TURN = [(0, 0, 0), (0, 4, 0), (0.3, 0, 1), (0.3, -4, -1)]


def sausage(shop, kind, done=1.0):
    """A 260 x 80 drawing of that kind, from raw (0) to cooked (1)."""
    drawing = shop.read("drawings/sausages/sausage.svg").replace("#regular-", f"#{kind}-")
    return svg.edit(drawing, raw={"opacity": 0.42 * (1 - done)}, sear={"opacity": done})


def turning(shop, kind, done, roll, spit):
    drawing = svg.edit(sausage(shop, kind, done), pattern={"transform": f"translate(0 {roll})"})
    if spit:
        drawing = svg.edit(drawing, sizzle={"display": "inline", "transform": f"scale({spit} 1)"})
    return drawing


def stretched(drawing, x, y, along, across, turn=0):
    """Markup for the sausage at (x, y), scaled separately in length and thickness."""
    transform = f"translate({x} {y}) rotate({turn}) scale({along} {across})"
    return svg.place(drawing, 0, 0, transform=transform)


def on_tray(drawing):
    """20 right of the centre and 40 above it: there it lies on the tray, the rollers and the grate."""
    return svg.document(260, 132, stretched(drawing, 150, 26, 0.87, 0.82))


def in_tongs(drawing):
    """Between the jaws, counted from the lower left; and on the stove's plate, from the centre."""
    return svg.document(304, 156, stretched(drawing, 106, 86, 0.87, 0.86, turn=-25))


def for_bun(drawing):
    drawing = svg.edit(drawing, outline={"stroke-width": 3.3}, ends={"stroke-width": 2.8})
    return svg.document(420, 100, stretched(drawing, 210, 50, 1.66, 1.36))


def card(shop, kind, tint):
    return svg.document(
        210,
        360,
        svg.place(svg.edit(shop.read("drawings/sausages/card.svg"), tint={"fill": tint}), 105, 180),
        stretched(sausage(shop, kind), 100, 188, 1.22, 1.4, turn=-70),
        svg.place(svg.show(shop.read("drawings/sausages/emblems.svg"), kind), 154, 292),
    )


def label(name):
    """Its centre hangs 24 from the card's left edge, so the words stand 81 right of that."""
    return svg.document(440, 64, lettering.words(name, 301, 45, 38, fill="#fff"))


def build(shop):
    def cooking(path, picture):
        shop.picture(f"images/makeDog/{path}.png", picture)

    for kind, (name, tint) in KINDS.items():
        dog = f"{kind}-dog"
        raw, cooked = sausage(shop, kind, done=0), sausage(shop, kind)
        for number, drawing in enumerate([turning(shop, kind, *frame) for frame in TURN] + [cooked]):
            cooking(f"1/{dog}{number}", on_tray(drawing))
            cooking(f"2/{dog}{number}", on_tray(drawing))
        for number, drawing in ((1, raw), (2, cooked)):
            cooking(f"3/{dog}{number}", drawing)
            cooking(f"4/{dog}{number}", in_tongs(drawing))
        shop.picture(f"images/dec/decorate/{dog}.png", for_bun(cooked))
        shop.picture(f"images/select/{dog}1.png", card(shop, kind, tint))
        shop.picture(f"images/select/{dog}.png", label(name))

    burnt = svg.recolour(sausage(shop, "burnt"), {lettering.COCOA: "#24160f"})
    cooking("1/sausage_burnt", on_tray(burnt))
    cooking("2/sausage_burnt0", on_tray(burnt))
    cooking("4/over_dog", burnt)

    banner = svg.place(shop.read("drawings/sausages/banner.svg"), 320, 55)
    title = lettering.words("Pick a sausage!", 320, 62, 52)
    shop.picture("images/select/btn_choose_s.png", svg.document(640, 110, banner, title))
