"""The pictures that the stand's characters pose for: the title, the gallery and the waiting screen."""

import lettering
import svg
from parts import cast


def park_with_bottles(shop):
    return cast.overlaid(
        cast.drawing(shop, "park"),
        svg.place(cast.bottle(shop, colours=cast.KETCHUP), 338, 472, 0.98, turn=-4),
        svg.place(cast.bottle(shop, "laughing"), 1164, 462, 0.98, turn=4),
    )


def build(shop):
    park = park_with_bottles(shop)
    hot_dog = cast.waving_hot_dog(shop)
    shop.picture("images/home/start_bg.png", park)

    # The play button covers this picture's centre, so the face is kept below it.
    # Steam rises from (500, 280), counted from the lower left: the top of the bun.
    shop.picture("images/home/start_hotdog.png", svg.document(680, 480, svg.place(hot_dog, 340, 278)))

    waiting = cast.overlaid(
        park,
        svg.place(cast.waving_hot_dog(shop, "laughing"), 750, 526),
        lettering.words("Coming right up!", 750, 310, 84),
    )
    shop.picture("images/loading/loading_1136x768(1).jpg", waiting)

    gallery = cast.overlaid(
        cast.drawing(shop, "gallery"),
        lettering.words("My hot dogs", 750, 141, 58, fill="#fff8ec"),
        svg.place(hot_dog, 750, 426, 0.68),
    )
    shop.picture("images/shop_fav/fav.png", gallery)
