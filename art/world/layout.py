"""Where everything in the world stands. The terrain is shaped round this, and the scene's objects are placed from it.

Plain Python with no dependencies. Places are (x, z) on ground at y = 0; +Z is north, up the screen. A yaw is in degrees,
0 north and 90 east. The models of buildings, gates and props show the camera their front when left unrotated.

Five islands: the meadow is the hub, with bridges east to the desert, west to the graveyard and north to the snowfield,
beyond which lies the inferno. A gate stands at the far end of each bridge.
"""
import itertools
import math
from typing import NamedTuple

MEADOW, DESERT, GRAVEYARD, SNOWFIELD, INFERNO = 1, 2, 3, 4, 5
STAGE_NAMES = {MEADOW: "Meadow", DESERT: "Desert", GRAVEYARD: "Graveyard", SNOWFIELD: "Snowfield", INFERNO: "Inferno"}

# The square that the minimap shows.
WORLD_CENTRE = (18, 63)
WORLD_SIZE = 170

# (west, south, east, north). The first that holds a point owns it, and a strait runs along every border.
TERRITORIES = {
    INFERNO: (-26, 96, 66, 200),
    DESERT: (57, 8, 160, 200),
    GRAVEYARD: (-130, 8, -20, 200),
    SNOWFIELD: (-20, 46, 57, 96),
    MEADOW: (-130, -80, 160, 46),
}


def stage_at(x, z):
    return next((stage for stage, (west, south, east, north) in TERRITORIES.items()
                 if west <= x < east and south <= z < north), MEADOW)


class Clearing(NamedTuple):
    """A round of open ground, with so many harvestable trees and rocks along its rim, gathered toward a bearing."""
    at: tuple
    radius: float
    trees: int = 0
    rocks: int = 0
    bearing: float = 0


