"""What clips are written in: eased key tracks, and a pose that is set by where hands and feet go.

Limbs are rubber: a clip places a hand or a foot, and the arm or leg turns and stretches to meet it. Feet hang from the
root, not from the hips, so a planted foot stays exactly where it is whatever the body does.
"""

import math

import numpy as np
from kit.mesh import rotation, unit

SIDES = (("_L", -1), ("_R", 1))
HIDDEN = 0.001


def track(t, *keys):
    """The value at `t` of (time, value) keys, eased in and out of each. Values are numbers or tuples."""
    for (start, a), (end, b) in zip(keys, keys[1:]):
        if t <= end:
            share = max(0.0, (t - start) / (end - start))
            a, b = np.asarray(a, float), np.asarray(b, float)
            return a + (b - a) * share * share * (3 - 2 * share)
    return np.asarray(keys[-1][1], float)


def wave(t, cycles=1, lag=0.0):
    return math.sin(2 * math.pi * (t * cycles - lag))


def arc(t, start, end):
    """A thrown thing's height: 0 at `start` and `end`, 1 between."""
    share = min(max((t - start) / (end - start), 0.0), 1.0)
    return 4 * share * (1 - share)


def angles_of(matrix):
    """The inverse of `rotation`."""
    level = math.hypot(matrix[1, 0], matrix[1, 1])
    pitch = math.atan2(-matrix[1, 2], level)
    if level < 1e-6:
        return np.degrees([pitch, math.atan2(-matrix[2, 0], matrix[0, 0]), 0])
    return np.degrees([pitch, math.atan2(matrix[0, 2], matrix[2, 2]), math.atan2(matrix[1, 0], matrix[1, 1])])


def swing_matrix(start, end):
    """The shortest turn that takes one direction to another."""
    a, b = unit(start), unit(end)
    x, y, z = np.cross(a, b)
    cross = np.array([[0, -z, y], [z, 0, -x], [-y, x, 0]])
    return np.eye(3) + cross + cross @ cross / max(1 + a @ b, 1e-6)


class Pose:
    """One frame of a figure. Calls add up, and joints that the figure lacks are ignored, so clips suit many bodies."""

    def __init__(self, figure):
        self.figure = figure
        self.offsets = {name: np.zeros(3) for name in figure.joints}
        self.turns = {name: np.eye(3) for name in figure.joints}
        self.scales = {name: np.ones(3) for name in figure.joints}

    def move(self, joint, x=0.0, y=0.0, z=0.0):
        if joint in self.offsets:
            self.offsets[joint] += (x, y, z)

    def turn(self, joint, pitch=0.0, yaw=0.0, roll=0.0):
        if joint in self.turns:
            self.turns[joint] = self.turns[joint] @ rotation(pitch, yaw, roll)

    def turn_pair(self, stem, pitch=0.0, yaw=0.0, roll=0.0):
        """Turns the right joint of a pair, and the left one as its mirror image."""
        for side, sign in SIDES:
            self.turn(stem + side, pitch, yaw * sign, roll * sign)

    def scale(self, joint, factor):
        if joint in self.scales:
            self.scales[joint] *= factor

    def stretch(self, joint, amount):
        """Taller (or, below 0, flatter) at the same volume."""
        girth = (1 + amount)**-0.5
        self.scale(joint, (girth, 1 + amount, girth))

    def hand(self, side, reach, turn=(0, 0, 0)):
        """Puts a hand at (outward, up, forward) arm lengths from its shoulder; `turn` is mirrored for the left."""
        name, sign = "Hand" + side, dict(SIDES)[side]
        if name not in self.offsets:
            return
        hanging = self.figure.at(name) - self.figure.at("Arm" + side)
        self.offsets[name] = np.multiply(reach, (sign, 1, 1)) * np.linalg.norm(hanging) - hanging
        self.turns[name] = rotation(turn[0], turn[1] * sign, turn[2] * sign)

    def changes(self):
        """The finished pose, in the form that the kit's rigs take."""
        self._settle_limbs()
        return {
            name: {"move": self.offsets[name] * self.figure.size, "turn": angles_of(self.turns[name]), "scale": self.scales[name]}
            for name in self.figure.joints
        }

    def _settle_limbs(self):
        """Aims every arm and leg at its hand or foot; legs also start wherever the hips have carried them."""
        at = self.figure.at
        for limb, end in self.figure.limbs:
            if self.figure.joints[limb].parent == "Root":
                socket = at(limb) - at("Hips")
                self.offsets[limb] = self.offsets["Hips"] + self.turns["Hips"] @ (socket * self.scales["Hips"]) - socket
            rest = at(end) - at(limb)
            span = rest + self.offsets[end] - self.offsets[limb]
            self.turns[limb] = swing_matrix(rest, span)
            self.scales[limb] = np.array([1, np.linalg.norm(span) / np.linalg.norm(rest), 1])
