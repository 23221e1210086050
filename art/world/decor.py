"""Small scenery that belongs to one stage. Fronts face -Z."""
import numpy as np

from kit import (
    Mesh,
    boulder,
    box,
    capsule,
    cone,
    cylinder,
    lathe,
    palette as P,
    polygon,
    prism,
    sphere,
    star,
    torus,
    tube,
)
from props.carpentry import arch_outline, beam, block, flame, skull
from props.nature import around, flower, frond, tuft


def hay_bale():
    bale = cylinder(0.42, 0.85, P.STRAW, sides=8, bevel=0.07) + Mesh.join(
        cylinder(0.435, 0.06, P.CLAY, sides=8).move(y=y) for y in (0.2, 0.6)
    )
    return bale.move(y=-0.42).turn(z=90, y=35).move(y=0.39)


def sunflowers():
    head = polygon(star(9, 0.3, 0.19), P.YELLOW) + cone(0.13, 0.05, P.WOOD_DARK, 6)
    stalk = beam((0, 0, 0), (0, 0.9, 0.03), 0.03, P.LEAF, 3) + frond(0.35, 0.1, P.LEAF, P.LEAF_LIGHT).move(y=0.35).ring(
        2, 90
    )
    one = stalk + head.turn(x=-50).move(0, 0.92, -0.03)
    return one + one.scale(0.75).move(0.42, 0, -0.15) + one.scale(0.85).move(-0.35, 0, 0.2)


def reeds():
    heads = (
        beam((x, 0.5 * tall, 0), (x * 1.3, 0.75 * tall, 0), 0.045, P.WOOD_DARK, 3)
        for x, tall in ((-0.14, 0.9), (0.02, 1.15), (0.16, 0.8))
    )
    return Mesh.join(tuft(P.LEAF_DARK, P.LEAF_LIGHT, 0.8), heads)


def fern(low, high):
    return frond(0.5, 0.12, low, high, -0.25).ring(5, 10).move(y=0.02)


def clover(colour):
    return Mesh.join(
        polygon(star(3, 0.11, 0.09), colour).move(x, 0.04 + 0.01 * i, z) for i, (x, z, _) in enumerate(around(3, 0.13))
    )


def lily_pad(bloom=None):
    pad = polygon([(0, 0)] + [(0.36 * np.sin(a), 0.36 * np.cos(a)) for a in np.linspace(0.3, 5.98, 8)], P.LEAF).move(
        y=0.03
    )
    return Mesh.join(pad, flower(bloom).move(y=-0.08) if bloom else None)


def ripple(colour, glow=0.5):
    return (
        polygon(
            [(-0.45, 0), (-0.2, 0.1), (0, 0.04), (0.2, 0.1), (0.45, 0), (0.2, 0.02), (0, -0.05), (-0.2, 0.02)], colour
        )
        .glow(glow)
        .move(y=0.02)
    )


def floe(colour, seed):
    return cylinder(0.5, 0.12, colour, top=0.42, sides=5).warp(lambda x, y, z: (x * (1 + 0.3 * np.sin(seed)), y, z))


def bubble(colour):
    return lathe([(0.17, 0), (0.12, 0.1), (0, 0.14)], colour, 6, smooth=True).glow()


def saguaro():
    arm = tube(
        [(0, 0.7, 0), (0.42, 0.75, 0), (0.52, 1.0, 0), (0.52, 1.3, 0), (0.52, 1.42, 0)],
        [0.15, 0.16, 0.16, 0.15, 0.06],
        P.CACTUS,
        5,
        False,
    )
    body = capsule((0, 0, 0), (0, 1.65, 0), 0.25, P.CACTUS, sides=7, smooth=False) + arm + arm.flipped().move(y=-0.25)
    return body.gradient(P.LEAF_DARK, P.lighter(P.CACTUS, 0.2)) + flower(P.ROSE).move(y=1.73)


def barrel_cactus():
    ball = (
        sphere((0.36, 0.34, 0.36), P.CACTUS, 7, 4, smooth=False)
        .gradient(P.LEAF_DARK, P.lighter(P.CACTUS, 0.2))
        .move(y=0.26)
    )
    return ball + flower(P.PINK).move(y=0.45) + ball.scale(0.55).move(0.42, 0, -0.18)


def hoodoo():
    bands = [
        (0.7, 0.6, P.SANDSTONE_DARK),
        (0.55, 0.55, P.SANDSTONE),
        (0.42, 0.45, P.SAND_DARK),
        (0.6, 0.35, P.SANDSTONE),
    ]
    floors = np.cumsum([0] + [height for _, height, _ in bands])
    return Mesh.join(
        lathe([(r, 0), (r * 0.92, h - 0.08), (r * 0.75, h), (0, h)], colour, 6)
        .jitter(0.04, i)
        .turn(y=i * 20)
        .move(y=floors[i] * 0.96)
        for i, (r, h, colour) in enumerate(bands)
    )


def column(stone, height):
    shaft = cylinder(0.3, height, stone, sides=8).warp(lambda x, y, z: (x, y + (y > 0.1) * x * 0.5, z))
    return block((0.85, 0.25, 0.85), P.darker(stone, 0.12)) + shaft.move(y=0.25)


def urns():
    urn = lathe([(0.18, 0), (0.33, 0.25), (0.32, 0.38), (0.15, 0.58), (0.21, 0.68), (0, 0.6)], P.CLAY, 7)
    urn = urn.paint(P.TEAL, lambda x, y, z: abs(y - 0.31) < 0.06).paint(
        P.WOOD_DARK, lambda x, y, z: (y > 0.6) & (np.hypot(x, z) < 0.135)
    )
    return urn + urn.scale(0.68).move(0.45, 0, -0.2)