CLEARINGS = {
    # The tutorial, in the order that it opens.
    "glade": Clearing((1.5, 1.5), 6.2),
    "camp": Clearing((18, 6), 8.6),
    "pasture": Clearing((18, 22.5), 5.2, trees=2),
    "fold": Clearing((7.5, 21.5), 5, trees=3),
    "quarry": Clearing((18, -10), 5.2, rocks=6),
    "coop": Clearing((34.5, 5), 5),
    "field": Clearing((34, -7), 5, trees=2, rocks=2),
    "warren": Clearing((33.5, 19), 5.4, trees=2),
    # The rest of the meadow
    "crossroads": Clearing((18, 36.5), 5.8, rocks=2),
    "bog": Clearing((4, 36.5), 5.8, trees=3, bearing=-45),
    "den": Clearing((31.5, 35.5), 6, trees=3),
    "slime ring": Clearing((46.5, 35.5), 7),
    "bamboo": Clearing((47.5, 19.5), 5.8, trees=4),
    "shore": Clearing((48, 4), 5.6, rocks=2),
    "beach": Clearing((49, -9), 5.8, rocks=3),
    "east landing": Clearing((64, -2), 5, trees=2),
    "toadstools": Clearing((-14, 0), 5.6, trees=3, bearing=-70),
    "hollow": Clearing((-10, 17), 5.8, rocks=3, bearing=60),
    "thicket": Clearing((-10, 33), 6, trees=3),
    "west landing": Clearing((-29, -2), 5, rocks=2),
    # Desert
    "caravan": Clearing((67, 19), 5.8, trees=3, bearing=-50),
    "webs": Clearing((80.5, 18), 6.2, rocks=3, bearing=-50),
    "gulch": Clearing((92, 27), 6, rocks=3),
    "cactus flat": Clearing((66.5, 33), 6, rocks=2),
    "oasis": Clearing((79.5, 33), 6, trees=4),
    "dry well": Clearing((92, 41), 6, trees=2, rocks=2, bearing=-30),
    "dunes": Clearing((66.5, 47), 6, trees=2, bearing=50),
    "spider pit": Clearing((92, 56), 6.8),
    "thorns": Clearing((66.5, 61), 6, rocks=3, bearing=100),
    "fossils": Clearing((78.5, 57), 6, rocks=2, bearing=160),
    "goblin camp": Clearing((70, 74), 6, trees=3, bearing=100),
    "lookout": Clearing((63.5, 80.5), 2.6),
    "ruins": Clearing((89, 72), 6, trees=2, rocks=2, bearing=80),
    "temple": Clearing((81, 87), 8),
    # Graveyard
    "lychgate": Clearing((-31, 19), 5.8, trees=3),
    "pumpkin patch": Clearing((-45, 20), 6.4, rocks=3, bearing=-110),
    "allotment": Clearing((-30, 34), 6.2, trees=2, rocks=2),
    "mire": Clearing((-54, 33), 6.2, trees=3, bearing=-100),
    "old wood": Clearing((-55, 49), 6.8, trees=3, bearing=-65),
    "wisps": Clearing((-30, 49), 6.2, trees=2, rocks=2),
    "tombs": Clearing((-42, 55), 6.4, rocks=3, bearing=70),
    "ossuary": Clearing((-30, 66), 6.2, trees=2, rocks=2, bearing=-85),
    "headland": Clearing((-25.5, 73.5), 2.6),
    "barrow": Clearing((-53, 67), 6.8),
    "crypt": Clearing((-41, 81), 8),
    # Snowfield
    "outpost": Clearing((18, 57), 5.8, trees=3, bearing=-55),
    "west woods": Clearing((4, 57), 6.2, trees=4),
    "east woods": Clearing((32, 57), 6.2, trees=2, rocks=2),
    "igloos": Clearing((-9, 66), 6.2, rocks=3, bearing=110),
    "icefall": Clearing((46, 65), 6.2, rocks=3, bearing=130),
    "frozen lake": Clearing((18, 71), 7),
    "drifts": Clearing((33, 76), 6, trees=2, rocks=2, bearing=-45),
    "snow ring": Clearing((-9, 82), 6.8),
    "ice ring": Clearing((46, 84), 6.8),
    "howling hill": Clearing((6.5, 82), 7),
    "pass": Clearing((22, 87), 5, trees=2, rocks=2),
    # Inferno
    "last camp": Clearing((22, 106.5), 5.4, trees=2, bearing=-45),
    "west kennel": Clearing((7, 106.5), 6, rocks=3, bearing=-45),
    "east kennel": Clearing((36, 106.5), 6, trees=3),
    "war camp": Clearing((-8, 108), 6.2, trees=3, bearing=-100),
    "forge": Clearing((51, 108), 6.2, trees=2, rocks=2, bearing=120),
    "hound pit": Clearing((-12, 124), 6.8),
    "skull pit": Clearing((53, 124), 6.8),
    "west ward": Clearing((4, 121), 6, trees=2, rocks=2, bearing=-55),
    "east ward": Clearing((38, 121), 6, rocks=3, bearing=60),
    "court": Clearing((21, 119), 6.4),
    "throne": Clearing((21, 135), 7.5),
}

# Each runs through clearings and plain points, with walkable ground this far to either side.
TRAIL_HALF_WIDTH = 2.5
TRAILS = [
    ["west landing", (-21, -2.5), "toadstools", (-6.5, 0), (0, 0), (9, 1.5), (18, 3), (27.8, 5), "coop", (41, 5), "shore",
     (56, -1.5), "east landing", (67, 2), (67, 12), "caravan"],
    ["quarry", (18, -3.6), (18, 3)],
    [(18, 9), (18, 16), "pasture", (18, 29.2), "crossroads", (18, 50), "outpost", "frozen lake", (21, 80), "pass", (22, 100),
     "last camp", (21, 112), "court", "throne"],
    ["pasture", "fold"],
    ["field", "coop", (34, 11.8), "warren"],
    # Straight between places that the tutorial leads to in turn, where the land between the other trails would part them.
    [(21.6, 8.7), (33.5, 20.85)],  # the camp to the warren and its nest
    [(14.1, 14.1), (16.2, 12.6)],  # the smithy's yard, before it, from the pasture's trail
    ["pasture", "coop"],
    ["pasture", "warren"],  # across the pond, which would shut the straight ways between the two
    # Straight between the places that the first quests lead to in turn: the cats to the penguins, the mushrooms to the
    # foxes (from the glade, and from the mushrooms' clearing up through the bank north of the glade), and the camp's chest
    # to the slime in the bog.
    ["crossroads", "shore"],
    [(-1.5, 6.0), "den"],
    [(-14.9, 1.2), (-5.3, 8.2), (-1.5, 9.0)],
    [(15.2, 5.2), "bog"],
    # In the desert: from the gate to the spiders, on to the cacti to the north, from the caravan to the oasis, from the
    # dunes to the spider pit, and from the fossils to the goblin camp.
    [(67, 12), "webs", "cactus flat"],
    ["caravan", "oasis"],
    ["dunes", "spider pit"],
    ["fossils", "goblin camp"],
    # In the graveyard: from the pumpkins to the old wood, past the mire, and from the lychgate to the old wood, across the
    # ponds.
    ["pumpkin patch", "old wood"],
    ["lychgate", "old wood"],
    ["beach", "shore", "bamboo", "slime ring", "den", "crossroads", "bog", "thicket", "hollow", (-12, 8), "toadstools"],
    ["west landing", (-31, 2), (-31, 12), "lychgate", "allotment", "wisps", "ossuary", "crypt"],
    ["caravan", "cactus flat", "dunes", "thorns", "goblin camp", "temple", "ruins", "spider pit", "dry well", "gulch", "webs",
     "caravan"],
    ["goblin camp", "lookout"],
    ["ossuary", "headland"],
    ["cactus flat", "oasis", "gulch"],
    ["thorns", "fossils", "ruins"],
    ["lychgate", "pumpkin patch", "mire", "old wood", "tombs", "wisps"],
    ["tombs", "barrow", "crypt"],
    ["outpost", "west woods", "igloos", "snow ring", "howling hill", "frozen lake", "drifts", "ice ring", "icefall",
     "east woods", "outpost"],
    ["drifts", "pass"],
    ["last camp", "west kennel", "war camp", "hound pit", "west ward", "court", "east ward", "skull pit", "forge",
     "east kennel", "last camp"],
]


