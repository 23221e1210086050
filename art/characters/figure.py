"""A character under construction: its joints, the parts bound to them, and how it moves."""

import dataclasses

import numpy as np
from kit import Clip, Mesh, Rig, lathe

from .posing import SIDES, Pose
from .sculpt import ball, rod

# The scale at which a pair of eyes is out of sight inside the head.
TUCKED = 0.4
MAX_JOINTS = 24
# Short clips are sampled faster, so that a snap keeps its shape.
SAMPLE_RATE, MIN_SAMPLES = 20, 24


@dataclasses.dataclass
class Joint:
    parent: str | None
    position: np.ndarray


class Figure:
    """Everything is modelled about a metre tall and multiplied by `size` on the way out.

    Every body has Root, Hips, Chest and Head, and grows the limbs it needs, so they all share one set of motions.
    `walk_speed` is the ground speed at which the feet of its Move clip do not slip. `chin` is the pitch at
    which the head is carried: faces tip up toward the camera, which looks steeply down on them.
    """

    def __init__(self, rig, hips, gait, attack, fall, size=1.12, stride=0.36, walk_speed=2.5, chin=-19):
        self.rig_name, self.gait, self.attack, self.fall = rig, gait, attack, fall
        self.size, self.stride, self.walk_speed, self.chin = size, stride, walk_speed, chin
        self.joints, self.limbs, self.armed = {}, [], False
        self._parts = []
        self._face = None
        self.joint("Root", None, (0, 0, 0))
        self.joint("Hips", "Root", (0, hips, 0))
        self.joint("Chest", "Hips", (0, hips + 0.04, 0))

    def joint(self, name, parent, position):
        self.joints[name] = Joint(parent, np.array(position, float))

    def at(self, joint):
        return self.joints[joint].position

    def add(self, joint, *parts):
        """Binds to the joint whatever is not bound yet."""
        mesh = Mesh.join(*parts)
        bones = mesh.bones.copy()
        bones[bones[:, 0] == "", 0] = joint
        self._parts.append(mesh.replace(bones=bones))

    def pair(self, stem, parent, position, *parts):
        """A joint on each side, from the right one's position and parts; the parts are modelled round the joint."""
        for side, sign in SIDES:
            self.joint(stem + side, parent, np.multiply(position, (sign, 1, 1)))
        if parts:
            self._parts.append(Mesh.join(*parts).move(*position).bone(stem + "_R").mirrored())

    def head(self, at, radius, *parts, ear=None, ear_at=(0.6, 0.65, 0), neck=0.7):
        """Places a head modelled at radius 1 round the origin. `ear` is the right ear, modelled round its root."""
        mesh = Mesh.join(*parts).scale(radius).move(*at)
        eye_height = mesh.positions[mesh.bones[:, 0] == "Eyes", 1].mean()
        self.joint("Head", "Chest", np.subtract(at, (0, radius * neck, 0)))
        for name in ("Eyes", "DazedEyes"):
            self.joint(name, "Head", (0, eye_height, at[2]))
        self.add("Head", mesh)
        if ear is not None:
            self.pair("Ear", "Head", np.add(at, np.multiply(ear_at, radius)), ear.scale(radius))
        self._face = np.array(at), radius

    def tail(self, at, *parts):
        self.joint("Tail", "Chest", at)
        self.add("Tail", Mesh.join(*parts).move(*at))

    def arms(self, shoulder, length, sleeve, hand=None):
        """`sleeve` hangs from the shoulder; `hand` is modelled round its own middle."""
        self._limbs("Arm", "Hand", "Chest", shoulder, length, sleeve, hand)

    def plain_arms(self, shoulder, length, girth, colour, hand_colour=None, fist=1.55):
        sleeve = lathe([(girth * 0.85, -length), (girth * 1.1, 0), (0, girth * 0.9)], colour, 6, True)
        self.arms(shoulder, length, sleeve, ball((0, 0, 0), girth * fist, hand_colour or colour))

    def legs(self, hip, girth, colour, foot, stem=""):
        """`foot` is modelled standing on the origin."""
        ankle = foot.bounds[1][1] / 2
        length = hip[1] - ankle
        self._limbs("Leg" + stem, "Foot" + stem, "Root", hip, length, rod((0, -length, 0), (0, 0, 0), girth * 0.85, colour, girth * 1.15),
                    foot.move(y=-ankle))

    def hold(self, thing, side="_R"):
        """Puts a thing in a hand: its grip at the origin, its business end along +Z."""
        self.armed = self.armed or side == "_R"
        self.add("Hand" + side, thing.move(*self.at("Hand" + side)))

    def _limbs(self, limb, end, parent, root, length, limb_mesh, end_mesh):
        self.pair(limb, parent, root, limb_mesh)
        self.pair(end, parent, np.subtract(root, (0, length, 0)), end_mesh)
        self.limbs += [(limb + side, end + side) for side, _ in SIDES]

    def trunk_bounds(self):
        """Of the body and the skull, without the ears, hats and limbs that may sink into the ground when it falls."""
        centre, radius = self._face
        points = [part.positions[np.isin(part.bones[:, 0], ("Hips", "Chest"))] for part in self._parts]
        points = np.concatenate([*points, [centre - radius, centre + radius]])
        return points.min(axis=0), points.max(axis=0)

    def face(self):
        """The finished head's centre and radius."""
        return self._face[0] * self.size, self._face[1] * self.size

    def mesh(self):
        return Mesh.join(self._parts).grounded(0.45, 0.35).scale(self.size)

    def rig(self):
        if len(self.joints) > MAX_JOINTS:
            raise ValueError(f"{len(self.joints)} joints are more than a skin may have")
        return Rig({name: (joint.parent, joint.position * self.size) for name, joint in self.joints.items()})

    def clip(self, name, seconds, motion):

        def pose(t):
            frame = Pose(self)
            motion(frame, t)
            return frame.changes()

        return Clip(name, seconds, pose, rate=max(SAMPLE_RATE, round(MIN_SAMPLES / seconds)))


def paw(radius, colour, length=1.3, sides=6):
    """A foot or a boot, standing on the origin."""
    dome = lathe([(0, 0), (1, 0.08), (0.85, 0.85), (0, 1.25)], colour, sides, True)
    return dome.scale(radius, radius, radius * length).move(z=radius * (length - 1) * 0.8)


def biped(hips=0.3, attack="swing", stride=0.4, **traits):
    return Figure("biped", hips, "run", attack, "back", stride=stride, **traits)


def quadruped(colour, paws, hips=0.34, girth=0.075, stance=(0.15, 0.19), attack="lunge", **traits):
    figure = Figure("quadruped", hips, "bound", attack, "side", **traits)
    for stem, sign in (("F", 1), ("B", -1)):
        figure.legs((stance[0], hips, sign * stance[1]), girth, colour, paw(girth * 1.2, paws, 1.15), stem)
    return figure


def hopper(attack="lunge", fall="back", **traits):
    return Figure("hopper", 0.05, "hop", attack, fall, **traits)


def flier(hips, attack="spit", fall="back", **traits):
    return Figure("flier", hips, "fly", attack, fall, stride=0.62, **traits)


def crawler(**traits):
    return Figure("crawler", 0.3, "scuttle", "lunge", "flat", stride=0.26, **traits)
