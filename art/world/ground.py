"""The pattern on the ground, as layers of flat shapes: the first layer to cover a spot colours it."""
from typing import NamedTuple

import numpy as np
from shapely.geometry import LineString, Polygon

from kit import palette as P

from . import layout
from .geography import barriers
from .outlines import areas, blob, closed, disc, grown, noise, opened, placed, sprinkled, union, wobbled


class Layer(NamedTuple):
    shape: object
    colour: int
    glow: float = 0.0


def _arc(radius, start, end, count):
    return [(radius * np.sin(a), radius * np.cos(a)) for a in np.linspace(start, end, count)]


def _paving(at, radius, colours, random, inner=1.5, ring=1.05):
    """Rings of flagstones round an inlaid star, with some of the outermost gone."""
    joints, first, second, inlay = colours
    rings = np.linspace(inner, radius, round((radius - inner) / ring) + 1)
    stones = []
    for near, far in zip(rings, rings[1:]):
        edges = np.linspace(0, 2 * np.pi, round(far * 4.4 / ring) + 1) + near
        stones += [
            Polygon(_arc(far, a, b, 3) + _arc(near, b, a, 3))
            for a, b in zip(edges, edges[1:])
            if far < radius or random.rand() > 0.25
        ]
    tiles = [placed(stone.buffer(-0.045 * ring, join_style=2), at) for stone in stones]
    random.shuffle(tiles)
    emblem = Polygon(
        [point for i in range(16) for point in _arc(inner * (0.4 if i % 2 else 0.83), i * np.pi / 8, 0, 1)]
    )
    return [
        Layer(placed(emblem, at), inlay),
        Layer(union(tiles[::2], disc(at, inner - 0.06, 20)), first),
        Layer(union(tiles[1::2]), second),
        Layer(
            closed(union((placed(stone, at) for stone in stones), disc(at, inner + 0.1)), 0.1).simplify(0.02), joints
        ),
    ]


def _speck(at, random):
    return union(
        blob((at[0] + x, at[1] + z), random.uniform(0.09, 0.2), 0.8, 5) for x, z in random.uniform(-0.5, 0.5, (2, 2))
    )


def _ripple(at, random):
    crest = Polygon([(-1, 0), (-0.5, 0.2), (0, 0.24), (0.5, 0.12), (1.1, 0.14), (0.5, 0.02), (0, 0.1), (-0.5, 0.09)])
    return placed(union(crest, placed(crest, (random.uniform(-0.5, 0.5), -0.45))), at, random.uniform(-20, 0))


def _crack(at, random):
    spine = np.column_stack([np.linspace(-1, 1, 5), random.uniform(-0.25, 0.25, 5)])
    width = np.array([[0, 0], [0, 0.05], [0, 0.075], [0, 0.05], [0, 0]])
    fork = Polygon([spine[2] - (0.07, 0), spine[2] + (0.07, 0), spine[2] + (0.35, 0.65)])
    return placed(union(Polygon([*(spine + width), *(spine - width)[-2:0:-1]]), fork), at, random.uniform(0, 360))


MARKS = {"specks": (_speck, 0.09), "ripples": (_ripple, 0.045), "cracks": (_crack, 0.07)}


def _meandering(trail):
    """Sways from side to side, but runs true through gates and locks."""
    points = np.array(
        [trail.interpolate(along).coords[0] for along in np.linspace(0, trail.length, round(trail.length))]
    )
    nearest = np.min([np.linalg.norm(points - at, axis=1) for at, *_ in barriers()], axis=0)
    sway = np.column_stack([noise(*points.T, 11, seed) for seed in (4, 8)])
    return LineString(points + sway * np.clip(nearest / 4, 0, 0.9)[:, None])


def _paths(geography):
    yards = [
        blob(layout.BUILDINGS[0].at, 3.5, roughness=0.03),
        blob(layout.HOME_PLACE, 1.4),
        blob(layout.START, 1.3),
        *(blob(b.purchase_place, 1.4) for b in layout.BUILDINGS),
        *(blob(b.at, b.radius + 0.7) for b in layout.BUILDINGS),
        *(blob(at, 1.3) for at in layout.QUEST_GIVERS.values()),
    ]
    return wobbled(
        closed(union((grown(_meandering(trail), 0.62) for trail in geography.trails), yards), 0.6), 0.13, 3.0, 0.55
    )


def _clearing_floors(stage, theme, random):
    arenas = [(name, 1.2) for name in layout.BOSS_ARENAS.values()] + [(name, 2.2) for name in layout.ELITE_ARENAS]
    layers = []
    for name, margin in arenas:
        at, radius = layout.CLEARINGS[name][:2]
        if layout.stage_at(*at) == stage:
            layers += _paving(at, radius - margin, theme.paving, random)
    if stage == layout.SNOWFIELD:
        lake = blob(layout.CLEARINGS["frozen lake"].at, 5, sides=30, roughness=0.1)
        glints = union(
            grown(LineString([(x, z), (x + 0.9, z + 0.7)]), 0.06) for x, z in sprinkled(grown(lake, -1.2), 0.3, random)
        )
        layers += [Layer(glints, P.FOAM), Layer(grown(lake, -0.9), P.mix(P.ICE, P.ICE_DEEP, 0.35)), Layer(lake, P.ICE)]
    if stage == layout.MEADOW:
        layers += _paving(
            layout.BUILDINGS[0].at, 3.3, (P.DIRT_DARK, 0xF0DDB8, 0xE3C9A0, P.DIRT_DARK), random, inner=1.3, ring=0.66
        )
        pit = blob(layout.CLEARINGS["quarry"].at, 4.4, sides=26, roughness=0.1)
        layers += [
            Layer(union(_speck(at, random) for at in sprinkled(grown(pit, -0.7), 0.5, random)), P.STONE),
            Layer(pit, P.mix(P.DIRT, P.STONE_LIGHT, 0.5)),
        ]
    return layers


def ground_layers(geography, stage, theme):
    """The layers of the lowest ground, those that terraces share, and the ground where nothing grows."""
    random = np.random.RandomState(stage)
    land = geography.land[stage]
    paths = areas(_paths(geography).intersection(geography.islands[stage]))
    floors = _clearing_floors(stage, theme, random)
    roots = union(blob(one.at, 0.8, sides=10) for one in layout.HARVESTABLES if one.stage == stage)
    cobbles = union(blob(at, random.uniform(0.12, 0.27), 0.8, 6) for at in sprinkled(grown(paths, -0.3), 0.55, random))
    shore = land.difference(wobbled(grown(land, -0.6), 0.22, 4, 0.9))
    mark, density = MARKS[theme.marks[0]]

    def patches(amount):
        return opened(
            closed(union(blob(at, random.uniform(0.7, 1.8), 0.8, 12) for at in sprinkled(land, amount, random)), 0.4),
            0.3,
        ).simplify(0.04)

    shared = [
        Layer(union(mark(at, random) for at in sprinkled(land, density, random)), *theme.marks[1:]),
        Layer(patches(0.04), theme.light),
        Layer(patches(0.04), theme.dark),
    ]
    lowest = floors + [
        Layer(cobbles, P.lighter(theme.path, 0.22)),
        Layer(paths, theme.path),
        Layer(union(grown(paths, 0.16).simplify(0.03), roots), theme.path_edge),
        Layer(shore, theme.shore),
    ]
    bare = union(
        grown(paths, 0.2),
        grown(geography.bridges, 0.4),
        roots,
        (layer.shape for layer in floors),
        (disc(at, radius) for at, radius in layout.fixtures()),
    )
    return lowest + shared, shared, bare