def trail_points(trail):
    return [CLEARINGS[stop].at if isinstance(stop, str) else stop for stop in trail]


def _in(clearing, east=0.0, north=0.0):
    x, z = CLEARINGS[clearing].at
    return round(x + east, 2), round(z + north, 2)


# The camp. None of these is behind a lock.

START = (0, 0)
REBIRTH_POINTS = [START, (18, 4)]
JETTY = (1.0, -4.0)  # Models/Props/Jetty runs south from here, out over the sea
BOAT = (-1.6, -5.7)  # Models/Props/Boat, in which the hero came
GUIDE_AT_START = (2.0, 1.9)
GUIDE_AT_BONFIRE = (20.4, 1.8)  # south-east of the bonfire, off every straight way between two of the camp's places
FIRST_WEAPON = (9.5, 2)  # on the way to the camp
HOME_PLACE = (15.2, 5.2)  # where the hero stands to unload
HOME_CHEST = (15.2, 6.9)  # Models/Buildings/HomeChest, with HomeChestLid hinged at HOME_CHEST_HINGE
HOME_CHEST_HINGE = (0, 0.62, 0.45)


class Building(NamedTuple):
    """Models/Buildings/<name> once built and <name>Site before. The smithy is entered where it was paid for.

    `ground` is (west, south, east, north) of what the built model stands on, about `at`; without it, the model is round
    and stands within `radius`."""
    name: str
    at: tuple
    radius: float
    purchase_place: tuple
    unlock_step: str
    ground: tuple = None


# The smithy stands north of the camp, away from the ways between its other places, which pass its door no nearer than
# a step; the monster box stands east of the smithy's door, so that its roof hides none of it from the camera.
BUILDINGS = [
    Building("Bonfire", (18, 7), 1.05, (18, 4.6), "BuildCampfire"),
    Building("MonsterBox", (16.6, 11.3), 1.2, (16.6, 9), "BuildMonsterBox", (-1.1, -1.4, 1.1, 1.0)),
    Building("Smithy", (14.1, 16.8), 1.5, (14.1, 14.1), "BuildIncubator", (-1.55, -1.4, 1.4, 1.4)),
]
BONFIRE_FLAME = (0, 0.25, 0)  # where Models/Buildings/Flame sits in the bonfire
SMITHY_EGG = (0, 0.75, -0.75)

# Each stands aside from the trails through its clearing, so that one walks up to it rather than past it.
QUEST_GIVERS = {
    MEADOW: _in("crossroads", -3.4, 3.9),
    DESERT: _in("caravan", -3.4, 1.3),
    GRAVEYARD: _in("lychgate", 3.5, 1.4),
    SNOWFIELD: _in("outpost", -3.4, 3.4),
    INFERNO: _in("last camp", 2.5, 3.1),
}


