"""Skeletons and clips.

A pose maps joint names to changes from rest, each part optional:
{"Head": {"turn": (x, y, z), "move": (x, y, z), "scale": number or (x, y, z)}}.
"""
import dataclasses
import typing

import numpy as np

from .mesh import rotation, unit


@dataclasses.dataclass
class Clip:
    """pose(t) gives the pose at t, which runs from 0 to 1 over the clip."""
    name: str
    seconds: float
    pose: typing.Callable[[float], dict]
    rate: int = 24

    def moments(self):
        return np.linspace(0, 1, max(round(self.seconds * self.rate), 1) + 1)


class Rig:
    """Joints as {name: (parent or None, rest position in the model)}, parents first.

    Joints rest unrotated, so poses turn them about the model's own axes. Parts with no bone follow the first joint.
    """

    def __init__(self, joints):
        self.names = list(joints)
        self.parents = [None if parent is None else self.names.index(parent) for parent, _ in joints.values()]
        self.rest = np.array([position for _, position in joints.values()], float)

    def local(self, pose):
        """Each joint's (position, Euler angles, scale) in its parent."""
        result = []
        for name, parent, rest in zip(self.names, self.parents, self.rest):
            change = pose.get(name, {})
            offset = rest if parent is None else rest - self.rest[parent]
            result.append((offset + change.get("move", 0), change.get("turn", (0, 0, 0)),
                           np.broadcast_to(change.get("scale", 1.0), 3)))
        return result

    def weights(self, mesh):
        """Each corner's two joint indices and their weights."""
        index = {"": 0, **{name: i for i, name in enumerate(self.names)}}
        return np.vectorize(index.__getitem__)(mesh.bones), np.column_stack([1 - mesh.blends, mesh.blends])

    def posed(self, mesh, pose):
        """The mesh as the game would draw it in the pose."""
        matrices = []
        for parent, (position, angles, scale) in zip(self.parents, self.local(pose)):
            matrix = np.eye(4)
            matrix[:3] = np.column_stack([rotation(*angles) * scale, position])
            matrices.append(matrix if parent is None else matrices[parent] @ matrix)
        skin = np.array(matrices)[:, :3]
        skin[:, :, 3] -= np.einsum("jab,jb->ja", skin[:, :, :3], self.rest)
        joints, weights = self.weights(mesh)
        blended = np.einsum("nk,nkab->nab", weights, skin[joints])
        return mesh.replace(positions=np.einsum("nab,nb->na", blended[:, :, :3], mesh.positions) + blended[:, :, 3],
                            normals=unit(np.einsum("nab,nb->na", blended[:, :, :3], mesh.normals)))
