"""Writes meshes, skins and clips as binary glTF. The game negates X on loading, so it is negated here too."""
import json
import struct

import numpy as np

from .paths import asset_file

MIRROR = np.array([-1, 1, 1])
COMPONENT_TYPES = {"uint8": 5121, "uint16": 5123, "uint32": 5125, "float32": 5126}
ELEMENT_TYPES = {1: "SCALAR", 3: "VEC3", 4: "VEC4", 16: "MAT4"}


def save_model(resource, mesh, rig=None, clips=()):
    """Writes assets/<resource>.glb."""
    name = resource.rsplit("/", 1)[-1]
    file = _File()
    file.json.update(scene=0, scenes=[{"nodes": [0]}], nodes=[{"name": name, "mesh": 0}],
                     meshes=[{"name": name, "primitives": [_primitive(file, mesh, rig)]}])
    if rig:
        _add_skin(file, rig)
    if clips:
        file.json["animations"] = _animations(file, rig, clips)
    asset_file(resource + ".glb").write_bytes(file.packed())


class _File:
    def __init__(self):
        self.json = {"asset": {"version": "2.0"}, "accessors": [], "bufferViews": []}
        self.data = bytearray()
        self.known = {}

    def add(self, values, dtype="float32", bounded=False, **extra):
        """The accessor of an array; equal arrays share one."""
        array = np.ascontiguousarray(values, dtype).reshape(len(values), -1)
        key = (array.tobytes(), array.shape, dtype, bounded)
        if key in self.known:
            return self.known[key]
        index = self.known[key] = len(self.known)
        if bounded:
            extra.update(min=array.min(axis=0).tolist(), max=array.max(axis=0).tolist())
        self.json["bufferViews"].append({"buffer": 0, "byteOffset": len(self.data), "byteLength": array.nbytes})
        self.json["accessors"].append({"bufferView": index, "componentType": COMPONENT_TYPES[dtype], "count": len(array),
                                       "type": ELEMENT_TYPES[array.shape[1]], **extra})
        self.data += array.tobytes() + bytes(-array.nbytes % 4)
        return index

    def packed(self):
        text = json.dumps({**self.json, "buffers": [{"byteLength": len(self.data)}]}, separators=(",", ":")).encode()
        text += b" " * (-len(text) % 4)
        chunks = struct.pack("<I4s", len(text), b"JSON") + text + struct.pack("<I4s", len(self.data), b"BIN") + self.data
        return struct.pack("<4sII", b"glTF", 2, len(chunks) + 12) + chunks


def _primitive(file, mesh, rig):
    columns = [mesh.positions * MIRROR, mesh.normals * MIRROR, np.clip(mesh.colours, 0, 1)]
    if rig:
        columns += rig.weights(mesh)
    vertices, indices = np.unique(np.round(np.hstack(columns), 4) + 0.0, axis=0, return_inverse=True)
    attributes = {"POSITION": file.add(vertices[:, 0:3], bounded=True), "NORMAL": file.add(vertices[:, 3:6]),
                  "COLOR_0": file.add(np.round(vertices[:, 6:10] * 65535), "uint16", normalized=True)}
    if rig:
        attributes["JOINTS_0"] = file.add(np.pad(vertices[:, 10:12], ((0, 0), (0, 2))), "uint8")
        attributes["WEIGHTS_0"] = file.add(np.pad(vertices[:, 12:14], ((0, 0), (0, 2))))
    rewound = indices.reshape(-1, 3)[:, ::-1].reshape(-1)
    return {"attributes": attributes, "indices": file.add(rewound, "uint16" if len(vertices) < 65535 else "uint32")}


def _add_skin(file, rig):
    nodes = file.json["nodes"]
    for name, parent, (position, _, _) in zip(rig.names, rig.parents, rig.local({})):
        siblings = file.json["scenes"][0]["nodes"] if parent is None else nodes[parent + 1].setdefault("children", [])
        siblings.append(len(nodes))
        nodes.append({"name": name, "translation": (np.round(position * MIRROR, 5) + 0.0).tolist()})
    inverse_binds = np.tile(np.eye(4), (len(rig.names), 1, 1))
    inverse_binds[:, 3, :3] = -rig.rest * MIRROR
    nodes[0]["skin"] = 0
    file.json["skins"] = [{"joints": list(range(1, len(nodes))), "inverseBindMatrices": file.add(inverse_binds)}]


def _animations(file, rig, clips):
    """Every clip keys whatever any clip moves, so that none inherits a stale value from the one before."""
    rest = _tracks(rig, [{}])
    sampled = [_tracks(rig, [clip.pose(float(t)) for t in clip.moments()]) for clip in clips]
    moving = [key for key in rest if any(not np.allclose(tracks[key], rest[key]) for tracks in sampled)]
    animations = []
    for clip, tracks in zip(clips, sampled):
        samplers = []
        for key in moving:
            frames = [0, -1] if np.allclose(tracks[key], tracks[key][0]) else slice(None)
            samplers.append({"input": file.add(clip.moments()[frames] * clip.seconds, bounded=True),
                             "output": file.add(tracks[key][frames])})
        channels = [{"sampler": i, "target": {"node": node, "path": path}} for i, (node, path) in enumerate(moving)]
        animations.append({"name": clip.name, "samplers": samplers, "channels": channels})
    return animations


def _tracks(rig, poses):
    tracks = {}
    for node, frames in enumerate(zip(*map(rig.local, poses)), start=1):
        positions, angles, scales = (np.array(values, float) for values in zip(*frames))
        tracks[node, "translation"] = np.round(positions * MIRROR, 5)
        tracks[node, "rotation"] = np.round(_quaternions(angles) * (1, -1, -1, 1), 6)
        tracks[node, "scale"] = np.round(scales, 5)
    return tracks


def _quaternions(angles):
    (sx, sy, sz), (cx, cy, cz) = np.sin(np.radians(angles.T) / 2), np.cos(np.radians(angles.T) / 2)
    return np.column_stack([cy * sx * cz + sy * cx * sz, sy * cx * cz - cy * sx * sz,
                            cy * cx * sz - sy * sx * cz, cy * cx * cz + sy * sx * sz])
