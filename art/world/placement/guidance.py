"""The guide, the quest givers, and the tutorial's field arrows, lock fences and first weapon."""
import math

from .. import layout
from .writer import placed, write_template

HARVEST_REACH = 1.1
GIVER_TYPES = {
    layout.MEADOW: "Farmer",
    layout.DESERT: "Trader",
    layout.GRAVEYARD: "Gravekeeper",
    layout.SNOWFIELD: "Soldier",
    layout.INFERNO: "Smith",
}


def _beside_first(kind, clearing):
    """Where the hero stands to harvest it: a step from it, toward the middle of its clearing."""
    at = next(one.at for one in layout.HARVESTABLES if (one.kind, one.clearing) == (kind, clearing))
    middle = layout.CLEARINGS[clearing].at
    share = HARVEST_REACH / math.dist(at, middle)
    return at[0] + (middle[0] - at[0]) * share, at[1] + (middle[1] - at[1]) * share


def _arrow_places():
    """(step, place, whether the camera visits it). Quests about monsters bring their own camera visit."""
    site = {building.name: building.purchase_place for building in layout.BUILDINGS}
    clearing = {name: one.at for name, one in layout.CLEARINGS.items()}
    # The first quest is under way from the start, and the guide only repeats it: both steps lead to the trees.
    first_tree = layout.FIRST_CHOP
    return [
        ("GameStarted", first_tree, False),
        ("GetWood", first_tree, False),
        ("BuildCampfire", site["Bonfire"], True),
        ("KillSheep", clearing["pasture"], False),
        ("KillSheep_2", clearing["pasture"], False),
        ("PickStone", _beside_first("Rock", "quarry"), True),
        ("BuildMonsterBox", site["MonsterBox"], True),
        ("CaptureSheep", clearing["pasture"], False),
        ("CaptureSheep_Button", clearing["pasture"], False),
        ("CaptureChicken", clearing["coop"], False),
        ("CaptureRabbit", clearing["warren"], False),
        ("BuildIncubator", site["Smithy"], True),
        ("PickUpEgg", layout.NESTS["Nest_Stage1"], True),
        ("EggPickedUp", site["Smithy"], False),
        ("EggDelivered", site["Smithy"], False),
    ]


def _arrow(step, at, focus):
    fields = {"_targetProgress": step, "_focusCamWhenTargeted": focus}
    return placed(f"Arrow_{step}", "World/Guidance/FieldArrow", at, components={"OnBoardingFieldArrow": fields})


def _lock(lock):
    components = {"OnBoardingLockArea": {"_targetProgress": lock.step}}
    return placed(f"Lock_{lock.name}", "World/Guidance/Lock", lock.at, rotation=[0, lock.yaw, 0], components=components)


def _giver(stage, at):
    overrides = {
        "Model": {"components": {"MeshRenderer": {"model": f"Models/Characters/Npc_{layout.STAGE_NAMES[stage]}"}}},
        "Giver": {"components": {"NPC": {"_type": GIVER_TYPES[stage]}}},
    }
    return placed(GIVER_TYPES[stage], "World/Guidance/Villager", at, overrides=overrides)


def build():
    guide = placed("Guide", "World/Guidance/Guide", layout.GUIDE_AT_START)
    givers = [_giver(stage, at) for stage, at in layout.QUEST_GIVERS.items()]
    write_template("World/QuestGivers", [guide, *givers], abstract=True)
    weapon = placed("FirstWeapon", "World/Guidance/FirstWeapon", layout.FIRST_WEAPON)
    arrows = [_arrow(*one) for one in _arrow_places()]
    write_template("World/Tutorial", [weapon, *map(_lock, layout.LOCKS), *arrows])
