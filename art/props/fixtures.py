"""Nests, torches, spring pads and the tutorial's fences."""
import numpy as np

from kit import Mesh, box, cone, cylinder, lathe, palette as P, prism, sphere, torus, tube
from world import layout

from .carpentry import beam, block
from .nature import around, flowers, frond, toadstools, tuft


def nest():
    twigs = (
        beam(
            (-0.42, 0.2 + 0.09 * (i % 3), 0.66),
            (0.42, 0.38 - 0.1 * (i % 2), 0.72),
            0.04,
            (P.WOOD_DARK, P.STRAW, P.WOOD_LIGHT)[i % 3],
        ).turn(y=i * 360 / 14)
        for i in range(14)
    )
    return Mesh.join(
        torus(0.6, 0.2, P.WOOD, 10, 5).jitter(0.035).move(y=0.17),
        cylinder(0.55, layout.NEST_EGG_HEIGHT, P.STRAW),
        twigs,
        frond(1.15, 0.25, P.LEAF_DARK, P.LEAF_LIGHT, 0).scale(1, 0.4, 1).move(y=0.03).ring(6, 20),
    )


def torch():
    top = layout.TORCH_FLAME[1]
    rune = box((0.15, 0.15, 0.05), P.MAGIC, 0).glow().turn(z=45).move(0, 0.9, -0.27).ring(4)
    bowl = lathe(
        [(0.22, top - 0.45), (0.52, top - 0.15), (0.56, top + 0.03), (0.42, top + 0.03), (0, top - 0.08)],
        P.STONE_LIGHT,
        8,
    )
    return Mesh.join(
        cylinder(0.7, 0.2, P.STONE_DARK, sides=8, bevel=0.05),
        cylinder(0.5, 0.4, P.STONE, sides=8, bevel=0.05),
        block((0.52, 1.0, 0.52), P.STONE, y=0.35),
        rune,
        torus(0.52, 0.05, P.GOLD, 8, 4).move(y=top - 0.14),
        bowl.paint(P.CHARCOAL, lambda x, y, z: (np.hypot(x, z) < 0.3) & (y > top - 0.1)),
    )


def _spiral(count, inner, outer):
    """Evenly scattered (x, z) in a ring."""
    radii, angles = np.sqrt(np.linspace(inner**2, outer**2, count)), np.arange(count) * 2.39996
    return list(zip(radii * np.sin(angles), radii * np.cos(angles)))


def withered_ground():
    reach = layout.TORCH_RADIUS
    curl = [
        (0.55 * (1 - t * 0.75) * np.sin(t * 8), 0.03 + 0.3 * t, 0.55 * (1 - t * 0.75) * np.cos(t * 8))
        for t in np.linspace(0, 1, 11)
    ]
    thorns = (cone(0.05, 0.22, P.ROSE, 3).aim((x, 0.3, z)).move(x, y, z) for x, y, z in curl[1:-2:2])
    vine = Mesh.join(tube(curl, np.linspace(0.1, 0.03, 11), P.DEADWOOD, 4).gradient(P.DEADWOOD, P.PURPLE), thorns)
    return Mesh.join(
        (
            vine.scale(1 - 0.15 * (i % 3)).turn(y=i * 100).move(x, 0, z)
            for i, (x, z) in enumerate(_spiral(7, 1.2, reach - 0.8))
        ),
        (tuft(P.DEADWOOD, P.TOMB_DARK).move(x, 0, z) for x, z in _spiral(16, 1, reach - 0.4)),
    )


def blooming_ground():
    plants = [
        flowers(P.PINK),
        tuft(P.LEAF, P.LEAF_LIGHT, 0.45),
        flowers(P.WHITE),
        flowers(P.YELLOW, P.ORANGE),
        frond(0.45, 0.13, P.LEAF, P.LEAF_LIGHT, -0.3).ring(5),
        flowers(P.SKY, P.WHITE),
        toadstools(P.ROSE).scale(0.7),
    ]
    return Mesh.join(
        plants[i % len(plants)].move(x, 0, z) for i, (x, z) in enumerate(_spiral(34, 0.9, layout.TORCH_RADIUS - 0.4))
    )


def spring_pad():
    coil = tube(
        [(0.42 * np.sin(a), 0.12 + a * 0.018, 0.42 * np.cos(a)) for a in np.linspace(0, 4 * np.pi, 17)],
        0.06,
        P.STEEL,
        4,
    )
    pad = cylinder(0.8, 0.16, P.ORANGE, sides=14, bevel=0.05) + cylinder(0.62, 0.18, P.CREAM, sides=14)
    arrow = prism(
        [(0, 0.48), (-0.4, 0.02), (-0.16, 0.02), (-0.16, -0.4), (0.16, -0.4), (0.16, 0.02), (0.4, 0.02)], 0.06, P.BLUE
    ).glow(0.4)
    return Mesh.join(
        cylinder(0.92, 0.12, P.WOOD_DARK, sides=8, bevel=0.04),
        coil,
        (pad + arrow.turn(x=90).move(y=0.18)).move(y=0.36),
        (sphere(0.08, P.GOLD, 5, 3).move(x, 0.12, z) for x, z, _ in around(4, 0.76, 45)),
    )


def lock_fence():
    half = layout.LOCK_WIDTH / 2
    picket = prism([(-0.17, 0), (0.17, 0), (0.17, 0.85), (0, 1.08), (-0.17, 0.85)], 0.14, P.WOOD_LIGHT, 0.03)
    pickets = (
        picket.tint(P.WOOD, 0.35 * (i % 2)).turn(z=3 * np.sin(i * 2.1)).move(x)
        for i, x in enumerate(np.linspace(0.5 - half, half - 0.5, 9))
    )
    post = cylinder(0.2, 1.25, P.WOOD, sides=6, bevel=0.05).move(half - 0.1) + sphere(0.17, P.RED, 6, 4).move(
        half - 0.1, 1.35
    )
    padlock = Mesh.join(
        block((0.62, 0.5, 0.4), P.GOLD),
        torus(0.19, 0.06, P.STEEL, 10, 4).turn(x=90).move(y=0.55),
        block((0.1, 0.22, 0.42), P.INK, y=0.13, bevel=0),
    )
    return Mesh.join(
        pickets,
        post.mirrored(),
        (block((half * 2, 0.14, 0.22), P.WOOD, y=y) for y in (0.22, 0.62)),
        padlock.move(y=0.6),
    )


def fixtures():
    """{model name: mesh}"""
    return {
        "Nest": nest().grounded(0.3, 0.4),
        "Torch": torch().grounded(),
        "WitheredGround": withered_ground(),
        "BloomingGround": blooming_ground(),
        "SpringPad": spring_pad().grounded(0.3),
        "LockFence": lock_fence().grounded(),
    }
