"""What a recipe builds with: it reads sources and writes finished files through a Workshop."""

import io
import subprocess
from pathlib import Path

ASSETS = Path(__file__).resolve().parent.parent


class AssetError(Exception):
    """A source that cannot be turned into an asset."""


def run(command, stdin=None, env=None):
    """Runs a converter and returns what it printed."""
    result = subprocess.run(command, input=stdin, capture_output=True, check=False, env=env)
    if result.returncode != 0:
        raise AssetError(result.stderr.decode(errors="replace").strip() or f"{command[0]} failed")
    return result.stdout


class Workshop:
    """Writes assets below one folder and remembers which sources went into them."""

    def __init__(self, resources):
        self.resources = Path(resources)
        self.sources = set()

    def read(self, path):
        """The text of a source, by its path below assets/."""
        source = ASSETS / path
        self.sources.add(source)
        return source.read_text(encoding="utf-8")

    def write(self, path, data):
        """Stores bytes under the path that the game asks for."""
        target = self.resources / path
        target.parent.mkdir(parents=True, exist_ok=True)
        target.write_bytes(data)

    def render(self, svg):
        """An SVG text as a Pillow image, for recipes that go on to pack or filter it."""
        from PIL import Image  # Imported late: most pictures do without, and it is slow to load.

        return Image.open(io.BytesIO(run(["rsvg-convert"], svg.encode()))).convert("RGBA")

    def image(self, path, image):
        """Stores a Pillow image, as JPEG or PNG by the path's ending."""
        data = io.BytesIO()
        if path.endswith(".jpg"):
            image.convert("RGB").save(data, "JPEG", quality=92, subsampling=0)
        else:
            image.save(data, "PNG")
        self.write(path, data.getvalue())

    def picture(self, path, svg):
        """Renders an SVG text at one pixel a unit and stores it."""
        try:
            if path.endswith(".jpg"):
                self.image(path, self.render(svg))
            else:
                self.write(path, run(["rsvg-convert"], svg.encode()))
        except AssetError as error:
            raise AssetError(f"{path}: {error}") from error