JAMB_REACH = 3.0


class Lock(NamedTuple):
    """Models/Props/LockFence across a trail, until the tutorial step. At yaw 0 it runs east to west. The ground is cut
    back `jamb` beyond each end, which a lock beside other ground keeps short, and one whose ends reach into what is not
    walked on does without."""
    name: str
    at: tuple
    yaw: float
    step: str
    jamb: float = JAMB_REACH


LOCK_WIDTH = 5.0  # a little more than the gap that it closes
LOCKS = [
    Lock("Pasture", (18, 16), 0, "KillSheep"),
    Lock("Quarry", (18, -3.6), 0, "PickStone"),
    Lock("Coop", (27.9, 5), 68, "CaptureChicken"),
    Lock("Warren", (34, 11.8), 0, "CaptureRabbit"),
    # Round the crossing of the straight ways from the pasture to the coop and from the camp to the warren, which is open
    # from the camp.
    Lock("PastureEast", (23.94, 16.2), 137, "KillSheep", 1.0),
    Lock("CoopWest", (28.56, 11.3), 137, "CaptureChicken", 1.0),
    Lock("WarrenWest", (28.5, 15.75), 44, "CaptureRabbit", 1.0),
    # Across the straight way from the pasture to the warren, between the pond and the bank south of it.
    Lock("WarrenNorthWest", (26.01, 20.89), 92, "CaptureRabbit", 0),
    # Across the straight ways of the first quests where they pass through the tutorial's ground.
    Lock("WarrenNorth", (28.12, 25.56), -42.4, "EggDelivered", 1.0),
    Lock("WarrenEast", (38.3, 14.45), 137, "EggDelivered", 1.0),
    Lock("FoldWest", (4.0, 10.9), 48, "KillSheep"),
    Lock("PastureNorth", (21.61, 27.09), 84.7, "EggDelivered", 0),
    Lock("CampNorth", (11.22, 13.8), -47.5, "KillSheep", 0),
    Lock("BogSouth", (6.7, 28.9), -20, "EggDelivered"),
    Lock("North", (18, 29.2), 0, "EggDelivered", 1.0),
    Lock("East", (41.2, 5), 68, "EggDelivered"),
    Lock("West", (-6.5, 0), 112, "EggDelivered"),
    # Across the way from the mushrooms up to the glade, where the west lock's cut ground meets it.
    Lock("WestNorth", (-6.42, 7.38), 54, "EggDelivered", 1.0),
]


class Gate(NamedTuple):
    """Models/Buildings/Gate_<stage name>, entered northward, and GateDoor_<stage name>, which sinks into the ground."""
    stage: int
    at: tuple


GATE_WIDTH = 4.4  # a little more than the gap that it closes
GATES = [Gate(DESERT, (67, 12)), Gate(GRAVEYARD, (-31, 12)), Gate(SNOWFIELD, (18, 50)), Gate(INFERNO, (22, 100))]


class SpawnGroup(NamedTuple):
    key: str
    monster: str
    clearing: str
    count: int
    radius: float = 3.0

    @property
    def at(self):
        return CLEARINGS[self.clearing].at

    @property
    def stage(self):
        return stage_at(*self.at)


