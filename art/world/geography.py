"""The land, seen from above: islands, pools, terraces and the open ground between them, all grown from the layout."""
import numpy as np
from shapely.geometry import MultiPoint, Polygon, box

from . import layout
from .outlines import (
    areas,
    blob,
    closed,
    curve,
    disc,
    grown,
    noise,
    opened,
    placed,
    polygons,
    sprinkled,
    swept,
    union,
    wobbled,
)

WATER_LEVEL = -0.6
TERRACE_HEIGHTS = (1.0, 2.2)
HIDDEN_PER_HEIGHT = 0.8  # how much ground a unit of height hides from the camera, to its north
BRIDGE_LENGTH = 6.0
# How much more than its footprint a solid thing takes from the walkable surface: enough for the hero's body, which is
# wider than the surface's clearance, and for the cells and outlines that the navigation mesh rounds its holes to.
WALKABLE_MARGIN = 0.45
STRAIT_HALF_WIDTH = 1.7

# (x, z, radius). Pools bite into clearings, but give way to whatever the game needs there.
POOLS = [
    (9.5, 12.5, 2.6),
    (25.8, 22, 2.8),
    (26, 26.5, 2.4),
    (26.5, -6, 2.8),
    (41.5, -2, 2.4),
    (-1.5, 28, 3.2),
    (41, 27.5, 3),
    (79.5, 43.5, 5),
    (75, 41, 2.4),
    (79, 70, 2.4),
    (-42, 36, 5),
    (-44, 44, 3.4),
    (-48, 38, 3),
    (-41, 67.5, 3.2),
    (-35.5, 27.5, 2.4),
    (-36.5, 41, 2.4),
    (5, 69.5, 4.4),
    (33, 66.5, 3.2),
    (40, 71, 2.6),
    (26, 64, 2.2),
    (34, 86, 3.2),
    (13.5, 113, 3.4),
    (29, 113, 3.4),
    (12.5, 128.5, 4),
    (29.5, 128.5, 4),
    (16, 126.5, 2.2),
    (26, 126.5, 2.2),
    (-2, 114.5, 3),
    (43, 114.5, 3),
    (5, 113.5, 2.4),
    (36, 113.8, 2.2),
    (11.5, 136, 3),
    (30.5, 136, 3),
    (-5, 128.5, 2.8),
    (45.5, 128.5, 2.8),
]
# Where the sea does the same.
COVES = [
    (-1.5, -7, 3.6),
    (3, -7.5, 3.6),
    (55.5, 8, 3.4),
    (55.5, -10, 3.8),
    (49, -16.5, 3.6),
    (-21, -8.5, 3),
    (24, 45, 3),
    (59, 40, 3),
    (100, 34, 4),
    (-22, 41, 3),
    (-62, 41, 4),
    (11, 48, 3.4),
    (-17, 74, 3),
    (54, 74, 3.4),
]


def footprint(mesh, at, below=0.9):
    """The ground that a mesh takes up, which is none when it hangs overhead."""
    feet = mesh.positions[mesh.positions[:, 1] < below][:, ::2]
    if not len(feet):
        return Polygon()
    return MultiPoint(np.unique(np.round(feet + at, 2), axis=0)).convex_hull.simplify(0.08)


def standing(building):
    """The ground that a building stands on."""
    if building.ground is None:
        return disc(building.at, building.radius)
    return placed(box(*building.ground), building.at)


def bridge_place(gate):
    return gate.at[0], layout.TERRITORIES[gate.stage][1]


def barriers():
    """(place, yaw, width, how far the ground is cut back beyond each end) of the gates and locks."""
    return [(gate.at, 0, layout.GATE_WIDTH, layout.JAMB_REACH) for gate in layout.GATES] + [
        (lock.at, lock.yaw, layout.LOCK_WIDTH, lock.jamb) for lock in layout.LOCKS
    ]


