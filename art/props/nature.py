"""Trees, rocks and plants, shared by the harvestables and the scenery."""
import numpy as np

from kit import Mesh, boulder, cone, cylinder, lathe, palette as P, polygon, sphere, star, tube


def around(count, radius, start=0.0):
    """(x, z, bearing) of points spread round a circle."""
    bearings = start + np.arange(count) * 360 / count
    return list(zip(radius * np.sin(np.radians(bearings)), radius * np.cos(np.radians(bearings)), bearings))


def trunk(height, radius, colour, sides=6):
    return lathe(
        [(radius * 1.55, 0), (radius * 1.05, min(0.25, height / 2)), (radius * 0.85, height), (0, height)],
        colour,
        sides,
    )


def stump(radius, bark, heart=P.WOOD_LIGHT, height=0.32):
    top = cylinder(radius * 0.72, 0.02, heart, sides=7).move(y=height)
    return trunk(height, radius * 1.1, bark, 7) + top


def puff(radius, low, high, seed, detail=1):
    """A ball of leaves, lighter toward its top."""
    return boulder(np.multiply(radius, (1, 0.86, 1)), low, seed, 0.07 if detail else 0.12, detail).gradient(low, high)


def round_tree(low, high, seed=0):
    sides = (
        puff(0.62, low, P.mix(low, high, 0.7), seed + i, 0).move(x, 1.45, z)
        for i, (x, z, _) in enumerate(around(3, 0.68, seed * 50))
    )
    return Mesh.join(trunk(1.3, 0.2, P.BARK, 5), puff(1.0, low, high, seed).move(y=2.0), sides)


def fir_tier(radius, height, low, high, snow=None, sides=7):
    skirt = lathe([(0, 0.08), (radius * 0.9, 0), (radius, height * 0.13), (radius * 0.72, height * 0.4)], low, sides)
    peak = lathe([(radius * (0.8 if snow else 0.72), height * (0.36 if snow else 0.4)), (0, height)], low, sides)
    if snow:
        return skirt.gradient(low, high) + peak.gradient(P.SNOW_SHADE, snow).tint(snow, 0.5)
    return (skirt + peak).gradient(low, high)


def fir(low, high, snow=None):
    tiers = (
        fir_tier(1.0 - 0.24 * i, 1.25 - 0.1 * i, low, high, snow).turn(y=i * 25).move(y=0.45 + 0.68 * i)
        for i in range(3)
    )
    return Mesh.join(trunk(0.6, 0.18, P.WOOD_DARK, 5), tiers)


def frond(length, width, low, high, droop=0.45):
    """A folded leaf that arches out along +Z."""
    root, ridge, tip = (0, 0, 0), (0, length * 0.24, length * 0.5), (0, -length * droop * 0.5, length)
    right, left = (width, length * 0.08, length * 0.55), (-width, length * 0.08, length * 0.55)
    leaf = Mesh([(root, ridge, right), (root, left, ridge), (ridge, tip, right), (ridge, left, tip)], low)
    return leaf.gradient(low, high, axis=2).two_sided()


def palm_trunk(segments, lean=0.09):
    return Mesh.join(
        cylinder(0.15, 0.46, P.WOOD if i % 2 else P.BARK, top=0.22, sides=6).move(lean * i * i / 4, i * 0.42)
        for i in range(segments)
    )


def palm(fronds=7, low=P.LEAF_DARK, high=P.LEAF_LIGHT):
    leaves = (frond(1.45, 0.36, low, high).turn(x=-22 * (i % 2), y=i * 154) for i in range(fronds))
    return palm_trunk(5) + Mesh.join(leaves).move(0.36, 2.1)


def bare_tree(colour, branches=4, seed=0):
    """A twisted trunk, and the tips of its branches."""
    sway = np.random.RandomState(seed).uniform(-0.2, 0.2, 3)
    parts = [
        tube(
            [(0, -0.1, 0), (0, 0.35, 0), (sway[0], 1.0, 0), (sway[1], 1.7, 0), (sway[2] * 2, 2.45, 0)],
            [0.4, 0.24, 0.2, 0.14, 0.02],
            colour,
            5,
            smooth=False,
        )
    ]
    tips = [(sway[2] * 2, 2.3, 0)]
    for i in range(branches):
        side, y, z = (-1) ** i, 0.85 + 0.27 * i, 0.25 * (i % 3 - 1)
        tips.append((side * (0.95 - 0.08 * i), y + 0.8, z * 1.6))
        parts.append(
            tube(
                [(0, y, 0), (side * (0.7 - 0.06 * i), y + 0.2, z), tips[-1]],
                [0.13, 0.09, 0.01],
                colour,
                4,
                smooth=False,
            )
        )
    return Mesh.join(parts).gradient(colour, P.lighter(colour, 0.2)), tips


