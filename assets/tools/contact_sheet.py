#!/usr/bin/python3
"""Puts every picture below the given folders on one labelled sheet."""

import argparse
import math
from pathlib import Path

from PIL import Image, ImageDraw

LABEL_HEIGHT = 26
GAP = 8


def find_pictures(paths):
    for path in paths:
        files = sorted(path.rglob("*"), key=lambda f: (f.parent, len(f.name), f.name))
        yield from (f for f in files or [path] if f.suffix in (".png", ".jpg"))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("sheet", type=Path, help="the PNG file to write")
    parser.add_argument("pictures", type=Path, nargs="+", help="folders or single pictures")
    parser.add_argument("--cell", type=int, default=200, help="larger pictures shrink to this width")
    parser.add_argument("--columns", type=int, help="pictures in a row")
    parser.add_argument("--background", default="#f1d3a2")
    arguments = parser.parse_args()

    files = list(find_pictures(arguments.pictures))
    if not files:
        parser.error("no pictures found")
    pictures = [Image.open(file).convert("RGBA") for file in files]
    labels = [f"{file.name}\n{p.width}x{p.height}" for file, p in zip(files, pictures)]
    for picture in pictures:
        picture.thumbnail((arguments.cell, arguments.cell), Image.LANCZOS)

    columns = arguments.columns or math.ceil(math.sqrt(len(files) * 1.4))
    width = arguments.cell + GAP
    height = max(picture.height for picture in pictures) + LABEL_HEIGHT + GAP
    rows = math.ceil(len(files) / columns)
    sheet = Image.new("RGBA", (columns * width, rows * height), arguments.background)
    pen = ImageDraw.Draw(sheet)
    for index, (picture, label) in enumerate(zip(pictures, labels)):
        x, y = index % columns * width, index // columns * height
        sheet.alpha_composite(picture, (x + (width - picture.width) // 2, y + LABEL_HEIGHT))
        pen.text((x + GAP, y + 1), label, fill="#5b2c1a", spacing=0)
    sheet.convert("RGB").save(arguments.sheet)


if __name__ == "__main__":
    main()
