"""Turns the geography's outlines into ground, cliffs and water."""
import numpy as np
from shapely.geometry import box
from shapely.geometry.polygon import orient

from kit import Mesh, palette as P, polygon
from kit.mesh import unit

from .geography import HIDDEN_PER_HEIGHT, WATER_LEVEL
from .ground import Layer
from .outlines import areas, grown, noise, polygons, swept, union, wobbled
from .scatter import SHADOW_PER_HEIGHT

GROUND_CELL = 8
HALO_TINT = (1.55, 1.25, 0.9)


def cells(shape, size):
    """The shape's polygons, cut along a grid."""
    for part in polygons(shape):
        bounds = np.array(part.bounds) / size
        first, last = np.floor(bounds[:2] + 1e-6), np.ceil(bounds[2:] - 1e-6)
        axis = np.argmax(last - first)
        if last[axis] - first[axis] <= 1:
            yield part
            continue
        middle = (first[axis] + last[axis]) // 2
        for side in (axis, axis + 2):
            half = np.concatenate([first - 1, last + 1])
            half[side] = middle
            yield from cells(part.intersection(box(*half * size)), size)


def sheet(shape, colour, height=0.0, cell=GROUND_CELL):
    return Mesh.join(
        polygon(part.exterior.coords[:-1], colour, [hole.coords[:-1] for hole in part.interiors])
        for part in cells(shape, cell)
        if part.area > 1e-6
    ).move(y=height)


def _partition(shape, layers, rest):
    """(piece, layer) with no overlaps, so that nothing is drawn twice or flickers."""
    for layer in layers:
        yield areas(shape.intersection(layer.shape), 0), layer
        shape = areas(shape.difference(layer.shape), 0)
    yield shape, rest


def ground(surface, height, layers, colour, lighting):
    """The lighting is layers too, whose colours are factors."""
    parts = []
    for piece, layer in _partition(surface, layers, Layer(None, colour)):
        if layer.glow:
            parts.append(sheet(piece, layer.colour, height).glow(layer.glow))
            continue
        for part, light in _partition(piece, lighting, Layer(None, (1, 1, 1))):
            lit = sheet(part, layer.colour, height)
            parts.append(lit.replace(colours=lit.colours * (*light.colour, 1)))
    mesh = Mesh.join(parts)
    mottle = noise(mesh.positions[:, 0], mesh.positions[:, 2], 30, 9)[:, None] * (0.07, 0.04, 0.0, 0)
    return mesh.replace(colours=mesh.colours * (1 + mottle), normals=np.tile((0.0, 1.0, 0.0), (len(mottle), 1)))


def cliff_shadow(terrace, rise):
    return grown(swept(terrace, SHADOW_PER_HEIGHT[0] * rise, HIDDEN_PER_HEIGHT * rise, 2), 0.42).simplify(0.06)


def cliffs(outline, top, bottom, colours):
    """A faceted wall that flares out below the outline, under a lip of turf."""
    foot, face, lip = colours
    random = np.random.RandomState(0)
    walls = []
    for part in map(orient, polygons(outline)):
        for ring in (part.exterior, *part.interiors):
            points = np.asarray(ring.coords)[:-1]
            outward = unit(np.roll(points, -1, 0) - np.roll(points, 1, 0)) @ [[0, -1], [1, 0]]

            def loop(out, y, rough):
                reach, lift = random.uniform(-rough, rough, (2, len(points)))
                return np.insert(points + outward * (out + reach)[:, None], 1, y + lift, axis=1)

            edge, brow = loop(0, top, 0), loop(0.13, top - 0.19, 0.05)
            waist, base = loop(0.13, (top + bottom) / 2 - 0.1, 0.1), loop(0.3, bottom - 0.1, 0.08)
            rock = _band(brow, waist, face) + _band(waist, base, face)
            walls += [_band(edge, brow, lip), rock.tint(foot, lambda x, y, z: (top - 0.3 - y) / (top - bottom))]
    return Mesh.join(walls)


def _band(upper, lower, colour):
    next_upper, next_lower = np.roll(upper, -1, 0), np.roll(lower, -1, 0)
    return Mesh(np.stack([upper, next_upper, lower, next_upper, next_lower, lower], axis=1), colour)


def water(shape, land, liquid):
    """Bands of foam, shallows and deeps, by distance from the land."""
    layers = [
        Layer(wobbled(grown(land, 0.5), 0.08, 2.6, 0.6), liquid.edge),
        Layer(wobbled(grown(land, 1.15), 0.18, 4, 0.7), liquid.shallow),
        Layer(wobbled(grown(land, 2.2), 0.35, 6, 0.8), P.mix(liquid.shallow, liquid.deep)),
    ]
    return Mesh.join(
        sheet(piece, layer.colour, WATER_LEVEL) for piece, layer in _partition(shape, layers, Layer(None, liquid.deep))
    ).glow(liquid.glow)


def island(geography, stage, theme, lowest_layers, terrace_layers, shadows, halos):
    surfaces = geography.surfaces(stage)
    parts, below = [], WATER_LEVEL
    for level, (height, outline, surface) in enumerate(surfaces):
        above = [cliff_shadow(upper, top - height) for top, upper, _ in surfaces[level + 1 : level + 2]]
        lighting = [Layer(halos, HALO_TINT), Layer(union(shadows, above), theme.shade)]
        brink = Layer(outline.difference(outline.buffer(-0.2, join_style=2)), P.lighter(theme.light, 0.22))
        parts += [
            ground(
                surface,
                height,
                [brink, *terrace_layers] if level else lowest_layers,
                theme.light if level else theme.ground,
                lighting,
            ),
            cliffs(outline, height, below, theme.cliff if level else (*theme.cliff[:2], P.darker(theme.shore, 0.08))),
        ]
        below = height
    pools = areas(geography.pools.intersection(geography.islands[stage]))
    return Mesh.join(parts, water(pools, geography.land[stage], theme.pools))
