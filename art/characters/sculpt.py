"""Soft shapes for bodies, and ways to put crisp markings on them."""

import numpy as np
from kit import Mesh, lathe, sphere, tube
from kit.mesh import rotation, unit

# Sides and rings of a ball at each level of detail: 20, 36, 64, 100, 168, 224 and 288 triangles.
DETAIL = ((5, 3), (6, 4), (8, 5), (10, 6), (12, 8), (14, 9), (16, 10))
# How far each layer of a marking floats above the last, in radii of the thing marked.
LAYER_GAP = 0.018


def ball(at, radii, colour, detail=1):
    return sphere(radii, colour, *DETAIL[detail]).move(*at)


def skull(colour, radii=(1.08, 0.92, 0.96), jowl=0.1, square=0.15, detail=5):
    """A head of about radius 1, with fuller cheeks and flatter sides than a ball."""

    def shape(x, y, z):
        swell = (x**4 + y**4 + z**4)**(-square / 2)
        return x * swell * (1 - jowl * y) * radii[0], y * swell * radii[1], z * swell * (1 - jowl * y / 2) * radii[2]

    return sphere(1, colour, *DETAIL[detail]).warp(shape).smooth()


def spike(base, tip, radius, colour, sides=5, smooth=True):
    along = np.subtract(tip, base)
    return lathe([(radius, 0), (0, np.linalg.norm(along))], colour, sides, smooth).aim(along).move(*base)


def rod(start, end, radius, colour, end_radius=None, sides=6):
    """A tube with open ends, for things whose ends are buried in something else."""
    along = np.subtract(end, start)
    return lathe([(radius, 0), (end_radius or radius, np.linalg.norm(along))], colour, sides, True).aim(along).move(*start)


def crystal(base, tip, radius, colour, tip_colour):
    along = np.subtract(tip, base)
    length = np.linalg.norm(along)
    return lathe([(radius * 0.6, 0), (radius, length * 0.62), (0, length)], colour, 4).gradient(colour, tip_colour).aim(along).move(*base)


def curve(start, bend, end, radii, colour, sides=5):
    """A tube that bends toward a point, with a ring for each radius: horns, tails, locks of hair."""
    t = np.linspace(0, 1, len(radii))[:, None]
    return tube((1 - t)**2 * start + 2 * t * (1 - t) * bend + t**2 * end, radii, colour, sides)


def leaf(length, width, colour, inner=None, pointed=True):
    """An ear, feather or fin that stands on the origin and faces forward."""
    profile = [(0.75, 0), (1, 0.3), (0.6, 0.7), (0, 1)] if pointed else [(0.5, 0), (1, 0.5), (0.75, 0.86), (0, 1)]
    shape = lathe(profile, colour, 6, True).turn(y=30).scale(width, length, width * 0.5)
    if inner is None:
        return shape
    return shape + lathe(profile, inner, 4, True).turn(y=45).scale(width * 0.62, length * 0.8, width * 0.3).move(
        0, length * 0.04, width * 0.3)


def split(mesh, field):
    """Cuts the triangles along field(x, y, z) = 0 and returns the parts where it is positive and negative."""
    corners = np.column_stack([mesh.positions, mesh.normals, mesh.colours, field(*mesh.positions.T) + 1e-9]).reshape(-1, 3, 11)
    return _clipped(corners, 1), _clipped(corners, -1)


def _clipped(triangles, sign):
    kept = []
    for triangle in triangles:
        outline = []
        for a, b in zip(triangle, np.roll(triangle, -1, 0)):
            if a[10] * sign > 0:
                outline.append(a)
            if a[10] * b[10] < 0:
                outline.append(a + (b - a) * a[10] / (a[10] - b[10]))
        for i in range(1, len(outline) - 1):
            kept += [outline[0], outline[i], outline[i + 1]]
    kept = np.array(kept).reshape(-1, 11)
    return Mesh(kept[:, :3]).replace(normals=unit(kept[:, 3:6]), colours=kept[:, 6:10])


def cut(mesh, field):
    return split(mesh, field)[0]


def dye(mesh, colour, field):
    """Recolours, with a sharp edge, wherever field(x, y, z) is positive."""
    inside, outside = split(mesh, field)
    return inside.paint(colour) + outside


def within(at, radii):
    """A field that is positive inside an ellipsoid and its mirror image."""
    rx, ry, rz = np.broadcast_to(radii, 3)
    return lambda x, y, z: 1 - np.sqrt(((abs(x) - at[0]) / rx)**2 + ((y - at[1]) / ry)**2 + ((z - at[2]) / rz)**2)


def direction(yaw, pitch):
    """Degrees to the right of, and above, straight ahead."""
    return rotation(-pitch, yaw)[:, 2]


def oval(width, height, corners=10):
    angles = np.arange(corners) * 2 * np.pi / corners
    return np.column_stack([width * np.sin(angles), height * np.cos(angles)])


class Canvas:
    """Projects flat markings onto a mesh, from the direction (yaw, pitch) of its centre. Sizes are in the mesh's units."""

    def __init__(self, mesh, yaw=0, pitch=0):
        low, high = mesh.bounds
        self._mesh, self._centre, self._axes = mesh, (low + high) / 2, rotation(-pitch, yaw)
        self._gap = LAYER_GAP * (high - low).mean() / 2
        self._seen = ((mesh.positions - self._centre) @ self._axes).reshape(-1, 3, 3)

    def patch(self, outline, colour, at=(0, 0), layer=1):
        """Fills an outline that can be seen whole from its own middle."""
        outline = np.add(outline, at)
        middle = outline.mean(axis=0)
        return self._project([((*middle, layer + 0.7), (*a, layer), (*b, layer)) for a, b in zip(outline, np.roll(outline, -1, 0))], colour)

    def stroke(self, points, width, colour, layer=1.5):
        points = np.asarray(points, float)
        across = unit(np.gradient(points, axis=0)) @ [[0, 1], [-1, 0]] * width / 2
        left, right = (np.insert(points + side, 2, layer, axis=1) for side in (across, -across))
        return self._project([*zip(left, right, left[1:]), *zip(right, right[1:], left[1:])], colour)

    def _project(self, triangles, colour):
        triangles = np.array(triangles, float)
        flat = triangles[:, :, :2]
        backward = np.cross(flat[:, 1] - flat[:, 0], flat[:, 2] - flat[:, 0]) < 0
        triangles[backward] = triangles[backward, ::-1]
        positions, normals = zip(*(self._land(*corner) for corner in triangles.reshape(-1, 3)))
        return Mesh(positions, colour).replace(normals=unit(normals))

    def _land(self, u, v, layer):
        flat = self._seen[:, :, :2] - (u, v)
        areas = np.cross(np.roll(flat, -1, 1), np.roll(flat, -2, 1))
        hits = np.flatnonzero((areas >= -1e-9).all(axis=1) & (areas.sum(axis=1) > 1e-9))
        if not len(hits):
            raise ValueError(f"a marking at ({u:.2f}, {v:.2f}) lies off the mesh")
        shares = areas[hits] / areas[hits].sum(axis=1, keepdims=True)
        depths = (shares * self._seen[hits, :, 2]).sum(axis=1)
        nearest = depths.argmax()
        normal = shares[nearest] @ self._mesh.normals.reshape(-1, 3, 3)[hits[nearest]]
        return self._centre + self._axes @ (u, v, depths[nearest]) + normal * layer * self._gap, normal
