"""World/Shortcuts: the spring pads."""
import math

from .. import layout
from .writer import placed, position, write_template

TAKE_OFF_AND_LANDING_SECONDS = 1.0
UNITS_A_SECOND = 38


def _shortcut(shortcut):
    at, landing = shortcut.at, shortcut.landing
    beyond = (2 * landing[0] - at[0], 2 * landing[1] - at[1])
    seconds = TAKE_OFF_AND_LANDING_SECONDS + math.dist(at, landing) / UNITS_A_SECOND
    return placed(
        shortcut.name,
        "ArcadeWorld/Shortcuts/SpringPad",
        at,
        components={"ShortCutObject": {"_moveDuration": round(seconds, 1)}},
        overrides={
            "Start": {"position": [0, layout.SHORTCUT_HEIGHT, 0]},
            "End": {"position": position(landing, origin=at)},
            "Ahead": {"position": position(beyond, origin=at)},
            "Caption": {"components": {"Text": {"_text": "To camp" if landing == layout.CAMP_LANDING else "Fly north"}}},
        },
    )


def build():
    write_template("World/Shortcuts", map(_shortcut, layout.SHORTCUTS))