# Within a stage, roughly in the order that the hero meets them.
SPAWN_GROUPS = [
    SpawnGroup("CH_Spawn_Lamb_1", "CH_Lamb", "pasture", 4, 2.6),
    SpawnGroup("CH_Spawn_Lamb_2", "CH_Lamb", "fold", 4, 2.6),
    SpawnGroup("CH_Spawn_Chicken_1", "CH_Chicken", "coop", 4, 2.6),
    SpawnGroup("CH_Spawn_Chicken_2", "CH_Chicken", "field", 4, 2.6),
    SpawnGroup("CH_Spawn_Rabbit", "CH_Rabbit", "warren", 4, 2.6),
    SpawnGroup("CH_Spawn_Cat", "CH_Cat", "crossroads", 3, 2.4),
    SpawnGroup("CH_Spawn_Penguin_1", "CH_Penguin", "shore", 3),
    SpawnGroup("CH_Spawn_Penguin_2", "CH_Penguin", "beach", 4),
    SpawnGroup("CH_Spawn_YellowPanda", "CH_YellowPanda", "bamboo", 4),
    SpawnGroup("CH_Spawn_Fox", "CH_Fox", "den", 3),
    SpawnGroup("CH_Spawn_Fox_2", "CH_Fox", "thicket", 4),
    SpawnGroup("CH1_Spawn_Mushroom", "CH1_Mushroom", "toadstools", 4),
    SpawnGroup("CH1_Spawn_Slime_1", "CH1_Slime_Elite", "bog", 1, 2),
    SpawnGroup("CH1_Spawn_Slime_2", "CH1_Slime_Elite", "hollow", 1, 2),
    SpawnGroup("CH1_Spawn_Slime_Elite", "CH1_Slime_Elite", "slime ring", 1, 1.5),

    SpawnGroup("CH2_Spawn_Spider", "CH2_Spider", "webs", 4),
    SpawnGroup("CH2_Spawn_Cactus", "CH2_Cactus", "cactus flat", 4),
    SpawnGroup("CH_Spawn_Deer", "CH_Deer", "oasis", 3),
    SpawnGroup("CH2_Spawn_Spider_1", "CH2_Spider", "gulch", 4),
    SpawnGroup("CH2_Spawn_Spider_2", "CH2_Spider", "dry well", 4),
    SpawnGroup("CH_Spawn_Stingray", "CH_Stingray", "dunes", 3),
    SpawnGroup("CH2_Spawn_Spider_Elite", "CH2_Spider_Elite", "spider pit", 1, 1.5),
    SpawnGroup("CH2_Spawn_Cactus_2", "CH2_Cactus", "thorns", 4),
    SpawnGroup("CH_Spawn_CH_Dino", "CH_Dino", "fossils", 3),
    SpawnGroup("CH2_Spawn_Goblin", "CH2_Goblin", "goblin camp", 4),
    SpawnGroup("CH2_Spawn_Goblin_2", "CH2_Goblin", "ruins", 4),
    SpawnGroup("CH2_Spawn_Golem_Elite", "CH2_Golem_Elite", "temple", 1, 1.5),

    SpawnGroup("CH3_Spawn_Pumpkin", "CH3_Pumpkin", "pumpkin patch", 4),
    SpawnGroup("CH3_Spawn_Pumpkin_2", "CH3_Pumpkin", "allotment", 4),
    SpawnGroup("CH3_Spawn_Ghost", "CH3_Ghost", "mire", 4),
    SpawnGroup("CH3_Spawn_Ghost_2", "CH3_Ghost", "wisps", 4),
    SpawnGroup("CH3_Spawn_Wood_Elite", "CH3_Wood_Elite", "old wood", 1, 1.5),
    SpawnGroup("CH3_Spawn_Skeleton", "CH3_Skeleton", "tombs", 4),
    SpawnGroup("CH3_Spawn_Skeleton_2", "CH3_Skeleton", "ossuary", 4),
    SpawnGroup("CH3_Spawn_Skeleton_Elite", "CH3_Skeleton_Elite", "barrow", 1, 1.5),
    SpawnGroup("CH3_Spawn_Golem_Boss", "CH3_Golem_Boss", "crypt", 1, 1.5),

    SpawnGroup("CH4_Spawn_Wolf_1", "CH4_Wolf", "west woods", 4),
    SpawnGroup("CH4_Spawn_Wolf_2", "CH4_Wolf", "east woods", 4),
    SpawnGroup("CH4_Spawn_IceGoblin_1", "CH4_IceGoblin", "igloos", 4),
    SpawnGroup("CH4_Spawn_IceGoblin_2", "CH4_IceGoblin", "icefall", 4),
    SpawnGroup("CH4_Spawn_Skeleton_1", "CH4_Skeleton", "frozen lake", 4),
    SpawnGroup("CH4_Spawn_Skeleton_2", "CH4_Skeleton", "drifts", 4),
    SpawnGroup("CH4_Spawn_SnowMan_Elite", "CH4_SnowMan_Elite", "snow ring", 1, 1.5),
    SpawnGroup("CH4_Spawn_IceSkeleton_Elite", "CH4_IceSkeleton_Elite", "ice ring", 1, 1.5),
    SpawnGroup("CH4_Spawn_WolfMan_Elite", "CH4_WolfMan_Elite", "howling hill", 1, 1.5),

    SpawnGroup("CH5_Spawn_Helldog_1", "CH5_HellDog", "west kennel", 4),
    SpawnGroup("CH5_Spawn_Helldog_2", "CH5_HellDog", "east kennel", 4),
    SpawnGroup("CH5_Spawn_Orc_1", "CH5_Orc", "war camp", 4),
    SpawnGroup("CH5_Spawn_Orc_2", "CH5_Orc", "forge", 4),
    SpawnGroup("CH5_Spawn_Helldog_Elite", "CH5_HellDog_Elite", "hound pit", 1, 1.5),
    SpawnGroup("CH5_Spawn_SkullGoblin_Elite", "CH5_SkullGoblin_Elite", "skull pit", 1, 1.5),
    SpawnGroup("CH5_Spawn_Devilknight_1", "CH5_Devilknight", "west ward", 3),
    SpawnGroup("CH5_Spawn_Devilknight_2", "CH5_Devilknight", "east ward", 3),
    SpawnGroup("CH5_Spawn_PigKing_Elite", "CH5_PigKing_Elite", "court", 1, 1.5),
    SpawnGroup("CH5_Spawn_Devil_Boss", "CH5_Devil_Boss", "throne", 1, 1.5),
]

