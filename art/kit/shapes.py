"""Chunky low-poly building blocks. Boxes, spheres, tori and prisms are centred; cylinders and cones stand on y = 0."""
import itertools

import mapbox_earcut
import numpy as np

from .mesh import Mesh, unit


def box(size, colour, bevel=None, smooth=False):
    """Size is (width, height, depth) or one number. 44 triangles, or 12 with bevel=0."""
    half = np.broadcast_to(np.asarray(size, float) / 2, 3)
    bevel = half.min() * 0.3 if bevel is None else min(bevel, half.min() * 0.99)

    def corner(signs, axis):
        return np.array(signs) * (half - bevel * (np.arange(3) != axis))

    faces = [[corner(signs, axis) for axis in range(3)] for signs in itertools.product((-1, 1), repeat=3)]
    square = ((-1, -1), (1, -1), (1, 1), (-1, 1))
    for axis in range(3):
        u, v = (axis + 1) % 3, (axis + 2) % 3
        faces += [[corner(np.roll((side, a, b), axis), axis) for a, b in square] for side in (-1, 1)]
        faces += [[corner(np.roll((end, a, b), axis), face) for end, face in ((-1, u), (1, u), (1, v), (-1, v))]
                  for a, b in square]
    return _finish(_convex(faces), colour, smooth)


def sphere(radius, colour, sides=10, rings=6, smooth=True):
    """Radius is one number or (x, y, z)."""
    profile = [(np.sin(a), -np.cos(a)) for a in np.linspace(0, np.pi, rings + 1)]
    return lathe(profile, colour, sides, smooth).scale(*np.broadcast_to(radius, 3))


def boulder(radius, colour, seed=0, roughness=0.15, detail=0, smooth=False):
    """A faceted lump of 20 triangles, four times as many for each level of detail."""
    golden = (1 + 5 ** 0.5) / 2
    points = unit([np.roll((0, a, b * golden), shift) for a in (-1, 1) for b in (-1, 1) for shift in range(3)])
    faces = [face for face in itertools.combinations(points, 3)
             if all(np.dot(a, b) > 0.4 for a, b in itertools.combinations(face, 2))]
    for _ in range(detail):
        halves = [(a, b, c, unit(a + b), unit(b + c), unit(c + a)) for a, b, c in faces]
        faces = [f for a, b, c, ab, bc, ca in halves for f in ((a, ab, ca), (b, bc, ab), (c, ca, bc), (ab, bc, ca))]
    lump = Mesh(_convex(faces), colour).turn(z=20.9, y=seed * 47).jitter(roughness, seed).scale(*np.broadcast_to(radius, 3))
    return lump.smooth() if smooth else lump


def lathe(profile, colour, sides=10, smooth=False):
    """Spins (radius, y) points, listed bottom to top, round Y. Start and end at radius 0 to close it."""
    angles = (np.arange(sides) + 0.5) * 2 * np.pi / sides
    loops = [np.column_stack([r * np.sin(angles), np.full(sides, y), r * np.cos(angles)]) for r, y in profile]
    return _finish(_skin(loops), colour, smooth)


def cylinder(radius, height, colour, top=None, sides=10, bevel=0.0, smooth=False):
    top = radius if top is None else top
    return lathe([(0, 0), (radius - bevel, 0), (radius, bevel), (top, height - bevel), (max(top - bevel, 0), height),
                  (0, height)], colour, sides, smooth)


def cone(radius, height, colour, sides=8, smooth=False):
    return lathe([(0, 0), (radius, 0), (0, height)], colour, sides, smooth)


def capsule(start, end, radius, colour, end_radius=None, sides=8, smooth=True):
    """A limb with round ends between two points."""
    r0, r1 = radius, radius if end_radius is None else end_radius
    along = np.subtract(end, start)
    length = np.linalg.norm(along)
    profile = [(0, -r0), (r0 * 0.72, -r0 * 0.7), (r0, 0), (r1, length), (r1 * 0.72, length + r1 * 0.7), (0, length + r1)]
    return lathe(profile, colour, sides, smooth).aim(along).move(*start)


