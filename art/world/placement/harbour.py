"""World/Harbour: the jetty and the boat below the start."""
from .. import layout
from .writer import placed, write_template


def build():
    jetty = placed("Jetty", "World/Decorations/Jetty", layout.JETTY)
    write_template("World/Harbour", [jetty, placed("Boat", "World/Decorations/Boat", layout.BOAT)])