def bush(low, high, berries=None, seed=0):
    lumps = [
        puff(radius, low, high, seed + i, 0).move(x, radius * 0.5, z)
        for i, (x, z, radius) in enumerate([(0, 0.1, 0.58), (0.48, -0.15, 0.4), (-0.45, -0.18, 0.36)])
    ]
    spots = [(-0.15, 0.62, -0.2), (0.25, 0.66, -0.02), (0.52, 0.42, -0.36)] if berries else []
    return Mesh.join(lumps, (sphere(0.09, berries, 4, 2).move(*spot) for spot in spots))


def rock(colour, seed=0, cap=None, size=(0.6, 0.5, 0.52)):
    lump = (
        boulder(size, colour, seed, 0.17)
        .gradient(P.darker(colour, 0.15), P.lighter(colour, 0.15))
        .move(y=size[1] * 0.4)
    )
    return lump.capped(cap, 0.72) if cap else lump


def rocks(colour, seed=0, cap=None):
    return rock(colour, seed, cap) + rock(colour, seed + 1, cap).scale(0.5).move(0.55, 0, -0.3)


def pebbles(colour, seed=0, count=3):
    return Mesh.join(
        cone(0.16 - 0.03 * (i % 3), 0.1, colour, 5).jitter(0.025, seed + i).move(x, 0, z)
        for i, (x, z, _) in enumerate(around(count, 0.07 * count, seed * 70))
    )


def crystal(height, radius, low, high, glow=0.35):
    return lathe([(radius * 0.7, 0), (radius, height * 0.68), (0, height)], low, 5).gradient(low, high).glow(glow)


def crystals(low, high, glow=0.35):
    return Mesh.join(
        crystal(1.25, 0.26, low, high, glow),
        crystal(0.8, 0.2, low, high, glow).turn(z=28).move(-0.2, -0.05, -0.1),
        crystal(0.6, 0.17, low, high, glow).turn(x=-15, z=-32).move(0.2, -0.05, -0.15),
    )


def tuft(low, high, height=0.36):
    """Three blades that lean back, to face a camera in the south."""
    blades = Mesh(
        [
            ((x - 0.07, 0, 0), (x * 2.6, height * tall, 0.1), (x + 0.07, 0, 0))
            for x, tall in ((-0.08, 0.75), (0, 1), (0.08, 0.68))
        ],
        low,
    ).gradient(low, high)
    return blades.replace(normals=np.tile((0.0, 1.0, 0.0), (9, 1)))


def flower(petals, heart=P.YELLOW, glow=0.0):
    head = polygon(star(5, 0.15, 0.095), petals) + polygon(star(2, 0.055, 0.055), heart).move(y=0.015)
    return head.glow(glow).turn(x=-25).move(y=0.2)


def flowers(petals, heart=P.YELLOW, leaf=P.GRASS_DARK, glow=0.0):
    heads = (
        flower(petals, heart, glow).scale(size).move(x, 0, z)
        for x, z, size in ((0, 0, 1.1), (0.33, 0.2, 0.85), (-0.2, 0.33, 0.8))
    )
    return Mesh.join(heads, tuft(leaf, P.lighter(leaf), 0.25).move(0.05, 0, 0.1))


def toadstool(cap, glow=0.0):
    head = lathe([(0, 0.2), (0.24, 0.2), (0.18, 0.34), (0, 0.4)], cap, 6).gradient(cap, P.lighter(cap, 0.3)).glow(glow)
    spots = (
        cone(0.045, 0.015, P.CREAM, 4).turn(x=20).move(0, 0.366, 0.11).turn(y=bearing) for bearing in (60, 180, 300)
    )
    return Mesh.join(head, spots, lathe([(0.09, 0), (0.06, 0.22)], P.CREAM, 4))


def toadstools(cap, glow=0.0):
    return toadstool(cap, glow) + toadstool(cap, glow).scale(0.62).move(0.27, 0, -0.14)
