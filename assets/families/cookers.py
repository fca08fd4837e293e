"""The stove, the grill and the hot dog machine, off and on, and the tiles from which one is chosen."""

import svg

ON = "#5cc043"


def tile(shop, scale, middle, *parts):
    """A tile showing the parts, which are laid out in a cooker's own coordinates around `middle`."""
    transform = f"translate(110 110) scale({scale}) translate({-middle[0]} {-middle[1]})"
    backing = svg.place(shop.read("drawings/stove/tile.svg"), 110, 110)
    return svg.document(220, 220, backing, f'<g transform="{transform}">', *parts, "</g>")


def whole(drawing):
    width, height = svg.size(drawing)
    return svg.place(drawing, width / 2, height / 2)


def build_stove(shop, sausage):
    stove, button, pan, tongs = (
        shop.read(f"drawings/stove/{name}.svg") for name in ("stove", "button", "pan", "tongs")
    )
    lit = svg.edit(svg.show(stove, "glow", "fire"), lamp={"fill": "#ff6b2e"})
    pressed = svg.edit(button, face={"fill": ON})
    hot_pan = svg.show(pan, "melted")
    shut = svg.edit(tongs, far_arm={"transform": "rotate(-0.5)"}, near_arm={"transform": "rotate(0.5)"})
    pictures = {
        "stove0": stove,
        "stove1": lit,
        "stove button0": button,
        "stove button1": pressed,
        "pan0": pan,
        "pan1": svg.show(pan, "butter"),
        "pan3": hot_pan,
        "pan4": svg.edit(hot_pan, bubbles={"transform": "scale(-1 1) rotate(12)"}),
        "tong": tongs,
        "tong_dog": svg.hide(shut, "far_arm"),
        "tong_s": svg.hide(shut, "near_arm", "hinge"),
    }
    for name, picture in pictures.items():
        shop.picture(f"images/makeDog/4/{name}.png", picture)

    frying = svg.place(hot_pan, 240, 309), svg.place(sausage, 240, 198, 1.1, turn=-15)
    shop.picture(
        "images/select_mac/1.png",
        tile(shop, 0.32, (243, 290), whole(lit), svg.place(pressed, 241, 495), *frying),
    )


def build_grill(shop, sausage, switch):
    grill = shop.read("drawings/grill/grill.svg")
    shop.picture("images/makeDog/2/rostbratwurst.png", svg.hide(grill, "front"))
    shop.picture("images/makeDog/2/rostbratwurst1.png", svg.hide(grill, "back"))

    grilling = (svg.place(sausage, 212, y, turn=-6) for y in (122, 188))
    shop.picture(
        "images/select_mac/3.png",
        tile(shop, 0.42, (212, 264), whole(grill), svg.place(switch, 164, 427), *grilling),
    )


def build_machine(shop, sausage, switch):
    machine = shop.read("drawings/hot-dog-machine/machine.svg")
    running = svg.edit(
        svg.show(machine, "glow", "shimmer"),
        bed={"fill": "#ff5a1f"},
        bulbs={"stroke": "#ffd21f"},
        needle={"transform": "rotate(100 -122 444)"},
    )
    shop.picture("images/makeDog/1/hotdog_machine.png", machine)
    shop.picture("images/makeDog/1/hotdog_machine1.png", running)

    contents = svg.place(switch, 204, 434), svg.place(sausage, 204, 326, 1.1)
    shop.picture("images/select_mac/4.png", tile(shop, 0.37, (204, 258), whole(running), *contents))


def build(shop):
    sausage = shop.read("drawings/sausages/sausage.svg")
    switch_off = shop.read("drawings/hot-dog-machine/switch.svg")
    switch_on = svg.edit(
        switch_off, knob={"transform": "translate(98 42)"}, face={"fill": ON}, track={"fill": "#b9ec8f"}
    )
    shop.picture("images/makeDog/1/switch_off.png", switch_off)
    shop.picture("images/makeDog/1/switch_on.png", switch_on)

    build_stove(shop, sausage)
    build_grill(shop, sausage, switch_on)
    build_machine(shop, sausage, switch_on)
