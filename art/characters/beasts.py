"""Animals with fur and feathers."""

import numpy as np
from kit import Mesh, lathe, torus
from kit import palette as P
from kit.palette import darker, lighter

from . import faces, gear
from .figure import biped, hopper, paw, quadruped
from .sculpt import Canvas, ball, crystal, curve, direction, dye, leaf, oval, rod, skull, spike, within


def _barrel(colour, radii=(0.24, 0.21, 0.34), y=0.37):
    return ball((0, y, -0.02), radii, colour, 3)


def _brush(colour, tip, girth=0.16):
    """A bushy tail."""
    tail = curve((0, 0, 0), (0, 0.02, -0.38), (0, 0.46, -0.42), np.array((0.35, 0.85, 1, 0.7, 0)) * girth, colour, 7)
    return dye(tail, tip, lambda x, y, z: y - 0.26)


def _cheek_tufts(colour):
    return (spike((0.85, -0.25, 0.15), (1.45, -0.32, 0.05), 0.3, colour, 4) + spike((0.8, -0.5, 0.15),
                                                                                    (1.25, -0.72, 0.1), 0.24, colour, 4)).mirrored()


def _pale_jaw(head, colour):
    return dye(head, colour, lambda x, y, z: np.minimum(-0.14 - y, z + 0.2))


def lamb():
    skin = 0xFFDDBF
    f = quadruped(0x8A6A66, P.FUR_DARK, girth=0.06, stance=(0.14, 0.17))
    puffs = [(0, 0.6, -0.08), (0.17, 0.52, 0.08), (-0.17, 0.52, 0.08), (0.18, 0.5, -0.18), (-0.18, 0.5, -0.18), (0, 0.46, -0.28),
             (0.2, 0.35, -0.04), (-0.2, 0.35, -0.04)]
    f.add("Chest", ball((0, 0.4, 0), (0.28, 0.22, 0.34), P.WOOL, 2), [ball(at, 0.175, P.WOOL).glow(0.15) for at in puffs],
          ball((0, 0.34, 0.37), 0.06, P.GOLD, 0))
    head = skull(skin, detail=4)
    fleece = [
        ball(at, radius, P.WOOL).glow(0.15)
        for at, radius in (((0, 0.85, 0.25), 0.48), ((0.52, 0.68, 0.05), 0.44), ((-0.52, 0.68, 0.05), 0.44), ((0, 0.45, -0.45), 0.72))
    ]
    f.head((0, 0.66, 0.33), 0.28, head, faces.bright_eyes(head, P.HAIR), faces.cheeks(head), faces.smile(head, -20), fleece,
           Canvas(head, 0, -9).patch([(-0.11, 0.05), (0.11, 0.05), (0, -0.08)], P.ROSE, layer=2),
           ear=leaf(0.8, 0.27, skin, P.PINK, False).turn(-15, 0, -108), ear_at=(0.92, 0.3, 0))
    f.tail((0, 0.5, -0.42), ball((0, 0, -0.04), 0.09, P.WOOL, 0))
    return f


def _bird(colour, feet, attack):
    f = biped(0.2, attack, 0.3)
    f.legs((0.12, 0.22, 0), 0.032, feet, paw(0.095, feet, 1.45).scale(1, 0.55, 1))
    f.arms((0.27, 0.5, 0), 0.3, leaf(0.36, 0.13, colour, pointed=False).turn(0, 90, 180))
    return f


def _beak(colour, length=0.5):
    return lathe([(0.27, 0), (0.2, length * 0.5), (0, length)], colour, 6, True).scale(1, 1, 0.65).turn(92).move(0, -0.14, 0.88)


def chicken():
    f = _bird(P.CREAM, P.ORANGE, "lunge")
    f.add("Chest", ball((0, 0.39, -0.03), (0.31, 0.26, 0.34), P.WHITE, 4).gradient(0xFFE3B0, P.WHITE))
    head = skull(P.WHITE, (1, 0.98, 0.96), detail=4)
    comb = [ball((0, y, z), (0.17, height, 0.26), P.RED) for y, z, height in ((0.95, 0.42, 0.32), (1.15, 0.04, 0.42), (1.0, -0.36, 0.34))]
    f.head((0, 0.74, 0.1), 0.27, head, faces.bright_eyes(head, P.HAIR, 31, 8), faces.cheeks(head, yaw=52, pitch=-10), _beak(P.GOLD), comb,
           ball((0.08, -0.5, 0.9), (0.11, 0.2, 0.1), P.RED, 0).mirrored())
    f.tail((0, 0.45, -0.27),
           [leaf(0.38, 0.1, colour, pointed=False).turn(-35, 0, roll) for roll, colour in ((-30, P.ORANGE), (0, P.COPPER), (30, P.ORANGE))])
    return f