class Geography:
    """`reserved` must stay clear of all scenery; `open` is where one can walk until scenery is scattered on it, round
    the `solid` landmarks but through small decoration. `built` is the ground of every landmark."""

    def __init__(self, landmarks):
        self.trails = [curve(layout.trail_points(trail)) for trail in layout.TRAILS]
        self.reserved = self._reserved()
        self.built = union(
            (footprint(one.mesh, one.at) for one in landmarks), (standing(building) for building in layout.BUILDINGS)
        )
        self.solid = union(footprint(one.mesh, one.at) for one in landmarks if one.solid)
        wanted = self._clearings_and_trails()
        self.bridges = union(
            placed(box(-1.9, -BRIDGE_LENGTH / 2, 1.9, BRIDGE_LENGTH / 2), bridge_place(gate)) for gate in layout.GATES
        )
        coves = self._hollows(COVES)
        self.islands = {
            stage: self._island(territory, wanted, coves) for stage, territory in self._territories().items()
        }
        self.pools = wobbled(self._hollows(POOLS), 0.1, 3, 0.8).intersection(grown(union(self.islands.values()), -0.9))
        self.land = {stage: areas(island.difference(self.pools)) for stage, island in self.islands.items()}
        self.all_land = union(self.land.values())
        self.open = union(wanted.intersection(grown(self.all_land, -0.25)), self.bridges).difference(self.solid)
        self.terraces = self._terraces(wanted)

    def _reserved(self):
        return union(
            (grown(trail, 1.5) for trail in self.trails),
            (disc(at, radius) for at, radius in layout.fixtures()),
            (disc(group.at, group.radius + 1.0) for group in layout.SPAWN_GROUPS),
            (disc(one.at, 1.2) for one in layout.HARVESTABLES),
            (disc(torch.at, 2) for torch in layout.TORCHES),
            (
                disc(layout.CLEARINGS[name].at, layout.CLEARINGS[name].radius - 1, 24)
                for name in [*layout.BOSS_ARENAS.values(), *layout.ELITE_ARENAS]
            ),
            (placed(box(-width / 2, -1, width / 2, 1), at, yaw) for at, yaw, width, _ in barriers()),
        )

    def _hollows(self, circles):
        hollows = closed(union(blob((x, z), radius) for x, z, radius in circles), 1)
        return opened(hollows.difference(grown(union(self.reserved, self.built), 0.7)), 0.9)

    def _clearings_and_trails(self):
        rounds = (
            blob(clearing.at, clearing.radius + 0.1, sides=28, roughness=0.04) for clearing in layout.CLEARINGS.values()
        )
        ground = closed(union(rounds, (grown(trail, layout.TRAIL_HALF_WIDTH) for trail in self.trails)), 0.35)
        jambs = (
            placed(box(side * (width / 2 - 0.3), -0.8, side * (width / 2 + reach), 0.8), at, yaw)
            for at, yaw, width, reach in barriers()
            if reach > 0
            for side in (-1, 1)
        )
        return ground.difference(union(jambs))

    @staticmethod
    def _territories():
        territories = {}
        for stage, bounds in layout.TERRITORIES.items():
            territories[stage] = box(*bounds).difference(union(territories.values()))
        return territories

    def _island(self, territory, wanted, coves):
        within = grown(territory, -STRAIT_HALF_WIDTH)
        used = union(wanted, self.built).intersection(within)
        filled = union(Polygon(part.exterior) for part in polygons(closed(used, 7)))
        coast = wobbled(swept(grown(filled, 2.2), 0, 3), 1.0, 13).intersection(within)
        return wobbled(
            opened(union(coast, grown(used, 0.7).intersection(within)).difference(coves), 1.2), 0.25, 5, 0.75
        )

    def _terraces(self, wanted):
        """Raised ground fills most of what is not walked on, set back far enough not to hide the hero."""
        gates = union(placed(box(-5, -2, 5, 1.2), gate.at) for gate in layout.GATES)
        lowland = union(
            blob(at, 3.2) for at in sprinkled(self.all_land, 0.03, np.random.RandomState(1)) if noise(*at, 34, 3) > 0.4
        )
        taken = union(grown(swept(wanted, 0, -0.3, 1), 0.55), grown(self.built, 0.35), gates, lowland)
        first = wobbled(opened(grown(self.all_land, -0.9).difference(taken), 0.85), 0.13, 2.6, 1.0)
        in_the_way = swept(wanted, 0, -TERRACE_HEIGHTS[1] * HIDDEN_PER_HEIGHT - 1)
        second = wobbled(opened(grown(first, -1.5).difference(in_the_way), 1.0), 0.2, 3.1, 1.0)
        return [areas(first, 3), areas(second, 4)]

    def surfaces(self, stage):
        """(height, whole outline, the part not under the next level) of each level of an island."""
        levels = [self.land[stage]] + [areas(terrace.intersection(self.islands[stage])) for terrace in self.terraces]
        return [
            (height, level, areas(level.difference(above)))
            for height, level, above in zip((0, *TERRACE_HEIGHTS), levels, levels[1:] + [Polygon()])
        ]
