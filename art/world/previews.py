"""Pictures of the world with its buildings and props in place: the minimap, and views from the game's camera."""
import numpy as np

from kit import Mesh, capsule, contact_sheet, palette as P, render
from props.buildings import buildings
from props.fixtures import fixtures
from props.harvestables import harvestables

from . import layout


def furnishings():
    """The models that the scene places, as they stand once everything is built."""
    models = {**buildings(), **fixtures(), **harvestables()}
    names = layout.STAGE_NAMES
    places = [(f"{one.kind}_{names[one.stage]}_0", one.at) for one in layout.HARVESTABLES]
    places += [(building.name, building.at) for building in layout.BUILDINGS] + [("HomeChest", layout.HOME_CHEST)]
    places += [(f"{part}_{names[gate.stage]}", gate.at) for gate in layout.GATES for part in ("Gate", "GateDoor")]
    places += [("Nest", at) for at in layout.NESTS.values()] + [
        ("SpringPad", shortcut.at) for shortcut in layout.SHORTCUTS
    ]
    places += [(part, torch.at) for torch in layout.TORCHES for part in ("Torch", "WitheredGround")]
    return Mesh.join(models[name].move(x, 0, z) for name, (x, z) in places)


def from_above(mesh, pixels):
    x, z = layout.WORLD_CENTRE
    return render(mesh, (pixels, pixels), (x, 0, z), pitch=90, distance=50, height=layout.WORLD_SIZE)


def clearing_sheets(mesh):
    """One sheet for each stage, with a stand-in for the hero in every clearing."""
    centres = mesh.centres
    hero = capsule((0, 0.35, 0), (0, 1.15, 0), 0.35, P.BLUE)
    for stage, stage_name in layout.STAGE_NAMES.items():
        views = {}
        for name, (x, z) in (
            (name, one.at) for name, one in layout.CLEARINGS.items() if layout.stage_at(*one.at) == stage
        ):
            near = mesh.keep((np.abs(centres[:, 0] - x) < 14) & (np.abs(centres[:, 2] - z - 3) < 20))
            views[name] = render(near + hero.move(x, 0, z), (270, 480), (x, 0, z))
        contact_sheet(f"world_{stage_name.lower()}", views, cell=(270, 480), columns=7)