def penguin():
    coat = 0x3A56A8
    f = _bird(coat, P.ORANGE, "spit")
    f.add("Chest", dye(ball((0, 0.38, 0), (0.32, 0.32, 0.29), coat, 4), P.WHITE, within((0, 0.36, 0.25), (0.27, 0.32, 0.25))),
          torus(0.23, 0.06, P.RED, 10, 4).move(0, 0.58, 0.02),
          leaf(0.26, 0.07, P.RED, pointed=False).turn(160, 20).move(0.12, 0.58, 0.24))
    head = skull(coat)
    f.head((0, 0.82, 0.03), 0.3, dye(head, P.WHITE, within((0.36, -0.1, 0.85), (0.62, 0.72, 0.7))), faces.bright_eyes(head, P.BLUE, 25),
           faces.cheeks(head, yaw=42), _beak(P.ORANGE, 0.42),
           [leaf(0.55, 0.13, P.YELLOW).turn(0, 0, roll).move(0.72, 0.5, 0.35).mirrored() for roll in (-45, -80)])
    f.tail((0, 0.2, -0.22), leaf(0.2, 0.1, coat).turn(-95))
    return f


def rabbit():
    fur = 0xFBDDE0
    f = hopper()
    f.add("Chest", dye(ball((0, 0.25, -0.04), (0.25, 0.25, 0.27), fur, 3), P.WHITE, within((0, 0.24, 0.2), (0.19, 0.24, 0.18))), (ball(
        (0.2, 0.15, -0.08), (0.11, 0.14, 0.16), fur) + paw(0.085, P.WHITE, 1.8).move(0.19, 0, 0)).mirrored())
    f.plain_arms((0.17, 0.38, 0.1), 0.15, 0.045, fur, P.WHITE, 1.3)
    head = skull(fur, jowl=0.16)
    teeth = Canvas(head, 0, -24).patch([(-0.09, 0.07), (0.09, 0.07), (0.08, -0.12), (-0.08, -0.12)], P.WHITE, layer=4).glow(0.6)
    f.head((0, 0.66, 0.05), 0.29, head, faces.bright_eyes(head, P.CRIMSON, 29, 6), faces.cheeks(head), teeth,
           ball((0.14, -0.25, 0.92), (0.19, 0.14, 0.13), P.WHITE, 0).mirrored(), ball((0, -0.1, 1), (0.1, 0.07, 0.07), P.ROSE, 0),
           ear=leaf(1.75, 0.34, fur, P.PINK, False).turn(-12, 0, -13), ear_at=(0.4, 0.7, -0.05))
    f.tail((0, 0.18, -0.3), ball((0, 0, -0.04), 0.11, P.WHITE))
    return f


def cat():
    fur, stripe = 0x9AA5C4, 0x59608A
    f = quadruped(fur, P.WHITE, 0.3, 0.065, (0.13, 0.17))
    body = _barrel(fur, (0.21, 0.19, 0.32), 0.33)
    f.add("Chest", body,
          [Canvas(body, 0, 90).stroke([(u, v) for u in (-0.15, -0.08, 0, 0.08, 0.15)], 0.05, stripe, 2.5) for v in (0.03, 0.14)],
          ball((0, 0.33, 0.33), 0.055, P.GOLD, 0))
    head = skull(fur, (1.14, 0.9, 0.95))
    stripes = [Canvas(head, 0, 50).patch([(-0.08, 0.25), (0.08, 0.25), (0, -0.25)], stripe, (u, 0), 2) for u in (-0.26, 0, 0.26)]
    whiskers = [spike((0.8, -0.22, 0.66), (1.5, y, 0.7), 0.035, P.WHITE, 3).mirrored() for y in (-0.05, -0.38)]
    f.head((0, 0.64, 0.26), 0.31, dye(head, P.WHITE, within((0, -0.5, 0.85), (0.75, 0.52, 0.7))),
           faces.bright_eyes(head, P.LIME, 29, 6, 0.2), stripes, whiskers, faces.open_mouth(head, -17, 0.13, 0.14),
           ball((0, -0.12, 0.98), (0.1, 0.07, 0.07), P.ROSE, 0), ear=leaf(0.8, 0.38, fur, P.PINK).turn(0, 0,
                                                                                                       -22), ear_at=(0.58, 0.58, 0.05))
    f.tail((0, 0.38, -0.3),
           dye(curve((0, 0, 0), (0, 0.02, -0.34), (0.06, 0.48, -0.2), (0.045, 0.05, 0.06, 0.065, 0.035), fur, 6), stripe,
               lambda x, y, z: y - 0.3))
    return f


