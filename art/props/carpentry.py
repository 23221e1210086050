"""Made things that buildings, fixtures and scenery have in common. Fronts face -Z, toward the camera."""
import numpy as np

from kit import Mesh, box, cylinder, lathe, palette as P, prism, sphere, tube


def block(size, colour, x=0.0, y=0.0, z=0.0, bevel=None):
    """A box that stands on the point."""
    return box(size, colour, min(min(size) * 0.18, 0.09) if bevel is None else bevel).move(x, y + size[1] / 2, z)


def beam(start, end, radius, colour, sides=4):
    return tube([start, end], radius, colour, sides, smooth=False)


def log(length, radius=0.16, bark=P.mix(P.BARK, P.WOOD)):
    """Lies along X."""
    wood = cylinder(radius, length, bark, sides=7).paint(
        P.WOOD_LIGHT, lambda x, y, z: (y < 0.001) | (y > length - 0.001)
    )
    return wood.move(y=-length / 2).turn(z=90).move(y=radius)


def log_pile():
    return Mesh.join(log(1.1).move(0, 0, -0.17), log(1.0).move(0.05, 0, 0.17), log(1.05).move(0, 0.28)).turn(y=60)


def crate(size=0.7):
    brace = (
        block((size * 1.25, size * 0.16, size * 1.04), P.WOOD_DARK, y=-size * 0.08, bevel=0)
        .turn(z=45)
        .scale(0.9, 0.9, 1)
    )
    rims = (block((size * 1.06, size * 0.14, size * 1.06), P.WOOD, y=y, bevel=0) for y in (0, size * 0.84))
    return Mesh.join(block((size, size, size), P.WOOD_LIGHT, bevel=0), rims, brace.move(y=size / 2))


def barrel():
    staves = lathe(
        [(0.28, 0), (0.35, 0.2), (0.365, 0.28), (0.365, 0.52), (0.35, 0.6), (0.28, 0.8), (0, 0.78)], P.WOOD, 8
    )
    return staves.paint(P.IRON, lambda x, y, z: abs(abs(y - 0.4) - 0.16) < 0.04).capped(P.WOOD_LIGHT, 0.9)


def arch_outline(width, height):
    radius = width / 2
    return [(-radius, 0), (radius, 0)] + [
        (radius * np.cos(a), height - radius + radius * np.sin(a)) for a in np.linspace(0, np.pi, 6)
    ]


def roof(width, depth, rise, colour, rows=3):
    """Overlapping boards on a ridge that runs along Z, with the eaves at y = 0."""
    slope, angle = np.hypot(width / 2, rise), np.degrees(np.arctan2(rise, width / 2))
    boards = (
        box((slope / rows * 1.18, 0.14, depth - 0.06 * i), P.lighter(colour, 0.06 * (rows - 1 - i)), 0.04)
        .turn(z=7)
        .move((i + 0.5) * slope / rows)
        for i in range(rows)
    )
    side = Mesh.join(boards).turn(z=-angle).move(y=rise)
    return side.mirrored() + box((0.24, 0.2, depth + 0.1), P.darker(colour, 0.2), 0.05).move(y=rise + 0.04)


def gabled_walls(width, height, rise, depth, colour):
    return prism(
        [(-width / 2, 0), (width / 2, 0), (width / 2, height), (0, height + rise), (-width / 2, height)],
        depth,
        colour,
        0.04,
    )


def flame(outer=P.FLAME, inner=P.FLAME_CORE, sides=6):
    """One unit tall."""
    tongue = lathe([(0, 0), (0.3, 0.12), (0.34, 0.32), (0.17, 0.66), (0, 1)], outer, sides).gradient(inner, outer)
    tongue = tongue.warp(lambda x, y, z: (x + 0.09 * np.sin(y * 6), y, z))
    licks = tongue.scale(0.55).turn(z=-22).move(0.17, 0.02, -0.05).mirrored()
    return (tongue + licks + tongue.paint(inner).scale(0.5).move(0, 0.04, -0.2)).glow()


def skull():
    eye = sphere((0.065, 0.075, 0.04), P.INK, 5, 2).move(0.095, 0.24, -0.185)
    return (
        sphere((0.23, 0.2, 0.21), P.BONE, 7, 4).move(y=0.25)
        + block((0.24, 0.13, 0.2), P.BONE, z=-0.08, bevel=0)
        + eye.mirrored()
    )


def banner(cloth, height=2.2, pole=P.WOOD_DARK):
    flag = prism([(-0.3, 0), (-0.3, -1), (0, -0.78), (0.3, -1), (0.3, 0)], 0.04, cloth).gradient(
        P.darker(cloth, 0.15), cloth
    )
    badge = box((0.2, 0.2, 0.06), P.GOLD, 0).turn(z=45).move(y=-0.38)
    return Mesh.join(
        beam((0, 0, 0), (0, height, 0), 0.06, pole),
        beam((-0.4, height - 0.15, -0.05), (0.4, height - 0.15, -0.05), 0.05, pole),
        (flag + badge).move(0, height - 0.18, -0.09),
        sphere(0.1, P.GOLD, 5, 3).move(y=height),
    )


def fence(length, colour=P.WOOD_LIGHT, height=0.75):
    """Runs along X."""
    posts = (
        cylinder(0.11, height, P.darker(colour, 0.12), sides=4, bevel=0.03).move(x)
        for x in np.linspace(-length / 2, length / 2, max(round(length / 1.2), 1) + 1)
    )
    return Mesh.join(posts, (block((length, 0.12, 0.07), colour, y=height * y, bevel=0) for y in (0.28, 0.64)))
