"""What bullets look like: centred, flying along +Z."""
import numpy as np

from kit import Mesh, boulder, cone, lathe, palette as P, polygon, sphere

from .pickups import bone, crystal
from .weapons import arrow, in_hand


def comet(radius, tail, head, length=3.0):
    """A glowing ball with a trailing tail."""
    profile = [(0, -length), (0.55, -length * 0.45), (1, 0), (0.75, 0.7), (0, 1)]
    body = lathe(profile, head, 8, True).tint(tail, lambda x, y, z: (0.8 - y) / 1.4)
    licks = cone(0.38, 1.5, tail, 4).turn(x=165).move(0, -0.1, 0.65).ring(4)
    return Mesh.join(body, licks).scale(radius).turn(x=90).glow(0.9)


def crescent(edge, core):
    """A flat cutting wave."""
    angles = np.linspace(-1.3, 1.3, 9)
    outer = [(0.7 * np.sin(a), 0.7 * np.cos(a) - 0.4) for a in angles]
    inner = [(0.66 * np.sin(a), 0.3 * np.cos(a) - 0.3) for a in angles[-2:0:-1]]
    return polygon(outer + inner, core).gradient(edge, core, axis=2).two_sided().glow()


def projectiles():
    frost_spikes = crystal(0.09, 0.7, P.ICE, 4).turn(x=50).ring(3)
    return {
        "Arrow": in_hand(arrow(length=0.9)),
        "Bolt": in_hand(arrow(P.STEEL, P.WHITE, P.SKY, 0.7)),
        "FireArrow": in_hand(arrow(P.WOOD_DARK, P.FLAME_CORE, P.FLAME, 0.9)) + comet(0.12, P.FLAME, P.FLAME_CORE).move(z=0.36),
        "SpiritArrow": in_hand(arrow(P.GHOST, P.WHITE, P.MAGIC, 1.1)).scale(1.5, 1.5, 1).glow(),
        "Pellet": comet(0.11, P.ORANGE, P.CREAM, 2.5),
        "Tracer": lathe([(0, -0.5), (0.07, 0.15), (0, 0.28)], P.YELLOW, 5).gradient(P.ORANGE, P.CREAM).turn(x=90).glow(),
        "Rock": boulder(0.3, P.STONE_DARK, 2).capped(P.STONE),
        "Bone": bone().scale(1.2),
        "Needle": lathe([(0, -0.25), (0.07, -0.15), (0, 0.35)], P.CREAM, 5).gradient(P.CACTUS, P.CREAM).turn(x=90),
        "Snowball": boulder(0.26, P.SNOW, 1, 0.06, 1, True),
        "Fireball": comet(0.25, P.LAVA, P.FLAME_CORE),
        "IceBall": sphere(0.22, P.SKY, 8, 5, False).glow(0.4) + frost_spikes,
        "IceShard": crystal(0.14, 0.8, P.SKY).turn(x=90),
        "Goo": comet(0.22, P.GREEN, P.LIME, 1.8).glow(0.3),
        "MagicOrb": comet(0.19, P.BLUE, P.MAGIC),
        "DarkOrb": comet(0.25, 0x5A2BB0, 0xE58BFF),
        "Wave": crescent(P.SKY, P.WHITE),
        "FireWave": crescent(P.LAVA, P.FLAME_CORE),
    }
