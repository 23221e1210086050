"""The nests that lay eggs."""
from .. import layout
from .writer import placed, write_template


def build():
    write_template("World/Nests", [placed(key, "ArcadeWorld/Nest", at) for key, at in layout.NESTS.items()])
