"""Flat shapes on the ground plane, as shapely geometry whose y is the world's z."""
import numpy as np
from shapely import affinity
from shapely.geometry import LineString, MultiPolygon, Point, Polygon
from shapely.ops import unary_union
from shapely.prepared import prep


def noise(x, z, wavelength, seed=0):
    """Smooth, and roughly within -1 to 1."""
    u, v = np.asarray(x) * 6.28 / wavelength + seed * 1.7, np.asarray(z) * 6.28 / wavelength + seed * 4.3
    return (
        np.sin(u + 1.3 * np.sin(v * 0.63)) + np.sin(v * 0.87 + 1.5 * np.sin(u * 0.71 + 2)) + np.sin((u - v) * 0.53 + 1)
    ) / 2.2


def polygons(shape):
    if shape.is_empty:
        return []
    return (
        [shape]
        if isinstance(shape, Polygon)
        else [part for one in getattr(shape, "geoms", ()) for part in polygons(one)]
    )


def union(*shapes):
    return (
        unary_union([part for shape in shapes for part in (polygons(shape) if hasattr(shape, "area") else shape)])
        or Polygon()
    )


def areas(shape, least=1e-4):
    """The shape without its stray lines and crumbs."""
    return MultiPolygon([part for part in polygons(shape) if part.area > least])


def grown(shape, distance):
    return shape.buffer(distance, resolution=3)


def opened(shape, radius):
    """Without the parts too thin to hold a disc of the radius."""
    return grown(grown(shape, -radius), radius)


def closed(shape, radius):
    return grown(grown(shape, radius), -radius)


def disc(at, radius, sides=12):
    return Point(at).buffer(radius, resolution=sides // 4)


def blob(at, radius, squash=1.0, sides=18, roughness=0.16):
    angles = np.linspace(0, 2 * np.pi, sides, endpoint=False)
    reach = radius * (
        1
        + roughness
        * (
            np.sin(angles * 3 + at[0] * 7) * 0.6
            + np.sin(angles * 2 + at[1] * 5) * 0.5
            + np.sin(angles * 5 + at[0]) * 0.3
        )
    )
    return Polygon(np.column_stack([at[0] + reach * np.cos(angles), at[1] + reach * np.sin(angles) * squash]))


def placed(shape, at, yaw=0):
    return affinity.translate(affinity.rotate(shape, -yaw, origin=(0, 0)), *at)


def spaced(ring, step):
    """Points at even distances round a ring."""
    points = np.asarray(ring.coords)
    along = np.concatenate([[0], np.cumsum(np.linalg.norm(np.diff(points, axis=0), axis=1))])
    stops = np.linspace(0, along[-1], max(round(along[-1] / step), 5), endpoint=False)
    return np.column_stack([np.interp(stops, along, points[:, axis]) for axis in (0, 1)])


def wobbled(shape, amount, wavelength, step=1.0, seed=0):
    """Redrawn with corners a step apart, each pushed about by noise."""

    def redrawn(ring):
        points = spaced(ring, step)
        return points + amount * np.column_stack([noise(*points.T, wavelength, seed + axis) for axis in (1, 2)])

    return union(
        Polygon(redrawn(part.exterior), [redrawn(hole) for hole in part.interiors]).buffer(0)
        for part in polygons(shape)
    )


def swept(shape, east, north, steps=3):
    return union(affinity.translate(shape, east * i / steps, north * i / steps) for i in range(steps + 1))


def curve(points):
    """A smooth line through the points."""
    points = np.array(points, float)
    headings = np.gradient(points, axis=0)
    headings /= np.linalg.norm(headings, axis=1, keepdims=True)
    t = np.linspace(0, 1, 8, endpoint=False)[:, None]
    legs = []
    for a, b, leaving, arriving in zip(points, points[1:], headings, headings[1:]):
        pull = np.linalg.norm(b - a) / 4
        legs.append(
            (1 - t) ** 3 * a
            + 3 * t * (1 - t) ** 2 * (a + leaving * pull)
            + 3 * t * t * (1 - t) * (b - arriving * pull)
            + t**3 * b
        )
    return LineString(np.vstack(legs + [points[-1:]]))


def sprinkled(shape, density, random):
    """Random points in the shape, so many to a square unit."""
    if shape.is_empty:
        return []
    west, south, east, north = shape.bounds
    points = random.uniform((west, south), (east, north), (int((east - west) * (north - south) * density), 2))
    inside = prep(shape)
    return [tuple(point) for point in points if inside.contains(Point(point))]
