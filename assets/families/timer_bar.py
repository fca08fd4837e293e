"""The timer: a frame that hints at its three zones, and the full-colour fill that is revealed over it."""

import svg


def build(shop):
    bar = shop.read("drawings/shared/timer_bar.svg")
    shop.picture("images/makeDog/progress-bar.png", svg.edit(bar, zones={"opacity": 0.2}))
    shop.picture("images/makeDog/progress_time.png", svg.hide(bar, "case"))
