"""Everything in the world that the hero harvests, builds or uses."""
from kit import contact_sheet, save_model

from .buildings import buildings
from .fixtures import fixtures
from .harbour import harbour
from .harvestables import harvestables
from .springy_plants import springy_plants


def build():
    for folder, sheet, models, layout in (
        ("Props", "harvestables", harvestables(), dict(cell=150, columns=10)),
        ("Props", "fixtures", fixtures(), dict(cell=260)),
        ("Props", "harbour", harbour(), dict(cell=260)),
        ("Props", "springy_plants", springy_plants(), dict(cell=200, columns=5)),
        ("Buildings", "buildings", buildings(), dict(cell=260, columns=6)),
    ):
        for name, mesh in models.items():
            save_model(f"Models/{folder}/{name}", mesh)
        contact_sheet(sheet, models, yaw=10, pitch=35, **layout)