def tube(points, radii, colour, sides=6, smooth=True):
    """A closed tube through points, with one radius or one for each point: tails, horns, branches."""
    points = np.asarray(points, float)
    tangents = unit(np.gradient(points, axis=0))
    across = np.eye(3)[np.argmin(np.abs(tangents[0]))]
    angles = ((np.arange(sides) + 0.5) * 2 * np.pi / sides)[:, None]
    loops = [np.tile(points[0], (sides, 1))]
    for point, tangent, radius in zip(points, tangents, np.broadcast_to(radii, len(points))):
        across = unit(across - tangent * np.dot(across, tangent))
        loops.append(point + radius * (np.cos(angles) * across + np.sin(angles) * np.cross(tangent, across)))
    return _finish(_skin(loops + [np.tile(points[-1], (sides, 1))]), colour, smooth)


def torus(radius, thickness, colour, sides=12, rings=6, smooth=True):
    """Lies flat; thickness is the radius of the band."""
    angles = np.linspace(0, 2 * np.pi, rings + 1)
    return lathe([(radius + thickness * np.cos(a), thickness * np.sin(a)) for a in angles], colour, sides, smooth)


def prism(outline, depth, colour, bevel=0.0, smooth=False):
    """Extrudes an outline of (x, y) points, which may be concave, along Z: blades, wings, signs."""
    outline = np.asarray(outline, float)
    if np.cross(outline, np.roll(outline, -1, 0)).sum() < 0:
        outline = outline[::-1]
    inward = unit(np.roll(outline, -1, 0) - outline) @ [[0, 1], [-1, 0]]
    before = np.roll(inward, 1, 0)
    inner = outline + bevel * (inward + before) / np.maximum(1 + (inward * before).sum(1, keepdims=True), 0.3)
    half = depth / 2
    loops = [np.column_stack([points, np.full(len(points), z)])
             for points, z in ((inner, -half), (outline, bevel - half), (outline, half - bevel), (inner, half))]
    cap = _triangulate([inner])
    return _finish([*_skin(loops), *loops[-1][cap], *loops[0][cap[:, ::-1]]], colour, smooth)


def polygon(outline, colour, holes=()):
    """A sheet on y = 0 that faces up, from (x, z) points."""
    loops = [np.asarray(loop, float) for loop in (outline, *holes)]
    return Mesh(np.insert(np.concatenate(loops), 1, 0, axis=1)[_triangulate(loops)[:, ::-1]], colour)


def star(points, outer, inner):
    """An outline for prism or polygon."""
    return [((inner if i % 2 else outer) * np.sin(np.pi * i / points), (inner if i % 2 else outer) * np.cos(np.pi * i / points))
            for i in range(points * 2)]


def _triangulate(loops):
    """Anticlockwise index triples covering the first loop less the others."""
    points = np.concatenate(loops)
    ends = np.cumsum([len(loop) for loop in loops]).astype(np.uint32)
    triples = mapbox_earcut.triangulate_float64(points, ends).reshape(-1, 3)
    a, b, c = points[triples.T]
    return np.where((np.cross(b - a, c - a) < 0)[:, None], triples[:, ::-1], triples)


def _skin(loops):
    loops = np.asarray(loops)
    a, d = loops[:-1], loops[1:]
    b, c = np.roll(a, -1, 1), np.roll(d, -1, 1)
    return np.stack([a, b, c, a, c, d], axis=2).reshape(-1, 3, 3)


def _convex(faces):
    """Fans the faces of a convex solid round the origin into outward triangles."""
    triangles = np.array([(face[0], face[i], face[i + 1]) for face in faces for i in range(1, len(face) - 1)])
    return np.where((np.linalg.det(triangles) < 0)[:, None, None], triangles[:, ::-1], triangles)


def _finish(triangles, colour, smooth):
    triangles = np.asarray(triangles)
    areas = np.linalg.norm(np.cross(triangles[:, 1] - triangles[:, 0], triangles[:, 2] - triangles[:, 0]), axis=1)
    mesh = Mesh(triangles[areas > 1e-10], colour)
    return mesh.smooth() if smooth else mesh