def yellow_panda():
    fur, dark = 0xFFD24D, 0x5A3D33
    f = biped(0.22, stride=0.32)
    f.add("Chest", dye(ball((0, 0.4, 0), (0.3, 0.28, 0.27), fur, 3), P.CREAM, within((0, 0.36, 0.25), (0.22, 0.22, 0.2))))
    f.legs((0.14, 0.26, 0), 0.09, dark, paw(0.11, dark))
    f.plain_arms((0.26, 0.54, 0), 0.24, 0.075, dark, fist=1.2)
    head = skull(fur, jowl=0.14)
    patch = Canvas(head, 30, 5).patch(oval(0.29, 0.35) @ [[0.9, 0.42], [-0.42, 0.9]], dark, layer=2.8) + Canvas(head, 28, 6).patch(
        oval(0.18, 0.21), P.WHITE, layer=4.2)
    f.head((0, 0.88, 0.03), 0.33, head, patch.mirrored(), faces.bright_eyes(head.scale(1.075), P.HAIR, 27, 6, 0.135),
           faces.muzzle(P.CREAM, 0.24, 0.32), ear=ball((0.08, 0.15, 0), (0.34, 0.34, 0.2), dark, 2), ear_at=(0.68, 0.65, 0))
    bamboo = Mesh.join(lathe([(0.035, -0.12), (0.035, 0.55), (0, 0.55)], P.GREEN, 6, True),
                       [gear.band(y, 0.046, 0.035, P.LIME, 1, 5) for y in (0.18, 0.38)],
                       leaf(0.22, 0.05, P.LEAF_LIGHT).turn(0, 0, -50).move(y=0.4))
    f.hold(bamboo.scale(1.2).turn(90))
    f.tail((0, 0.27, -0.25), ball((0, 0, 0), 0.08, dark, 0))
    return f


def fox():
    fur = 0xFF8433
    f = quadruped(P.FUR_DARK, P.FUR_DARK, 0.32, 0.058, (0.12, 0.18), "spit")
    f.add("Chest", dye(_barrel(fur, (0.2, 0.19, 0.33), 0.36), P.CREAM, lambda x, y, z: z - 0.19))
    head = skull(fur, (1.1, 0.86, 0.92), detail=4)
    f.head((0, 0.67, 0.27), 0.3, _pale_jaw(head, P.CREAM), faces.bright_eyes(head, P.COPPER, 29, 9), faces.muzzle(P.CREAM, 0.42, 0.28),
           _cheek_tufts(P.CREAM), ear=dye(leaf(1.1, 0.42, fur, P.CREAM), P.FUR_DARK, lambda x, y, z: y - 0.8).turn(0, 0, -18),
           ear_at=(0.55, 0.55, 0))
    f.tail((0, 0.38, -0.28), _brush(fur, P.CREAM, 0.19))
    return f


def _antler(colour):
    return Mesh.join(curve((0, 0, 0), (0.55, 0.4, -0.1), (0.5, 1.35, -0.15), (0.12, 0.11, 0.09, 0.03), colour),
                     rod((0.32, 0.38, -0.06), (0.98, 0.8, 0), 0.1, colour, 0.02, 5),
                     rod((0.46, 0.68, -0.1), (0.1, 1.08, 0.1), 0.09, colour, 0.02, 5))


def deer():
    fur = 0xC98245
    f = quadruped(fur, P.FUR_DARK, 0.46, 0.052, (0.12, 0.2), "spit", stride=0.46)
    body = _barrel(fur, (0.2, 0.19, 0.34), 0.5)
    spots = [
        Canvas(body, yaw, pitch).patch(oval(0.035, 0.035, 6), P.CREAM, layer=2).mirrored()
        for yaw, pitch in ((90, 55), (140, 42), (160, 58), (115, 28))
    ]
    f.add("Chest", body, spots, rod((0, 0.52, 0.18), (0, 0.8, 0.28), 0.13, P.CREAM, 0.1))
    head = skull(fur, (1, 0.92, 0.96), detail=4)
    f.head((0, 0.92, 0.3), 0.28, _pale_jaw(head, P.FUR_LIGHT), faces.bright_eyes(head, P.TEAL, 30, 9,
                                                                                 0.2), faces.muzzle(P.CREAM, 0.34, 0.3),
           _antler(P.MAGIC).gradient(P.CREAM, P.MAGIC).glow(0.55).move(0.35, 0.75, 0).mirrored(),
           ear=leaf(0.85, 0.28, fur, P.PINK).turn(0, 0, -68), ear_at=(0.82, 0.35, -0.05))
    f.tail((0, 0.58, -0.31), leaf(0.2, 0.08, P.CREAM).turn(-40))
    return f


