"""Strews each stage's scenery over its island, from fixed seeds."""
import collections
import math

import numpy as np
from shapely.geometry import LineString, MultiPoint, Point
from shapely.prepared import prep

from . import layout
from .geography import HIDDEN_PER_HEIGHT, WALKABLE_MARGIN, WATER_LEVEL, footprint
from .outlines import disc, grown, noise, placed, polygons, spaced, sprinkled, union

SHADOW_PER_HEIGHT = np.array([0.42, 0.2])
MAY_HIDE = 0.75  # scenery may cover the hero up to this height
FEATURES_PER_CLEARING = 5
WAY_ROOM = 1.6  # how far the features of clearings stand from a straight way that a new player walks


def shadow(mesh):
    """The shadow of a mesh that stands at the origin."""
    points = mesh.positions[:, ::2] + np.maximum(mesh.positions[:, 1:2], 0) * SHADOW_PER_HEIGHT
    return grown(MultiPoint(np.unique(np.round(points, 1), axis=0)).convex_hull, 0.06).simplify(0.07)


class Scatter:
    """Gathers `meshes`, the `shadows` and `halos` that they cast, and the `solids` among them that stand on open ground."""

    def __init__(self, geography):
        self.meshes, self.shadows, self.halos, self.solids = [], [], [], []
        self._geography = geography
        self._open = prep(geography.open)
        self._taken = collections.defaultdict(list)
        self._random = np.random.RandomState(7)

    def add_landmark(self, mesh, at):
        self.meshes.append(mesh.move(at[0], 0, at[1]))
        self._cast(mesh, at)

    def fill(self, stage, theme, bare):
        """Nothing grows on the bare ground: paths and paving."""
        geography = self._geography
        self._features(stage, theme)
        for height, _, surface in geography.surfaces(stage):
            wild = grown(surface, -0.35).difference(grown(union(geography.open, geography.built), 0.4))
            if height == 0:
                self._verge(wild, theme)
            self._strew(grown(wild, -0.15), 0.3, theme.tall, height, room=0.95, sizes=(0.8, 1.25))
            self._strew(wild, 0.3 if height else 0.13, theme.low, height, room=0.7, sizes=(0.75, 1.2))
            self._cover(grown(surface, -0.3).difference(union(bare, geography.built)), theme, height)
        self.float_on(geography.pools.intersection(geography.islands[stage]), theme.pools, 0.3)

    def float_on(self, water, liquid, density):
        for at in sprinkled(grown(water, -0.9), density, self._random):
            if self._claim(at, 0.55):
                self.meshes.append(self._pick(liquid.afloat, (0.8, 1.3), 15).move(at[0], WATER_LEVEL, at[1]))

    def _features(self, stage, theme):
        walked = layout.tutorial_ways() + layout.camp_ways() + layout.quest_ways()
        ways = (grown(LineString(way), WAY_ROOM) for way in walked)
        free = grown(self._geography.open, -0.5).difference(
            union(grown(union(self._geography.reserved, self._geography.built), 0.55 + WALKABLE_MARGIN), ways)
        )
        for clearing in layout.CLEARINGS.values():
            if layout.stage_at(*clearing.at) != stage:
                continue
            spots = sprinkled(free.intersection(disc(clearing.at, clearing.radius)), 1.0, self._random)
            chosen = []
            for at in spots:
                if (
                    len(chosen) < FEATURES_PER_CLEARING
                    and all(math.dist(at, other) > 3 for other in chosen)
                    and self._claim(at, 0.7)
                ):
                    chosen.append(at)
                    mesh = self._pick(theme.features, (0.9, 1.1))
                    self._stand(mesh, at, 0)
                    self.solids.append(footprint(mesh, at))

    def _verge(self, wild, theme):
        """Where no cliff or shore ends the open ground, a hedge shows that it ends."""
        inside = prep(grown(wild, 0.1))
        for part in polygons(grown(self._geography.open, 0.6)):
            for at in (tuple(point) for ring in (part.exterior, *part.interiors) for point in spaced(ring, 1.15)):
                if inside.contains(Point(at)) and self._claim(at, 0.45):
                    self._stand(self._pick(theme.low, (0.7, 1.2)), np.add(at, self._random.uniform(-0.2, 0.2, 2)), 0)

    def _strew(self, ground, density, choices, height, room, sizes):
        for at in sprinkled(ground, density, self._random):
            mesh = self._pick(choices, sizes)
            hidden = (height + mesh.bounds[1][1] - MAY_HIDE) * HIDDEN_PER_HEIGHT
            behind = LineString([at, (at[0], at[1] + max(hidden - 0.3, 0.01))]).buffer(0.3, resolution=1)
            if not self._open.intersects(behind) and self._claim(at, room):
                self._stand(mesh, at, height)

    def _cover(self, ground, theme, height):
        """Thick in drifts and thin between them."""
        for at in sprinkled(ground, 0.25 if height else 0.9, self._random):
            if self._random.uniform(-1.3, 0.9) < noise(*at, 6, 5) and self._claim(at, 0.25):
                self.meshes.append(self._pick(theme.cover, (0.8, 1.25)).move(at[0], height, at[1]))

    def _pick(self, choices, sizes, turn=30):
        mesh = choices[self._random.randint(len(choices))]
        return mesh.scale(self._random.uniform(*sizes)).turn(y=self._random.uniform(-turn, turn))

    def _stand(self, mesh, at, height):
        above_ground = mesh.keep(mesh.positions[:, 1].reshape(-1, 3).max(axis=1) > 0.01)
        self.meshes.append(above_ground.grounded(0.5, 0.45).move(at[0], height, at[1]))
        self._cast(mesh, at)

    def _cast(self, mesh, at):
        if mesh.bounds[0][1] > MAY_HIDE:
            return
        alight = mesh.colours[:, 3] == 0
        if alight.any() and np.ptp(mesh.positions[:, 0]) < 1.8:
            self.halos.append(disc(at, 1.25, 16))
        else:
            self.shadows.append(placed(shadow(mesh), at))

    def _claim(self, at, radius):
        column, row = int(at[0] // 2), int(at[1] // 2)
        near = (one for i in (-1, 0, 1) for j in (-1, 0, 1) for one in self._taken[column + i, row + j])
        if any(math.dist(at, other) < radius + reach for other, reach in near):
            return False
        self._taken[column, row].append((at, radius))
        return True
