"""The two handles on a placed item's frame: one deletes it, the other scales and turns it."""

import svg


def build(shop):
    handle = shop.read("drawings/decorating/handle.svg")
    shop.picture("controlTip_close.png", svg.edit(svg.show(handle, "cross"), face={"fill": "#ff6b5e"}))
    shop.picture("controlTip_magnify.png", svg.show(handle, "arrows"))
