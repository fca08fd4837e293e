"""The loading story, packed into a sprite sheet: a sausage is fried, tossed into a bun and dressed."""

import math
import plistlib

import lettering
import svg
from parts import cast
from PIL import Image

WIDTH, HEIGHT = 360, 300
GAP = 2
FRAMES_PER_PAGE = 4
MIDDLE = WIDTH / 2
BUN_Y, BUN_SCALE = 192, 0.47
PAN_Y, IN_PAN_Y = 200, 170
SQUIGGLE_LENGTH = 600
HIDDEN = {"display": "none"}


class Story:
    """Each act yields its frames, a tenth of a second each, as lists of markup."""

    def __init__(self, shop):
        self.shop = shop
        self.sparkle = cast.drawing(shop, "sparkle")
        self.whole_pan = cast.drawing(shop, "pan")
        bare = ("back-bun", "mustard", "lettuce", "front-bun")
        self.sausage = svg.hide(cast.drawing(shop, "hot_dog"), *bare)

    def pan(self, x, mood, flicker, contents=""):
        back = svg.edit(self.whole_pan, fire={"transform": f"translate(0 {flicker})"}, front=HIDDEN)
        front = svg.hide(self.whole_pan, "fire", "inside")
        face = svg.place(cast.face(self.shop, mood), x, PAN_Y + 18, 0.56)
        return [svg.place(back, x, PAN_Y), contents, svg.place(front, x, PAN_Y), face]

    def bun(self, mood, x=MIDDLE, y=BUN_Y, turn=0, **layers):
        return svg.place(cast.hot_dog(self.shop, mood, **layers), x, y, BUN_SCALE, turn)

    def frying(self):
        for height, turn in ((0, 0), (14, -5), (22, 0), (12, 5)) * 3:
            sausage = svg.place(self.sausage, MIDDLE, IN_PAN_Y - height, 0.36, turn)
            spits = [svg.place(self.sparkle, MIDDLE + side * (96 + height), 140 - 2 * height, 0.5) for side in (-1, 1)]
            yield self.pan(MIDDLE, "happy", -height / 4, sausage) + (spits if height else [])

    def tossing(self, frames=14):
        """The sausage somersaults while the bun takes the pan's place."""
        for frame in range(frames):
            time = (frame + 1) / (frames + 1)
            y = IN_PAN_Y + (BUN_Y - IN_PAN_Y) * time - 92 * math.sin(math.pi * time) ** 0.6
            scale = 0.36 + (BUN_SCALE - 0.36) * time**4 - 0.08 * math.sin(math.pi * time)
            sausage = svg.place(self.sausage, MIDDLE, y, scale, 360 * ease(time))
            swap = WIDTH * ease((time - 0.15) / 0.65)
            bun = self.bun("amazed", x=MIDDLE - WIDTH + swap, sausage=HIDDEN, mustard=HIDDEN)
            yield self.pan(MIDDLE + swap, "amazed", 0) + [bun, sausage]

    def landing(self):
        for dip in (10, 4, -6, 0):
            yield [self.bun("laughing", y=BUN_Y + dip, mustard=HIDDEN)]

    def dressing(self, frames=10):
        # The bottle works upside down, so its face is put on the other way up.
        face = svg.place(cast.face(self.shop), 60, 144, 0.58, turn=180)
        bottle = cast.overlaid(cast.drawing(self.shop, "bottle"), face)
        for frame in range(frames):
            done = (frame + 1) / frames
            mustard = {"stroke-dasharray": f"{done * SQUIGGLE_LENGTH} 1000"}
            tip_x, tip_y = 78 + 204 * done, 178 + 4 * (-1) ** frame
            yield [self.bun("amazed", mustard=mustard), svg.place(bottle, tip_x + 17, tip_y - 62, 0.55, 195)]

    def cheering(self):
        dance = ((0, 0), (12, -4), (18, 0), (12, 4))
        for frame in range(14):
            height, turn = dance[frame % len(dance)]
            mood = "laughing" if frame < 8 else "happy"
            yield [
                self.bun(mood, y=BUN_Y + 4 - height, turn=turn, arms={"display": "inline"}),
                lettering.words("Yum!", MIDDLE, 106, 56),
                svg.place(self.sparkle, 64, 96, 0.5 + height / 40),
                svg.place(self.sparkle, 298, 88, 0.95 - height / 40),
            ]

    def frames(self):
        porthole = cast.drawing(self.shop, "porthole")
        scenery = svg.place(svg.hide(porthole, "rim"), MIDDLE, HEIGHT / 2)
        rim = svg.place(svg.hide(porthole, "scenery"), MIDDLE, HEIGHT / 2)
        opening = '<clipPath id="opening"><rect x="12" y="12" width="336" height="272" rx="76"/></clipPath>'
        for act in (self.frying, self.tossing, self.landing, self.dressing, self.cheering):
            for players in act():
                clipped = f'<g clip-path="url(#opening)">{"".join(players)}</g>'
                yield svg.document(WIDTH, HEIGHT, opening, scenery, clipped, rim)


def ease(time):
    time = min(1, max(0, time))
    return time * time * (3 - 2 * time)


def build(shop):
    frames = list(Story(shop).frames())
    # Frames that repeat share one cell. The pages are small, so that the first picture need not wait for the rest.
    distinct = list(dict.fromkeys(frames))
    cells = {}
    for start in range(0, len(distinct), FRAMES_PER_PAGE):
        name = f"loading{start // FRAMES_PER_PAGE + 1}.png"
        on_page = distinct[start : start + FRAMES_PER_PAGE]
        page = Image.new("RGBA", (len(on_page) * (WIDTH + GAP), HEIGHT))
        for column, frame in enumerate(on_page):
            x = column * (WIDTH + GAP)
            page.paste(shop.render(frame), (x, 0))
            cells[frame] = {"texture": name, "x": x, "y": 0, "width": WIDTH, "height": HEIGHT}
        shop.image(f"images/loading/{name}", page)

    named = {f"{number:03}.png": cells[frame] for number, frame in enumerate(frames, start=1)}
    shop.write("images/loading/loading.plist", plistlib.dumps({"frames": named}))
