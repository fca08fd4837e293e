"""The house lettering: fattened Quicksand Bold with a thick outline and a drop below it."""

from xml.sax.saxutils import escape

COCOA = "#5b2c1a"
MUSTARD = "#ffd21f"


def words(text, x, y, size, fill=MUSTARD, outline=COCOA, anchor="middle"):
    """Markup for one line of lettering whose baseline runs through (x, y)."""

    def layer(colour, stroke, drop=0.0):
        return (
            f'<text x="{x}" y="{y + drop * size:.1f}" fill="{colour}" stroke="{colour}" '
            f'stroke-width="{stroke * size:.1f}">{escape(text)}</text>'
        )

    return (
        f'<g font-family="Quicksand" font-weight="bold" font-size="{size}" text-anchor="{anchor}" '
        f'letter-spacing="{size * 0.03:.1f}" stroke-linejoin="round">'
        f"{layer(outline, 0.27, 0.07)}{layer(outline, 0.25)}{layer(fill, 0.06)}</g>"
    )
