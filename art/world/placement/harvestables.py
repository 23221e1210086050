"""World/Harvestables: every tree and rock, each named after its kind and its place in the layout's list."""
import math

from .. import layout
from .writer import placed, write_template

GOLDEN_ANGLE = 137


def object_name(index):
    return f"{layout.HARVESTABLES[index].kind}_{index}"


def is_locked_by(torch, harvestable):
    return math.dist(torch.at, harvestable.at) < layout.TORCH_LIGHT_RADIUS


def _harvestable(index, harvestable):
    locked = any(is_locked_by(torch, harvestable) for torch in layout.TORCHES)
    fields = {**({"_isEnable": False} if locked else {}),
              **({"_refillDuration": layout.GLADE_REGROW_SECONDS} if harvestable.clearing == "glade" else {})}
    return placed(
        object_name(index),
        f"ArcadeWorld/Harvestables/{harvestable.kind}_{layout.STAGE_NAMES[harvestable.stage]}",
        harvestable.at,
        overrides={"Skins": {"rotation": [0, index * GOLDEN_ANGLE % 70 - 35, 0]}},
        **({"components": {"HarvestableObject": fields}} if fields else {}),
    )


def build():
    write_template("World/Harvestables", [_harvestable(*entry) for entry in enumerate(layout.HARVESTABLES)])
