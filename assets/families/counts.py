"""The collecting games' counters: a ring that fills a fifth at a time, then a tick."""

import svg

GOAL = 5


def build(shop):
    drawing = shop.read("drawings/minigames/count.svg")
    for count in range(GOAL):
        filled = {f"step_{step}": {"stroke": "#5cc043"} for step in range(1, count + 1)}
        shop.picture(f"images/minigames/count{count}.png", svg.edit(drawing, number={"text": count}, **filled))
    shop.picture(f"images/minigames/count{GOAL}.png", svg.show(drawing, "done"))