def headstone(stone=P.TOMB):
    slab = prism(arch_outline(0.62, 0.85), 0.2, stone, 0.035)
    lines = (block((width, 0.05, 0.02), P.TOMB_DARK, 0, y, -0.105, 0) for width, y in ((0.32, 0.52), (0.22, 0.38)))
    mound = boulder((0.34, 0.14, 0.5), P.DEADWOOD, 2, 0.06).move(0, 0.02, -0.45)
    return (Mesh.join(slab, lines).turn(x=8, z=5) + mound).move(z=0.25)


def grave_cross():
    cross = block((0.18, 1.05, 0.16), P.TOMB, bevel=0) + block((0.62, 0.18, 0.15), P.TOMB, y=0.62, bevel=0)
    return cross.turn(x=6, z=-8) + block((0.55, 0.2, 0.45), P.TOMB_DARK)


def pumpkins():
    lobe = sphere((0.19, 0.24, 0.2), P.ORANGE, 5, 3).gradient(P.CLAY, P.ORANGE).move(0, 0.2, 0.15)
    one = lobe.ring(5) + beam((0, 0.35, 0), (0.05, 0.55, 0), 0.05, P.LEAF_DARK, 3)
    return one + one.scale(0.62).move(0.45, 0, -0.2)


def candles():
    one = lathe([(0.06, 0), (0.055, 0.24), (0, 0.24)], P.CREAM, 4).glow(0.4) + sphere(
        (0.05, 0.09, 0.05), P.FLAME_CORE, 4, 2
    ).glow().move(y=0.33)
    return one + one.scale(0.7).move(0.16, 0, -0.08)


def lamp_post(post, light):
    lamp = sphere((0.24, 0.26, 0.24), light, 6, 4).gradient(P.ORANGE, light).glow().move(y=0.2) + cone(
        0.14, 0.16, post, 6
    ).move(y=0.4)
    return Mesh.join(
        cylinder(0.2, 0.25, post, top=0.12, sides=5), beam((0, 0, 0), (0, 1.45, 0), 0.07, post), lamp.move(y=1.45)
    )


def railings():
    bar = beam((0, 0, 0), (0, 0.75, 0), 0.035, P.OBSIDIAN, 3) + cone(0.07, 0.18, P.OBSIDIAN, 3).move(y=0.75)
    return Mesh.join(
        (bar.move(x) for x in (-0.3, 0, 0.3, 0.6)),
        block((1.3, 0.06, 0.06), P.OBSIDIAN, 0.1, 0.52, bevel=0),
        block((0.28, 0.95, 0.28), P.TOMB_DARK, -0.6, bevel=0),
        cone(0.24, 0.2, P.TOMB, 4).move(-0.6, 0.95),
    )


def snowdrift(seed):
    return (
        lathe([(0.75, 0), (0.55, 0.26), (0.25, 0.42), (0, 0.45)], P.SNOW, 7)
        .jitter(0.05, seed)
        .smooth()
        .gradient(P.SNOW_SHADE, P.WHITE)
        .glow(0.45)
        .move(y=-0.04)
    )


def ice_blocks():
    one = box(0.62, P.ICE, 0.08).gradient(P.ICE_DEEP, P.ICE).capped(P.lighter(P.ICE, 0.6)).glow(0.25).move(y=0.28)
    return one.turn(y=20) + one.scale(0.62).turn(y=-25, z=8).move(0.52, 0, -0.25)


def basalt_columns(seed):
    heights = np.random.RandomState(seed).uniform(0.4, 1.3, 4)
    return Mesh.join(
        lathe([(0.32, 0), (0.32, h), (0, h)], P.BASALT, 6).gradient(P.OBSIDIAN, P.ASH).capped(P.ASH_LIGHT).move(x, 0, z)
        for h, (x, z) in zip(sorted(heights), [(0.28, -0.35), (-0.3, -0.3), (0.5, 0.2), (-0.05, 0.22)])
    )


def spikes():
    one = tube(
        [(0, -0.1, 0), (0.05, 0.7, 0), (0.25, 1.35, 0), (0.55, 1.9, 0)], [0.45, 0.32, 0.17, 0], P.OBSIDIAN, 5, False
    ).gradient(P.OBSIDIAN, P.CRIMSON)
    return one + one.scale(0.55).turn(y=170).move(-0.4, 0, -0.25)


def vent():
    return lathe([(0.7, 0), (0.38, 0.5), (0.27, 0.5)], P.BASALT, 7).gradient(P.BASALT, P.ASH_LIGHT) + cone(
        0.29, 0.05, P.LAVA_HOT, 7
    ).glow().move(y=0.46)


def brazier():
    stand = lathe([(0.36, 0), (0.16, 0.2), (0.14, 0.7), (0.42, 0.95), (0.42, 1.02), (0, 0.95)], P.OBSIDIAN, 6)
    return stand + torus(0.41, 0.04, P.GOLD, 6, 3).move(y=1.0) + flame(sides=5).scale(0.8).move(y=0.95)


def skull_heap():
    return Mesh.join(
        skull().turn(x=20, y=bearing).move(x, y, z)
        for x, y, z, bearing in ((-0.22, 0, -0.1, 25), (0.25, 0, -0.08, -20), (0, 0.26, 0.12, 0))
    )


def signpost():
    board = prism([(-0.4, -0.13), (0.3, -0.13), (0.48, 0), (0.3, 0.13), (-0.4, 0.13)], 0.07, P.WOOD_LIGHT)
    return (
        block((0.13, 1.2, 0.13), P.WOOD_DARK)
        + board.turn(z=6).move(0.05, 1.0, -0.09)
        + board.flipped().turn(z=4).move(-0.05, 0.68, -0.09)
    )