def _wolf_head(fur, pale, eyes=P.YELLOW):
    head = skull(fur, (1.08, 0.88, 0.95), detail=4)
    return Mesh.join(_pale_jaw(head, pale), faces.fierce_eyes(head, eyes, darker(fur, 0.7), 29, 13, 0.23),
                     faces.muzzle(pale, 0.55, 0.36, fangs=True), _cheek_tufts(pale))


def _ruff(at, radius, colour, count=9):
    return spike((0, 0, radius * 0.4), (0, -radius * 0.45, radius * 1.35), radius * 0.5, colour, 4).ring(count).move(*at)


def wolf():
    fur = 0x6C7FAE
    f = quadruped(fur, P.WHITE, 0.38, 0.07, (0.14, 0.22), size=1.22, stride=0.44)
    f.add("Chest", _barrel(fur, (0.22, 0.21, 0.38), 0.43),
          _ruff((0, 0, 0), 0.25, P.WHITE).turn(45).move(0, 0.54, 0.24),
          [spike((0, 0.58, z), (0, 0.74, z - 0.14), 0.08, darker(fur), 4) for z in (0.02, -0.12)])
    f.head((0, 0.74, 0.33), 0.3, _wolf_head(fur, P.WHITE, P.SKY), ear=leaf(0.9, 0.36, darker(fur, 0.15), P.SNOW_SHADE).turn(-5, 0, -14),
           ear_at=(0.55, 0.58, -0.05))
    f.tail((0, 0.46, -0.34), _brush(fur, P.WHITE, 0.13))
    return f


def wolf_man():
    fur, pale = 0x5F68A3, 0xD6DEF5
    f = biped(0.36, size=1.75, stride=0.46)
    f.add("Chest", dye(gear.torso(0.3, 0.92, 0.19, 0.33, fur), pale, within((0, 0.62, 0.25), (0.2, 0.28, 0.2))),
          gear.kilt(0.44, 0.22, 0.2, P.CRIMSON), gear.belt(0.44, 0.19, P.IRON, P.ICE), _ruff((0, 0.9, -0.02), 0.33, pale, 11),
          [crystal((x, 0.75, -0.2), (x * 2.2, 1.2 - abs(x), -0.48), 0.08, P.ICE_DEEP, P.WHITE).glow(0.4) for x in (-0.16, 0, 0.16)])
    f.legs((0.14, 0.38, 0), 0.09, fur, paw(0.12, pale, 1.5))
    claws = [
        curve((x, -0.05, 0.05), (x * 1.3, -0.1, 0.22), (x * 1.4, -0.24, 0.24), (0.035, 0.03, 0), P.ICE, 4).glow(0.4)
        for x in (-0.07, 0, 0.07)
    ]
    f.arms((0.34, 0.76, 0), 0.38, lathe([(0.075, -0.38), (0.12, -0.05), (0, 0.1)], fur, 7, True),
           Mesh.join(ball((0, 0, 0), 0.13, fur, 2), claws, gear.band(0.09, 0.115, 0.08, P.IRON, 1, 7)))
    f.head((0, 1.08, 0.12), 0.29, _wolf_head(fur,
                                             pale), [spike((0, 0.75, z), (0, 1.3, z - 0.45), 0.26, pale, 4) for z in (0.3, -0.1, -0.5)],
           ear=leaf(1.1, 0.36, fur, P.ROSE).turn(-8, 0, -22), ear_at=(0.58, 0.55, -0.05))
    f.tail((0, 0.38, -0.14), _brush(fur, pale, 0.14))
    return f


def _hound_head(fur, horn):
    head = skull(fur, (1.1, 0.9, 0.95), 0.16, detail=4 if horn else 3)
    return Mesh.join(head, faces.burning_eyes(head, P.FLAME_CORE, None, 29, 14, 0.22, 0.55),
                     faces.muzzle(lighter(fur, 0.55), 0.52, 0.5, fangs=True),
                     gear.horns(P.BONE, P.WHITE, 0.35 * horn, 0.6 * horn, 0.17, (0.35, 0.72, 0.25)) if horn else None)


