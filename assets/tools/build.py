#!/usr/bin/python3
"""Builds assets from their sources. CMake runs it once for each source; so can you."""

import argparse
import plistlib
import runpy
import sys
from pathlib import Path

sys.dont_write_bytecode = True

from workshop import ASSETS, Workshop  # noqa: E402


def build_picture(source, shop):
    """pictures/a/b.svg becomes a/b.png, and pictures/a/b.jpg.svg becomes a/b.jpg."""
    path = str(source.relative_to(ASSETS / "pictures").with_suffix(""))
    shop.picture(path if path.endswith(".jpg") else path + ".png", shop.read(source))


def build_particles(source, shop):
    data = shop.read(source).encode()
    plistlib.loads(data)
    shop.write(f"particle/{source.name}", data)


def build_recipe(source, shop):
    """A recipe is a module whose build(shop) writes a family of pictures or sounds."""
    sys.path.insert(0, str(source.parent))
    runpy.run_path(str(source))["build"](shop)


BUILDERS = {".svg": build_picture, ".plist": build_particles, ".py": build_recipe}


def write_stamp(stamp, shop):
    """Leaves the stamp, and beside it the list of all that was read, for Ninja."""
    modules = (getattr(module, "__file__", None) for module in list(sys.modules.values()))
    imported = {Path(file) for file in modules if file and ASSETS in Path(file).parents}
    names = (str(path).replace(" ", "\\ ") for path in sorted(shop.sources | imported))
    stamp.parent.mkdir(parents=True, exist_ok=True)
    stamp.with_suffix(".d").write_text(str(stamp).replace(" ", "\\ ") + ": " + " ".join(names) + "\n")
    stamp.touch()


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("resources", type=Path, help="the folder to build into")
    parser.add_argument("sources", type=Path, nargs="+", help="pictures, recipes or particle files")
    parser.add_argument("--stamp", type=Path, help="a file to touch on success")
    arguments = parser.parse_args()

    shop = Workshop(arguments.resources)
    for source in arguments.sources:
        try:
            BUILDERS[source.suffix](source.resolve(), shop)
        except Exception as error:  # Whatever went wrong, the artist needs the file's name first.
            sys.exit(f"{source}: {type(error).__name__}: {error}")
    if arguments.stamp:
        write_stamp(arguments.stamp, shop)


if __name__ == "__main__":
    main()
