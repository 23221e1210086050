"""What characters wear and wield. Held things have their grip at the origin and reach along +Z; hats suit a head of radius 1."""

import numpy as np
from kit import Mesh, box, lathe, prism
from kit.mesh import rotation
from kit.palette import FLAME, FLAME_CORE, GOLD, IRON, LEATHER, RED, STEEL, WOOD, WOOD_DARK, darker

from .motions import ARMED_TURN
from .sculpt import ball, curve, direction, rod, spike


def torso(bottom, top, waist, shoulders, colour, depth=0.85, sides=10):
    height = top - bottom
    profile = [(0, bottom), (waist * 0.85, bottom + height * 0.08), (waist, bottom + height * 0.32), (shoulders, bottom + height * 0.78),
               (shoulders * 0.5, top)]
    return lathe(profile, colour, sides, True).scale(1, 1, depth)


def band(y, radius, height, colour, depth=0.85, sides=10):
    """A belt, collar or hatband."""
    return lathe([(radius * 0.88, y - height / 2), (radius * 1.04, y), (radius * 0.88, y + height / 2)], colour, sides,
                 True).scale(1, 1, depth)


def belt(y, radius, colour=LEATHER, buckle=GOLD):
    return band(y, radius * 1.08, radius * 0.42, colour) + box((radius * 0.45, radius * 0.36, 0.04), buckle, 0).move(0, y, radius * 0.9)


def kilt(top, bottom, radius, colour, sides=10):
    """A skirt with a ragged hem."""
    skirt = lathe([(radius * 1.25, bottom), (radius, top)], colour, sides)
    return skirt.warp(lambda x, y, z: (x, y + (y < top - 0.01) *
                                       (top - bottom) * 0.22 * np.cos(np.arctan2(x, z) * sides / 2 + np.pi / 2), z * 0.87)).smooth()


def cape(width, length, colour):
    """Hangs from the origin."""
    sheet = lathe([(width, -length), (width * 0.85, -length * 0.45), (width * 0.5, 0)], colour, 12, True).keep(lambda x, y, z: z < 0)
    return sheet.gradient(darker(colour), colour).move(z=width * 0.38).two_sided()


def crown(radius, colour=GOLD, jewel=RED, points=5):
    ring = lathe([(0.85, 0), (1.1, 0.7)], colour, points * 2)
    ring = ring.warp(lambda x, y, z: (x, y + (y > 0.1) * 0.3 * np.cos((np.arctan2(x, z) - np.pi / points / 2) * points), z)).turn(y=-90 /
                                                                                                                                  points)
    return Mesh.join(ring.two_sided().glow(0.3),
                     ball((0, 0.3, 0.95), (0.22, 0.26, 0.14), jewel, 0).glow(0.5),
                     ball((0, 0.15, 0), (0.85, 0.5, 0.85), darker(jewel, 0.15), 1)).scale(radius)


def flame(at, height, lean=(0, 0), colour=FLAME, core=FLAME_CORE):
    tongue = curve((0, 0, 0), (0, height * 0.55, 0), (lean[0], height, lean[1]), np.array((0.2, 0.33, 0.17, 0)) * height, colour)
    return tongue.gradient(core, colour).glow().move(*at)


def horns(colour, tip, reach=0.7, rise=0.9, girth=0.22, at=(0.68, 0.55, 0.1)):
    horn = curve((0, 0, 0), (reach, rise * 0.15, 0), (reach * 0.75, rise, 0.12), np.array((1, 0.9, 0.6, 0)) * girth, colour)
    return horn.gradient(colour, tip).move(*at).mirrored()


def bat_wing(span, colour, bone):
    """The right one, from its root."""
    web = prism([(0, 0), (0.45, 0.55), (1, 0.35), (0.82, -0.12), (0.64, 0.04), (0.5, -0.3), (0.33, -0.12), (0.1, -0.32)], 0.02, colour)
    ribs = [
        rod((0, 0, 0), (0.45, 0.55, 0), 0.05, bone, sides=4),
        spike((0.42, 0.5, 0), (0.5, 0.74, 0), 0.06, bone, 4),
        [spike((0.45, 0.55, 0), tip, 0.045, bone, 4) for tip in ((1.06, 0.33, 0), (0.84, -0.16, 0), (0.5, -0.34, 0))]
    ]
    return Mesh.join(web, ribs).scale(span).turn(-25, 22)


