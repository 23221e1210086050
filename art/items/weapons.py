"""Weapons and tools. They are drawn from the side, pointing along +X with the grip at the origin; in_hand turns them for the game."""
from dataclasses import dataclass

import numpy as np

from kit import Mesh, box, capsule, cone, cylinder, lathe, palette as P, prism, sphere, torus, tube

from .pickups import crystal, puffy_star


@dataclass(frozen=True)
class Finish:
    """Materials, and how ornate a weapon is: 0 plain, 1 jewelled, 2 winged."""
    metal: int
    trim: int
    grip: int
    jewel: int
    rank: int


WOODEN = Finish(P.WOOD_LIGHT, P.WOOD, P.WOOD_DARK, P.LEAF_LIGHT, 0)
IRON = Finish(P.STEEL, 0x8792AD, P.BARK, P.SKY, 0)
BRASS = Finish(P.STEEL, P.GOLD, 0xB5612F, P.RED, 1)
LEAFY = Finish(0xDCE8EE, P.GREEN, P.BARK, P.YELLOW, 1)
FROST = Finish(P.ICE, P.BLUE, P.NAVY, 0x8FF0FF, 1)
THORN = Finish(0xFFC4E6, 0xC23FA8, 0x5B2E73, 0xFF5CC8, 1)
SUN = Finish(0xFFE27A, 0xF59A1F, 0x9E3B26, 0x2FE0D0, 2)
SPIRIT = Finish(0x8CFFD9, 0xF2E9D0, 0x2A6670, 0x35FFB0, 2)
NIGHT = Finish(0x7C5CD6, 0xFF7DB5, 0x35285E, 0xFFD1F0, 2)
INFERNO = Finish(0xFF6A26, 0x57395A, P.CRIMSON, P.LAVA_HOT, 2)
ROYAL = Finish(0xEAF2FF, P.GOLD, 0x3563D9, P.MAGIC, 2)


def in_hand(mesh):
    return mesh.turn(y=-90)


def _forward(*upright):
    return Mesh.join(upright).turn(z=-90)


def _jewel(finish, radius, x=0, y=0, depth=0.09):
    return sphere((radius, radius, depth), finish.jewel, 6, 4, False).glow(0.5).move(x, y) if finish.rank else None


def _wing(finish, size=1.0):
    outline = [(0, 0), (0.17, -0.02), (0.27, 0.07), (0.2, 0.08), (0.33, 0.24), (0.14, 0.17), (0, 0.12)]
    return prism(np.multiply(outline, size), 0.06, finish.trim) if finish.rank > 1 else Mesh()


def _haft(finish, length, radius=0.045):
    return cylinder(radius, length + 0.16, finish.grip, sides=6).move(y=-0.16) + sphere(radius * 1.65, finish.trim, 6, 4).move(y=-0.18)


# Half widths along a blade, as (fraction of the length, fraction of the width).
STRAIGHT = ((0, 0.85), (0.8, 1), (1, 0))
LEAF = ((0, 0.55), (0.3, 0.8), (0.6, 1.2), (0.82, 0.85), (1, 0))
WAVY = ((0, 0.8), (0.16, 1.25), (0.3, 0.7), (0.46, 1.2), (0.6, 0.65), (0.76, 1.05), (1, 0))
BARBED = ((0, 0.8), (0.2, 1.0), (0.21, 1.65), (0.45, 0.85), (0.46, 1.3), (0.75, 0.8), (1, 0))


def _blade(finish, shape, length, width, curve):
    blade = lathe([(half * width * 2 ** 0.5, along * length) for along, half in shape], finish.metal, 4).turn(y=45)
    blade = blade.warp(lambda x, y, z: (x * 0.72 - curve * (y / length) ** 2, y, z * 0.04 / width))
    return blade.gradient(P.darker(finish.metal, 0.12), P.lighter(finish.metal, 0.4)).glow(0.12 * finish.rank)


def sword(finish, shape=STRAIGHT, length=0.85, width=0.115, curve=0.0):
    guard = box((width * 3.5, 0.09, 0.13), finish.trim).move(y=0.15)
    return _forward(_haft(finish, 0.12), guard, _blade(finish, shape, length, width, curve).move(y=0.18), _jewel(finish, 0.07, y=0.17, depth=0.11),
                    _wing(finish, width * 8).move(0.04, 0.13).mirrored())


def dagger(finish, shape=LEAF, curve=0.0):
    return sword(finish, shape, 0.5, 0.095, curve)


def morning_star(finish):
    spike = cone(0.075, 0.17 + 0.03 * finish.rank, finish.jewel if finish.rank > 1 else finish.trim, 5).move(y=0.17).glow(0.2 * finish.rank)
    head = Mesh.join(sphere(0.21, finish.metal, 8, 6), spike, spike.turn(z=58).ring(5), spike.turn(z=112).ring(5, 36))
    return _forward(_haft(finish, 0.6), cylinder(0.075, 0.09, finish.trim, sides=6).move(y=0.42), head.move(y=0.72), _wing(finish, 0.7).move(y=0.27).mirrored())