# The paved clearing of each stage's strongest monster, and those of the lesser elites.
BOSS_ARENAS = {MEADOW: "slime ring", DESERT: "temple", GRAVEYARD: "crypt", SNOWFIELD: "howling hill", INFERNO: "throne"}
ELITE_ARENAS = ["spider pit", "barrow", "snow ring", "ice ring", "hound pit", "skull pit", "court"]

# Models/Props/Nest; the egg lies NEST_EGG_HEIGHT up.
NEST_EGG_HEIGHT = 0.15
NESTS = {
    "Nest_Stage1": _in("warren", 0, 3.7),
    "Nest_Stage2_1": _in("oasis", 0, 4.2),
    "Nest_Stage2_2": _in("fossils", -0.5, 4.2),
    "Nest_Stage3": _in("mire", -1.5, -4.2),
    "Nest_Stage4": _in("icefall", 3.6, 2.4),
}


def tutorial_ways():
    """The straight ways between the places that the tutorial leads to in turn, which a new player walks."""
    site = {building.name: building.purchase_place for building in BUILDINGS}
    pasture, coop, warren = (CLEARINGS[name].at for name in ("pasture", "coop", "warren"))
    places = [START, CLEARINGS["glade"].at, site["Bonfire"], pasture, CLEARINGS["quarry"].at, site["MonsterBox"], pasture,
              coop, warren, site["Smithy"], NESTS["Nest_Stage1"], site["Smithy"]]
    return list(zip(places, places[1:]))


def camp_ways():
    """The straight ways between any two of the camp's places and the ends of the trails that leave it."""
    places = [HOME_PLACE, *(building.purchase_place for building in BUILDINGS), (18, 15), (18, -3), (27.5, 5), (9, 1.5)]
    return list(itertools.combinations(places, 2))


# A quest received while the hero fights in a clearing sends him on to a place beyond it.
QUEST_WAYS = [("toadstools", "den"), ("pumpkin patch", "old wood"), ("old wood", "tombs")]
FOUGHT_IN = 0.6  # of a clearing's radius, round its middle


def quest_ways():
    """The straight ways from all over the middle of such a clearing to the place beyond, which a new player walks."""
    ways = []
    for clearing, place in QUEST_WAYS:
        reach = FOUGHT_IN * CLEARINGS[clearing].radius
        starts = [_in(clearing)] + [
            _in(clearing, reach * math.sin(math.radians(bearing)), reach * math.cos(math.radians(bearing)))
            for bearing in range(0, 360, 45)
        ]
        ways += [(start, CLEARINGS[place].at) for start in starts]
    return ways


class Torch(NamedTuple):
    """Models/Props/Torch, fed by a spawn group. WitheredGround lies round it until it is lit, then BloomingGround."""
    group: str
    at: tuple


TORCH_RADIUS = 3.0
TORCH_LIGHT_RADIUS = 5.5  # the land is drained this far, and the harvestables on it are locked
TORCH_FLAME = (0, 1.75, 0)
TORCHES = [
    Torch("CH_Spawn_Fox_2", _in("thicket", -1.8, 3.2)),
    Torch("CH2_Spawn_Spider_2", _in("dry well", 3, 2.2)),
    Torch("CH3_Spawn_Ghost_2", _in("wisps", 3, 2.2)),
    Torch("CH4_Spawn_Wolf_2", _in("east woods", -0.8, 3.7)),
    Torch("CH5_Spawn_Orc_2", _in("forge", 3.2, 2)),
]


