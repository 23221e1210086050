"""Knee-high plants that the hero walks through. Each bends about its foot as one piece."""
from kit import Mesh, palette as P, polygon, sphere, star, tube

from .nature import around, frond


def _daisy(petals, heart, glow=0.0):
    head = polygon(star(6, 0.24, 0.15), petals) + sphere((0.085, 0.05, 0.085), heart, 5, 2).move(y=0.02)
    return head.glow(glow).turn(x=-25)


def _plume(low, high, glow=0.0):
    return sphere((0.11, 0.2, 0.11), low, 5, 3).gradient(low, high).glow(glow)


def _berry(low, high, glow=0.0):
    return sphere(0.15, low, 6, 3).gradient(low, high).glow(glow)


def _plant(head, stem, leaf):
    """Three heads on curved stems, over a ring of leaves."""
    stalks = []
    for (x, z, _), height, size in zip(around(3, 0.24, 20), (0.9, 0.55, 0.68), (1, 0.8, 0.88)):
        stalks.append(tube([(0, 0, 0), (x * 0.4, height * 0.55, z * 0.4), (x, height, z)], 0.03, stem, 3))
        stalks.append(head.scale(size).move(x, height + 0.03, z))
    return Mesh.join(stalks, frond(0.5, 0.13, stem, leaf, -0.2).move(y=0.03).ring(5))


def springy_plants():
    """{model name: mesh}"""
    return {
        "Plant_Meadow": _plant(_daisy(P.YELLOW, P.BARK), P.LEAF_DARK, P.LEAF_LIGHT),
        "Plant_Desert": _plant(_plume(P.ROSE, P.PINK), P.CACTUS, P.LIME),
        "Plant_Graveyard": _plant(_berry(P.VIOLET, P.GHOST, 0.6), P.MOSS_DARK, P.TEAL),
        "Plant_Snowfield": _plant(_daisy(P.ICE_DEEP, P.WHITE), P.PINE, P.TEAL),
        "Plant_Inferno": _plant(_plume(P.LAVA, P.FLAME_CORE, 0.9), P.CHARCOAL, P.CRIMSON),
    }
