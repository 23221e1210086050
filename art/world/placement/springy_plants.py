"""A few springy plants in every clearing, where the hero will brush past them."""
import math
import random

from .. import layout
from .writer import placed, write_template

PLANTS_TO_A_CLEARING = 3
TRIES = 40


def _spots(clearing, chance):
    taken = layout.fixtures() + [(one.at, 1.1) for one in layout.HARVESTABLES]
    taken += [(torch.at, layout.TORCH_RADIUS) for torch in layout.TORCHES]
    taken += [(barrier.at, 2.5) for barrier in layout.LOCKS + layout.GATES]
    spots = []
    for _ in range(TRIES):
        bearing, reach = chance.uniform(0, math.tau), clearing.radius - chance.uniform(1.2, 2.4)
        at = (clearing.at[0] + reach * math.sin(bearing), clearing.at[1] + reach * math.cos(bearing))
        if layout.distance_to_trails(at) > 1.5 and all(math.dist(at, place) > room + 0.5 for place, room in taken):
            spots.append(at)
            taken.append((at, 1))
    return spots[:PLANTS_TO_A_CLEARING]


def _plant(at, chance):
    model = {
        "rotation": [0, chance.randint(-40, 40), 0],
        "scale": round(chance.uniform(0.85, 1.15), 2),
        "components": {"MeshRenderer": {"model": f"Models/Props/Plant_{layout.STAGE_NAMES[layout.stage_at(*at)]}"}},
    }
    return placed("Plant", "World/Decorations/SpringyPlant", at, overrides={"Model": model})


def build():
    paved = {*layout.BOSS_ARENAS.values(), *layout.ELITE_ARENAS}
    plants = []
    for name, clearing in layout.CLEARINGS.items():
        # Seeded by name, so that a change to one clearing leaves the others as they are.
        chance = random.Random(name)
        for at in [] if name in paved else _spots(clearing, chance):
            plants.append(_plant(at, chance))
    write_template("World/SpringyPlants", plants)
