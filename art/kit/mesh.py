"""Coloured triangles in game space."""
import copy

import numpy as np

from .palette import linear

SHADE_TINT = np.array([0.42, 0.42, 0.58])
_CORNER_ARRAYS = ("positions", "normals", "colours", "bones", "blends")


def rotation(x=0, y=0, z=0):
    """The matrix of Euler angles in degrees, applied Z, X, Y. +X pitches forward, +Y turns right, +Z leans left."""
    (sx, sy, sz), (cx, cy, cz) = np.sin(np.radians([x, y, z])), np.cos(np.radians([x, y, z]))
    return (np.array([[cy, 0, sy], [0, 1, 0], [-sy, 0, cy]]) @ np.array([[1, 0, 0], [0, cx, -sx], [0, sx, cx]])
            @ np.array([[cz, -sz, 0], [sz, cz, 0], [0, 0, 1]]))


def unit(vectors):
    vectors = np.asarray(vectors, float)
    return vectors / np.maximum(np.linalg.norm(vectors, axis=-1, keepdims=True), 1e-12)


def other_side(bone):
    return bone[:-2] + {"_L": "_R", "_R": "_L"}.get(bone[-2:], bone[-2:])


class Mesh:
    """Three corners to a triangle, each with a position, a normal, a linear colour and up to two bones.

    A mesh never changes: every method returns a new one. Alpha below 1 marks self-lit parts.
    """

    def __init__(self, triangles=(), colour=0xFFFFFF):
        self.positions = np.array(triangles, float).reshape(-1, 3)
        count = len(self.positions)
        self.normals = np.repeat(unit(self._face_vectors()), 3, axis=0)
        self.colours = np.tile([*linear(colour), 1.0], (count, 1))
        self.bones = np.full((count, 2), "", object)
        self.blends = np.zeros(count)  # the second bone's weight

    @staticmethod
    def join(*parts):
        """One mesh from meshes and any nesting of lists or generators of them; None is skipped."""
        meshes = [Mesh()] + [part if isinstance(part, Mesh) else Mesh.join(*part) for part in parts if part is not None]
        return meshes[0].replace(**{name: np.concatenate([getattr(m, name) for m in meshes]) for name in _CORNER_ARRAYS})

    def __add__(self, other):
        return Mesh.join(self, other)

    def replace(self, **arrays):
        result = copy.copy(self)
        result.__dict__.update(arrays)
        return result

    @property
    def triangle_count(self):
        return len(self.positions) // 3

    @property
    def bounds(self):
        return self.positions.min(axis=0), self.positions.max(axis=0)

    @property
    def centres(self):
        return self.positions.reshape(-1, 3, 3).mean(axis=1)

    # Placing

    def move(self, x=0, y=0, z=0):
        return self.replace(positions=self.positions + (x, y, z))

    def turn(self, x=0, y=0, z=0, about=(0, 0, 0)):
        return self.move(*-np.array(about)).transform(rotation(x, y, z)).move(*about)

    def scale(self, x, y=None, z=None):
        return self.transform(np.diag([x, x, x] if y is None else [x, y, z]))

    def aim(self, direction):
        """Turns the mesh so that its +Y points along the direction."""
        x, y, z = unit(direction)
        return self.turn(x=np.degrees(np.arccos(np.clip(y, -1, 1))), y=np.degrees(np.arctan2(x, z)))

    def transform(self, matrix):
        moved = self.replace(positions=self.positions @ matrix.T, normals=unit(self.normals @ np.linalg.inv(matrix)))
        return moved._rewound() if np.linalg.det(matrix) < 0 else moved

    def flipped(self):
        """The mirror image across X; bones ending in _L and _R swap."""
        return self.replace(bones=np.frompyfunc(other_side, 1, 1)(self.bones)).scale(-1, 1, 1)

    def mirrored(self):
        return self + self.flipped()

    def ring(self, count, start=0):
        """Copies spread evenly round the Y axis."""
        return Mesh.join(self.turn(y=start + 360 * i / count) for i in range(count))

    # Reshaping

    def warp(self, function):
        """Moves corners by function(x, y, z) -> (x, y, z) over arrays. The result is flat shaded."""
        return self.replace(positions=np.column_stack(np.broadcast_arrays(*function(*self.positions.T)))).flat()

    def jitter(self, amount, seed=0):
        """Roughens the surface without opening seams. The result is flat shaded."""
        points = self._point_ids()
        offsets = np.random.RandomState(seed).uniform(-1, 1, (points.max() + 1, 3)) * amount
        return self.replace(positions=self.positions + offsets[points]).flat()

    def keep(self, where):
        """The triangles whose centres pass where(x, y, z), or those of a mask."""
        return self._corners(np.repeat(where(*self.centres.T) if callable(where) else where, 3))

    def two_sided(self):
        return self + self.replace(normals=-self.normals)._rewound()

    def flat(self):
        return self.replace(normals=np.repeat(unit(self._face_vectors()), 3, axis=0))

    def smooth(self):
        points = self._point_ids()
        triangles = self.positions.reshape(-1, 3, 3)
        cosines = (unit(np.roll(triangles, 1, 1) - triangles) * unit(np.roll(triangles, -1, 1) - triangles)).sum(axis=2)
        sums = np.zeros((points.max() + 1, 3))
        np.add.at(sums, points, self.flat().normals * np.arccos(np.clip(cosines, -1, 1)).reshape(-1, 1))
        return self.replace(normals=unit(sums[points]))

    # Colouring

    def paint(self, colour, where=None):
        """Recolours everything, or the triangles whose centres pass where(x, y, z)."""
        return self.tint(colour, 1.0 if where is None else np.repeat(where(*self.centres.T), 3))

    def tint(self, colour, amount):
        """Blends toward a colour by a number, an array over corners, or amount(x, y, z)."""
        amount = np.clip(np.asarray(amount(*self.positions.T) if callable(amount) else amount, float), 0, 1)
        colours = self.colours.copy()
        colours[:, :3] += (linear(colour) - colours[:, :3]) * amount.reshape(-1, 1)
        return self.replace(colours=colours)

    def gradient(self, low, high, axis=1):
        along = self.positions[:, axis]
        return self.paint(low).tint(high, (along - along.min()) / max(np.ptp(along), 1e-9))

    def capped(self, colour, steepness=0.6):
        """Paints the faces that look upward: snow, moss, a sunlit top."""
        return self.tint(colour, self.flat().normals[:, 1] > steepness)

    def glow(self, amount=1.0):
        colours = self.colours.copy()
        colours[:, 3] = 1 - amount
        return self.replace(colours=colours)

    def grounded(self, height=None, strength=0.6):
        """Bakes shade into everything below the height (by default the lower half) and into undersides."""
        y = self.positions[:, 1]
        low = np.clip(1 - y / (height or max(y.max() / 2, 1e-6)), 0, 1)
        shade = np.clip(low + 0.4 * np.clip(-self.normals[:, 1], 0, 1), 0, 1) * strength * self.colours[:, 3]
        colours = self.colours.copy()
        colours[:, :3] *= 1 + (SHADE_TINT - 1) * shade[:, None]
        return self.replace(colours=colours)

    # Rigging

    def bone(self, name, second=None, blend=None):
        """Binds every corner to a bone; blend(x, y, z) gives the weight of a second one."""
        count = len(self.positions)
        blends = np.clip(blend(*self.positions.T), 0, 1) if second else np.zeros(count)
        return self.replace(bones=np.tile(np.array([name, second or ""], object), (count, 1)), blends=blends)

    def _face_vectors(self):
        a, b, c = self.positions[0::3], self.positions[1::3], self.positions[2::3]
        return np.cross(b - a, c - a)

    def _point_ids(self):
        return np.unique(np.round(self.positions * 1e4).astype(np.int64), axis=0, return_inverse=True)[1].reshape(-1)

    def _corners(self, selection):
        return self.replace(**{name: getattr(self, name)[selection] for name in _CORNER_ARRAYS})

    def _rewound(self):
        return self._corners(np.arange(len(self.positions)).reshape(-1, 3)[:, ::-1].reshape(-1))
