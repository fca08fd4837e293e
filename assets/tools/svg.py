"""Derives pictures from drawings: picks layers, recolours, and places one drawing in another."""

import re
import xml.etree.ElementTree as ElementTree
import zlib

SVG = "http://www.w3.org/2000/svg"
XLINK = "http://www.w3.org/1999/xlink"
ElementTree.register_namespace("", SVG)
ElementTree.register_namespace("xlink", XLINK)


def document(width, height, *parts):
    """A picture of that size holding the parts, each a piece of SVG markup."""
    return (
        f'<svg xmlns="{SVG}" xmlns:xlink="{XLINK}" width="{width}" height="{height}" '
        f'stroke-linejoin="round" stroke-linecap="round">{"".join(parts)}</svg>'
    )


def size(drawing):
    """A drawing's width and height."""
    root = ElementTree.fromstring(drawing)
    return float(root.get("width")), float(root.get("height"))


def place(drawing, x, y, scale=1.0, turn=0.0, **attributes):
    """Markup that shows a whole drawing with its centre at (x, y), turned clockwise.

    Its ids get a prefix of their own, so that they cannot clash with another drawing's.
    """
    width, height = size(drawing)
    prefix = f"d{zlib.crc32(drawing.encode()):x}-"
    markup = ElementTree.tostring(ElementTree.fromstring(drawing), encoding="unicode")
    markup = re.sub(r'( id="|url\(#|href="#)', rf"\g<1>{prefix}", markup)
    extra = "".join(f' {name.replace("_", "-")}="{value}"' for name, value in attributes.items())
    return (
        f'<g{extra}><g transform="translate({x} {y}) rotate({turn}) scale({scale}) '
        f'translate({-width / 2} {-height / 2})">{markup}</g></g>'
    )


def edit(drawing, **changes):
    """The drawing with attributes changed by element id: edit(d, lid={"opacity": 0.5}).

    The key "text" replaces an element's text. An underscore in an id stands for a hyphen.
    """
    root = ElementTree.fromstring(drawing)
    for name, attributes in changes.items():
        element = root.find(f".//*[@id='{name.replace('_', '-')}']")
        if element is None:
            raise KeyError(f"the drawing has no element '{name}'")
        for attribute, value in attributes.items():
            if attribute == "text":
                element.text = str(value)
            else:
                element.set(attribute, str(value))
    return ElementTree.tostring(root, encoding="unicode")


def show(drawing, *ids):
    """The drawing with those hidden layers switched on."""
    return edit(drawing, **{name: {"display": "inline"} for name in ids})


def hide(drawing, *ids):
    """The drawing without those layers."""
    return edit(drawing, **{name: {"display": "none"} for name in ids})


def recolour(drawing, colours):
    """The drawing with each colour of the mapping replaced."""
    for old, new in colours.items():
        drawing = drawing.replace(old, new)
    return drawing