class Shortcut(NamedTuple):
    """Models/Props/SpringPad, which throws the hero SHORTCUT_HEIGHT up to glide one way to the landing."""
    name: str
    at: tuple
    landing: tuple


SHORTCUT_HEIGHT = 8.0  # clears everything on the way
CAMP_LANDING = (15.6, 2.4)
SHORTCUTS = [
    Shortcut("DesertHome", _in("lookout"), CAMP_LANDING),
    Shortcut("GraveyardHome", _in("headland"), CAMP_LANDING),
    Shortcut("SnowfieldHome", _in("pass", -3.2, 0.8), CAMP_LANDING),
    Shortcut("InfernoHome", _in("last camp", -2.9, -2.6), CAMP_LANDING),
    Shortcut("SnowfieldCrossing", _in("outpost", 3, -2.9), _in("pass", 0, 2)),
]


class Harvestable(NamedTuple):
    """Models/Props/<kind>_<stage name>_0 (full) to _4 (stump or rubble). The kind is "Tree" or "Rock"."""
    kind: str
    at: tuple
    clearing: str

    @property
    def stage(self):
        return stage_at(*self.at)


def spots():
    """The places that the hero walks to, or that stand on the ground that he walks on."""
    return [*REBIRTH_POINTS, GUIDE_AT_START, GUIDE_AT_BONFIRE, HOME_PLACE, HOME_CHEST, *QUEST_GIVERS.values(),
            *NESTS.values(), *(building.purchase_place for building in BUILDINGS), *(torch.at for torch in TORCHES),
            *(place for shortcut in SHORTCUTS for place in (shortcut.at, shortcut.landing))]


def fixtures():
    """(place, radius) of everything but harvestables that needs open ground round it."""
    return [(at, 1.1) for at in spots()] + [(building.at, building.radius + 0.4) for building in BUILDINGS]


def distance_to_trails(point):
    def to_leg(a, b):
        along = ((point[0] - a[0]) * (b[0] - a[0]) + (point[1] - a[1]) * (b[1] - a[1])) / math.dist(a, b) ** 2
        along = min(max(along, 0), 1)
        return math.dist(point, (a[0] + (b[0] - a[0]) * along, a[1] + (b[1] - a[1]) * along))

    return min(to_leg(a, b) for points in map(trail_points, TRAILS) for a, b in zip(points, points[1:]))


def _rim_harvestables(name, clearing):
    """Leaves the trails and fixtures clear."""
    kinds = ["Tree"] * clearing.trees + ["Rock"] * clearing.rocks
    taken, placed, reach = fixtures(), [], clearing.radius - 1.3
    for bearing in (clearing.bearing + turn for turn in sorted(range(-175, 180, 5), key=abs)):
        at = _in(name, reach * math.sin(math.radians(bearing)), reach * math.cos(math.radians(bearing)))
        if len(placed) < len(kinds) and distance_to_trails(at) > 2.2 and all(math.dist(at, p) > r + 1 for p, r in taken):
            placed.append(Harvestable(kinds[len(placed)], at, name))
            taken.append((at, 1.1))
    return placed


_FIRST_TREES = [(-1.7, 2.6), (0.2, 4.0), (4.0, 5.4), (5.4, 3.6), (-2.0, 5.2)]
# Where the first arrow has the hero stand: out from under the crowns, within reach of the first two trees. One stroke
# fells every tree in reach, so the glade's trees grow back sooner than others, and the ring is seldom beside stumps.
FIRST_CHOP = (-0.5, 2.95)
GLADE_REGROW_SECONDS = 3
# The third stands clear of the edge of the glade's trail, where a tree on the edge would make a nook.
_CAMP_TREES = [(11.3, 5.0), (11.2, 7.4), (12.8, 1.2)]
HARVESTABLES = ([Harvestable("Tree", at, "glade") for at in _FIRST_TREES]
                + [Harvestable("Tree", at, "camp") for at in _CAMP_TREES]
                + [one for name, clearing in CLEARINGS.items() for one in _rim_harvestables(name, clearing)])