def _hound(fur, width, **traits):
    f = quadruped(fur, P.CHARCOAL, 0.35, 0.085, (width * 0.68, 0.2), stride=0.42, **traits)
    f.add("Chest", _barrel(fur, (width, 0.22, 0.36), 0.4),
          [gear.flame((0, 0.55, z), height, (0, -0.1)) for z, height in ((-0.02, 0.32), (-0.19, 0.24))])
    f.tail((0, 0.45, -0.34), rod((0, 0, 0), (0, 0.16, -0.16), 0.045, fur), gear.flame((0, 0.14, -0.16), 0.32, (0, -0.08)))
    return f


def hell_dog():
    fur = 0xD6413F
    f = _hound(fur, 0.23, size=1.22)
    collar = gear.band(0, 0.25, 0.12, P.CHARCOAL, 1) + spike((0, 0, 0.23), (0, 0, 0.37), 0.045, P.STEEL, 4).ring(7)
    f.add("Chest", collar.turn(42).move(0, 0.5, 0.22))
    f.head((0, 0.72, 0.32), 0.3, _hound_head(fur, 1), ear=leaf(0.8, 0.3, P.CHARCOAL, P.FLAME).turn(-10, 0, -48), ear_at=(0.75, 0.42, -0.1))
    return f


def hell_dog_elite():
    """Three heads; the outer two nod on the ear joints."""
    fur = 0x9166CC
    f = _hound(fur, 0.31, size=1.85, attack="spit")
    f.add("Chest", (gear.band(0, 0.25, 0.12, P.GOLD, 1) + spike((0, 0, 0.23),
                                                                (0, 0, 0.36), 0.045, P.WHITE, 4).ring(7)).turn(42).move(0, 0.53, 0.25))
    ears = leaf(0.8, 0.3, P.EMBER).turn(-10, 0, -35).move(0.65, 0.5, -0.1).mirrored()
    side = _hound_head(lighter(fur, 0.08), 0)
    side = side.keep(side.bones[::3, 0] != "DazedEyes") + ears
    f.head((0, 0.8, 0.35), 0.26, _hound_head(fur, 1.5), ears, gear.flame((0, 0.75, -0.1), 1.1, (0, -0.5)),
           ear=side.scale(0.8).turn(0, 28, -8).move(0.75, 0.2, 0.1), ear_at=(0.8, -0.7, -0.35))
    return f


def dino():
    hide, belly = 0x4FA8F0, 0xFFF0B8
    f = biped(0.26, "spit", 0.38, size=1.22)
    f.add("Chest", dye(ball((0, 0.43, -0.02), (0.26, 0.29, 0.27), hide, 3), belly, within((0, 0.4, 0.24), (0.2, 0.28, 0.19))),
          [spike((0, y, z), (0, y + 0.08, z - 0.16), 0.075, P.ORANGE, 4) for y, z in ((0.6, -0.2), (0.45, -0.26))])
    f.legs((0.16, 0.3, -0.02), 0.1, hide, paw(0.115, darker(hide, 0.12), 1.45))
    f.plain_arms((0.21, 0.55, 0.1), 0.15, 0.045, hide, fist=1.25)
    head, jaws = skull(hide, (1, 0.95, 0.95), detail=4), skull(hide, (0.82, 0.48, 0.75), 0, detail=3).move(0, -0.34, 0.7)
    f.head((0, 0.9, 0.06), 0.3, head, dye(jaws, belly, lambda x, y, z: -0.48 - y), faces.bright_eyes(head, P.NAVY, 33, 22, 0.19),
           Canvas(jaws, 20, 35).patch(oval(0.06, 0.06, 5), P.NAVY, layer=3).mirrored(),
           [spike((x, -0.44, z), (x, -0.7, z + 0.02), 0.08, P.WHITE, 4).mirrored() for x, z in ((0.3, 1.38), (0.68, 1.1))],
           [spike(direction(180, pitch) * 0.85,
                  direction(180, pitch - 8) * 1.48, 0.27, P.ORANGE, 4) for pitch in (98, 62, 26)])
    f.tail((0, 0.32, -0.2), curve((0, 0, 0), (0, -0.14, -0.3), (0, 0.06, -0.55), (0.17, 0.13, 0.08, 0), hide, 6),
           [spike((0, y, z), (0, y + 0.15, z - 0.04), 0.06, P.ORANGE, 4) for y, z in ((0.04, -0.18), (0.01, -0.34))])
    return f