def _forward(*parts):
    """From a thing modelled upright and flat in XY, to one that points ahead with its edge down."""
    return Mesh.join(*parts).scale(1.15).turn(y=90).turn(x=90)


def _haft(length, colour=WOOD_DARK, radius=0.026):
    return rod((0, -0.14, 0), (0, length, 0), radius, colour, sides=5)


def club(length=0.55, colour=WOOD, studs=None):
    body = lathe([(0, -0.1), (0.035, -0.08), (0.045, length * 0.3), (0.115, length * 0.85), (0, length)], colour, 6, True)
    return _forward(body, spike((0, length * 0.78, 0.08), (0, length * 0.82, 0.19), 0.04, studs, 4).ring(5) if studs else None)


def sword(length=0.6, blade=STEEL, hilt=GOLD, glow=0.0):
    edge = lathe([(0.06, 0.1), (0.095, length * 0.78), (0, length)], blade, 4).turn(y=45).scale(1, 1, 0.35).glow(glow)
    return _forward(edge, box((0.25, 0.055, 0.07), hilt, 0).move(y=0.1), _haft(0.1)).turn(z=-25)


def axe(length=0.6, blade=STEEL, double=False):
    bit = prism([(0, -0.05), (0.2, -0.16), (0.26, 0), (0.2, 0.16), (0, 0.05)], 0.05, blade).gradient(darker(blade, 0.45), blade,
                                                                                                     0).move(y=length - 0.12)
    return _forward(_haft(length), bit.mirrored() if double else bit).turn(z=-25)


def spear(length, head, haft=WOOD_DARK):
    return _forward(_haft(length, haft), head.move(y=length))


def trident(length, colour):
    prongs = spike((0, 0, 0), (0, 0.36, 0), 0.05, colour) + curve((0, 0, 0), (0.2, -0.02, 0), (0.15, 0.28, 0),
                                                                  (0.04, 0.045, 0.035, 0), colour, 4).mirrored()
    return spear(length, prongs.glow(0.6).turn(y=90), IRON)


def mace(length, colour, spikes):
    thorns = [
        spike(direction(yaw, pitch) * 0.11,
              direction(yaw, pitch) * 0.23, 0.05, spikes, 4) for yaw, pitch in ((0, 90), (0, 10), (72, 10), (144, 10), (216, 10), (288, 10))
    ]
    return spear(length, Mesh.join(ball((0, 0, 0), 0.14, colour), thorns))


def shield(radius, colour, rim):
    """For the left hand."""
    face = lathe([(0, -0.02), (radius, 0), (radius * 0.8, 0.04), (0, 0.06)], colour, 8).paint(rim,
                                                                                              lambda x, y, z: np.hypot(x, z) > radius * 0.7)
    return (face + spike((0, 0.04, 0), (0, 0.12, 0), radius * 0.3, rim, 6)).aim((-0.55, 0.35, 0.8)).move(-0.05, 0.04, 0.07)


def upright(thing):
    """Keeps a staff or a lamp, modelled standing, upright in a hand that is turned to carry a weapon."""
    return thing.transform(rotation(*ARMED_TURN).T)


def lantern(colour):
    """Hangs from the origin."""
    return Mesh.join(
        lathe([(0, -0.22), (0.06, -0.22), (0.08, -0.08)], colour, 6).glow(), lathe([(0, -0.08), (0.105, -0.08), (0, 0)], IRON, 6))


def pauldrons(at, radius, colour, spikes=None):
    thorn = spike((radius * 0.3, radius * 0.4, 0), (radius * 1.3, radius * 1.6, 0), radius * 0.36, spikes) if spikes else None
    return Mesh.join(ball((0, 0, 0), (radius, radius * 0.75, radius), colour, 1), thorn).move(*at).mirrored()
