"""The jetty at the start, and the boat that is moored to it."""
import numpy as np

from kit import Mesh, cylinder, lathe, palette as P, prism, sphere, torus

from .carpentry import barrel, beam, block, crate

JETTY_LENGTH = 3.0


def jetty():
    planks = (
        block((1.4, 0.1, 0.34), P.mix(P.WOOD_LIGHT, P.WOOD, 0.45 * (i % 2)), 0.04 * np.sin(i * 2.3), 0, -z)
        for i, z in enumerate(np.linspace(0, JETTY_LENGTH, 9))
    )
    pile = Mesh.join(
        cylinder(0.13, 1.15, P.WOOD_DARK, sides=6, bevel=0.04).move(y=-0.7),
        torus(0.14, 0.04, P.ROPE, 6, 4).move(y=0.25),
        torus(0.22, 0.05, P.FOAM, 8, 3).glow(0.5).move(y=-0.6),
    )
    return Mesh.join(
        planks,
        (pile.move(0.72, 0, -z).mirrored() for z in (1.5, JETTY_LENGTH)),
        crate(0.5).turn(y=15).move(0.3, 0.1, -0.5),
        barrel().scale(0.6).move(-0.3, 0.1, -0.25),
    )


def boat():
    """Afloat at y = 0, its bow to the east."""
    hull = Mesh.join(
        lathe([(0.45, -0.1), (0.62, 0.25)], P.CREAM, 10),
        lathe([(0.66, 0.25), (0.68, 0.38), (0.56, 0.38)], P.RED, 10),
        lathe([(0.56, 0.38), (0.5, 0.2), (0, 0.2)], P.WOOD, 10),
        torus(0.6, 0.07, P.FOAM, 10, 3).glow(0.5),
    ).turn(y=90).scale(2.0, 1, 1)
    sail = prism([(0, 0), (-1.25, 0), (-0.75, 1.0), (0, 1.75)], 0.05, P.WHITE) + sphere((0.22, 0.22, 0.05), P.ORANGE, 8, 4).move(-0.45, 0.6)
    rig = Mesh.join(
        beam((0, -0.5, 0), (0, 2.05, 0), 0.05, P.WOOD_DARK),
        beam((0, 0, 0), (-1.35, 0, 0), 0.04, P.WOOD_DARK),
        sail.move(-0.05, 0.05),
        prism([(0, 1.8), (0.5, 1.93), (0, 2.05)], 0.04, P.RED),
    )
    return Mesh.join(hull, (block((0.24, 0.06, 0.85), P.WOOD_LIGHT, x, 0.3) for x in (-0.55, 0.55)), rig.turn(x=12).move(0.3, 0.7))


def harbour():
    """{model name: mesh}"""
    return {"Jetty": jetty(), "Boat": boat()}