def club(finish, girth=0.17):
    body = lathe([(0, 0.1), (0.055, 0.1), (girth * 0.6, 0.42), (girth, 0.74), (girth * 0.85, 0.88), (0, 0.93)], finish.trim, 7).gradient(finish.trim, finish.metal)
    knots = [cone(0.055, 0.1, finish.grip, 5).turn(z=-80).move(girth * reach, y).turn(y=turn) for reach, y, turn in ((0.8, 0.72, 0), (0.65, 0.55, 170), (0.8, 0.76, 100), (0.7, 0.66, 270))]
    return _forward(_haft(finish, 0.15, 0.055), body, knots, cylinder(0.085, 0.08, P.ROPE, sides=7).move(y=0.15))


def stick(finish):
    branch = tube([(0, -0.15, 0), (0.02, 0.25, 0), (-0.03, 0.55, 0), (0.02, 0.85, 0)], (0.05, 0.06, 0.075, 0.095), finish.trim, 6, False)
    return _forward(branch, capsule((0, 0.48, 0), (-0.17, 0.66, 0), 0.035, finish.trim, sides=5),
                    sphere((0.07, 0.13, 0.03), finish.jewel, 6, 4).turn(z=30).move(-0.24, 0.77))


def hammer(finish):
    cheek = box((0.12, 0.4, 0.36), finish.trim).move(0.27) + (cone(0.11, 0.17, finish.jewel, 4).turn(z=-90).move(0.32) if finish.rank > 1 else None)
    head = Mesh.join(box((0.5, 0.32, 0.28), finish.metal), cheek.mirrored(), _jewel(finish, 0.1, depth=0.2), cone(0.08, 0.15, finish.trim, 4).move(y=0.15))
    return _forward(_haft(finish, 0.62, 0.05), head.move(y=0.72))


def wand(finish, head):
    crest = {"crystal": crystal(0.16, 0.52, finish.jewel) + crystal(0.07, 0.3, finish.metal, 4).turn(z=-45).move(0.17, -0.1).mirrored(), "star": puffy_star(0.25, 0.1, finish.jewel).glow(0.4),
             "orb": sphere(0.13, finish.jewel, 8, 6).glow(0.6) + torus(0.2, 0.035, finish.trim, 10, 4).turn(x=90)}[head]
    return _forward(_haft(finish, 0.6, 0.04), cylinder(0.045, 0.14, finish.trim, top=0.11, sides=6).move(y=0.5), crest.move(y=0.8),
                    _wing(finish, 0.85).move(0.03, 0.5).mirrored())


def arrow(shaft=P.WOOD_LIGHT, head=P.STEEL, feather=P.RED, length=0.8):
    """Centred."""
    vane = prism([(0, 0), (0.1, -0.05), (0.1, 0.1), (0, 0.2)], 0.015, feather)
    return _forward(Mesh.join(cylinder(0.025, length - 0.15, shaft, sides=4), cone(0.085, 0.2, head, 4).move(y=length - 0.2), vane.ring(4)).move(y=-length / 2))


def _limbs(finish, reach):
    """A strung bow that shoots along +X."""
    curve = np.array([(-0.34, -1), (-0.4, -0.86), (-0.14, -0.55), (0, -0.18), (0, 0.18), (-0.14, 0.55), (-0.4, 0.86), (-0.34, 1)]) * reach
    limbs = tube(np.column_stack([curve, np.zeros(8)]), (0.035, 0.04, 0.055, 0.06, 0.06, 0.055, 0.04, 0.035), finish.trim, 5)
    tip = sphere(0.06, finish.metal, 6, 4).move(-0.33 * reach, reach) + _wing(finish, 0.9 * reach / 0.55).paint(finish.metal).turn(z=10).move(-0.1 * reach, 0.4 * reach)
    return Mesh.join(limbs, tip, tip.scale(1, -1, 1), box((0.022, 1.72 * reach, 0.022), P.CREAM, 0).move(-0.45 * reach))


def bow(finish):
    return Mesh.join(_limbs(finish, 0.56), cylinder(0.075, 0.24, finish.grip, sides=6).move(y=-0.12), _jewel(finish, 0.07, 0.03, depth=0.11),
                     arrow(feather=finish.jewel if finish.rank else P.RED, length=0.75).move(0.03, 0, -0.07))


def _pistol_grip(finish):
    return prism([(-0.04, 0.14), (0.11, 0.14), (0.04, -0.14), (-0.13, -0.13)], 0.11, finish.grip, 0.02)


def crossbow(finish):
    return Mesh.join(_pistol_grip(finish), box((0.9, 0.13, 0.14), finish.grip).move(0.22, 0.14), box((0.12, 0.18, 0.19), finish.metal).move(0.62, 0.14),
                     box((0.1, 0.2, 0.18), finish.metal).move(-0.22, 0.13), _limbs(finish, 0.52).turn(x=90).move(0.58, 0.17),
                     arrow(feather=finish.jewel, length=0.7).move(0.52, 0.25))


