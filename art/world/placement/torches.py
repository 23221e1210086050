"""The stone torches, each tied to its spawn group."""
from .. import layout
from .harvestables import is_locked_by, object_name
from .writer import placed, write_template

# By stage: (knock-outs to light it, reward kind, reward amount). A torch can be lit again after every restart.
TERMS = {
    layout.MEADOW: (8, "Stackable_Meat", 20),
    layout.DESERT: (10, "Stackable_Bone", 30),
    layout.GRAVEYARD: (10, "Stackable_SoulStone", 40),
    layout.SNOWFIELD: (12, "Stackable_SoulStone2", 50),
    layout.INFERNO: (12, "Stackable_SoulStone3", 60),
}


def _torch(torch):
    stage = layout.stage_at(*torch.at)
    goal, kind, amount = TERMS[stage]
    fields = {
        "_enemySpawnGroup": f"^{torch.group}",
        "_lockHarvestables": [
            f"^{object_name(index)}" for index, one in enumerate(layout.HARVESTABLES) if is_locked_by(torch, one)
        ],
        "_goalKillCount": goal,
        "_rewardType": kind,
        "_rewardAmount": amount,
        "_torchRadius": layout.TORCH_LIGHT_RADIUS,
    }
    components = {"StoneTorch": fields, "DrainedZone": {"radius": layout.TORCH_LIGHT_RADIUS}}
    return placed(f"Torch_{layout.STAGE_NAMES[stage]}", "World/Torch/StoneTorch", torch.at, components=components)


def build():
    write_template("World/Torches", [_torch(torch) for torch in layout.TORCHES], abstract=True)