def _barrel(profile, colour, height):
    bore = profile[-1][0] * 0.7
    pipe = lathe([(0, profile[0][1]), *profile, (bore, profile[-1][1]), (0, profile[-1][1] - 0.05)], colour, 8)
    return _forward(pipe.paint(P.INK, lambda x, y, z: np.hypot(x, z) < bore * 0.7)).move(y=height)


def _hoop(radius, x, height, colour):
    return _forward(cylinder(radius, 0.06, colour, sides=8)).move(x, height)


def gun(finish, muzzle=0.1):
    return Mesh.join(_pistol_grip(finish), box((0.3, 0.2, 0.17), finish.trim).move(0.07, 0.19), box((0.32, 0.08, 0.11), finish.grip).move(0.3, 0.11),
                     _barrel([(0.075, 0.1), (0.075, 0.48), (muzzle, 0.62), (muzzle, 0.68)], finish.metal, 0.2), _hoop(0.095, 0.38, 0.2, finish.trim),
                     cone(0.05, 0.15, finish.metal, 4).turn(z=40).move(-0.04, 0.26), torus(0.07, 0.02, finish.trim, 8, 3).turn(x=90).move(0.13, 0.05),
                     _jewel(finish, 0.06, 0.07, 0.19, 0.12), _wing(finish, 0.8).flipped().move(0.3, 0.25))


def rifle(finish):
    stock = prism([(-0.05, 0.25), (-0.05, 0.1), (-0.38, -0.04), (-0.4, 0.24)], 0.13, finish.grip, 0.025)
    drum = cylinder(0.13, 0.18, finish.metal, sides=8, bevel=0.025).move(y=-0.09).turn(x=90).move(0.27, 0.02)
    return Mesh.join(_pistol_grip(finish), stock, drum, box((0.48, 0.21, 0.17), finish.trim).move(0.16, 0.19), box((0.3, 0.12, 0.14), finish.grip).move(0.54, 0.13),
                     _barrel([(0.06, 0.35), (0.06, 0.82), (0.095, 0.84), (0.095, 0.96)], finish.metal, 0.22), _hoop(0.085, 0.64, 0.22, finish.trim),
                     _barrel([(0.045, 0.02), (0.045, 0.2), (0.07, 0.3)], finish.metal, 0.35), _jewel(finish, 0.06, 0.27, 0.02, 0.13),
                     _jewel(finish, 0.05, 0.04, 0.19, 0.11), _wing(finish, 0.65).flipped().move(0.66, 0.26))


def tools():
    """The working edge is on the underside, so a downward swing leads with it."""
    bit = prism([(-0.1, 0.07), (0.1, 0.08), (0.3, 0.2), (0.37, 0), (0.3, -0.2), (0.1, -0.08), (-0.1, -0.07)], 0.11, P.STEEL, 0.03)
    pick = tube([(x, -0.9 * x * x, 0) for x in (-0.42, -0.22, 0, 0.22, 0.42)], (0, 0.075, 0.095, 0.075, 0), P.STEEL, 4, False)
    handle = _haft(Finish(P.STEEL, P.WOOD_DARK, P.WOOD, P.RED, 0), 0.82, 0.05)
    return {"Axe": _forward(handle, (bit + box((0.2, 0.21, 0.15), P.RED)).move(y=0.66)),
            "Pickaxe": _forward(handle, (pick + box(0.17, P.SLATE)).move(y=0.72))}


def arsenal():
    """{id: (category, mesh)}"""
    makers = {dagger: "Dagger", sword: "Sword", morning_star: "MorningStar", crossbow: "CrossBow", gun: "Gun", wand: "Wand",
              club: "Blunt", stick: "Blunt", hammer: "Blunt", bow: "Bow", rifle: "AssultRifle"}
    designs = {
        102: (club, WOODEN), 103: (bow, WOODEN), 104: (crossbow, IRON), 105: (gun, BRASS, 0.16), 106: (rifle, ROYAL),
        1001: (stick, WOODEN), 1002: (sword, IRON), 1003: (dagger, IRON), 1004: (sword, WOODEN),
        2001: (morning_star, IRON), 2002: (crossbow, LEAFY), 2003: (dagger, LEAFY),
        3001: (wand, FROST, "crystal"), 3002: (sword, FROST, BARBED), 3003: (gun, FROST),
        4001: (dagger, THORN, WAVY), 4002: (bow, THORN), 4003: (hammer, THORN),
        5001: (sword, SUN, LEAF, 0.9, 0.125, 0.16), 5002: (morning_star, SUN), 5003: (gun, SUN, 0.14),
        6001: (bow, SPIRIT), 6002: (wand, SPIRIT, "orb"), 6003: (dagger, SPIRIT, BARBED, 0.1),
        7001: (crossbow, NIGHT), 7002: (hammer, NIGHT), 7003: (sword, NIGHT, BARBED, 1.0, 0.13),
        8001: (sword, INFERNO, WAVY, 1.1, 0.145), 8002: (rifle, INFERNO), 8003: (morning_star, INFERNO),
        10001: (wand, ROYAL, "star"),
    }
    return {number: (makers[make], make(*options)) for number, (make, *options) in designs.items()}
