"""Things that should not be walking about: jelly, plants, stones, snow and spirits, with the spiders and the ray."""

import numpy as np
from kit import Mesh, boulder, box, lathe, prism, sphere, star, torus, tube
from kit import palette as P
from kit.palette import darker, lighter

from . import faces, gear
from .figure import biped, crawler, flier, hopper, paw
from .sculpt import Canvas, ball, crystal, curve, direction, dye, leaf, oval, rod, skull, spike


def slime_king():
    jelly = 0xB06BF5
    f = hopper(fall="flat", size=1.7, stride=0.4, chin=-4)
    body = lathe([(0, -0.8), (0.95, -0.8), (1.17, -0.6), (1.16, -0.3), (1.05, 0.05), (0.86, 0.42), (0.58, 0.72), (0.28, 0.87), (0, 0.9)],
                 jelly, 18, True)
    body = body.gradient(0x7440DB, 0xDB9CFF).glow(0.25)
    shine = [
        Canvas(body, -62, 44).patch(oval(0.1, 0.17), P.WHITE, layer=2).glow(),
        Canvas(body, -72, 24).patch(oval(0.05, 0.06, 6), P.WHITE, layer=2).glow()
    ]
    drips = [
        ball(direction(yaw, 0) * 1.12 - (0, 0.68, 0), (radius, radius * 0.6, radius), 0x8A52E6, 2).glow(0.25)
        for yaw, radius in ((48, 0.28), (-60, 0.32), (125, 0.3), (-150, 0.26))
    ]
    f.head((0, 0.38, 0), 0.47, body, shine, drips, faces.fierce_eyes(body, P.WHITE, 0x45208A, 25, 22, 0.23, 0.3),
           faces.open_mouth(body, 2, 0.3, 0.26, True), faces.cheeks(body, P.PINK, 46, 2),
           gear.crown(0.46).turn(-14, 0, -12).move(0.1, 0.75, -0.14))
    return f


def mushroom():
    f = biped(0.16, "lunge", 0.28, chin=-13)
    f.legs((0.12, 0.2, 0), 0.06, P.CREAM, paw(0.095, P.WOOD))
    f.plain_arms((0.27, 0.36, 0), 0.18, 0.04, P.CREAM)
    stalk = skull(P.CREAM, (0.95, 1.1, 0.9), 0.16, detail=4)
    cap = lathe([(0, 0.05), (1.3, -0.05), (1.55, 0.14), (1.4, 0.55), (0.95, 0.95), (0.45, 1.12), (0, 1.16)], 0x5C86F5, 14,
                True).paint(P.FUR_LIGHT, lambda x, y, z: y < 0.09)
    spots = [
        Canvas(cap, yaw, pitch).patch(oval(size, size, 9), P.FLAME_CORE, layer=1.8)
        for yaw, pitch, size in ((10, 22, 0.27), (65, 14, 0.2), (-48, 16, 0.22), (-20, 72, 0.26), (115, 38, 0.26), (-110, 26, 0.28),
                                 (180, 22, 0.28))
    ]
    f.head((0, 0.43, 0), 0.3, stalk, faces.bright_eyes(stalk, P.HAIR, 27, 2, 0.17), faces.cheeks(stalk),
           faces.open_mouth(stalk, -16, 0.13, 0.14),
           Mesh.join(cap, spots).turn(-28).move(0, 0.7, -0.3))
    return f


def _spider(shell, knees, eyes, abdomen, *headgear, **traits):
    f = crawler(**traits)
    head = skull(shell, detail=4)
    small_eyes = Canvas(head, 14, 36).patch(oval(0.09, 0.09, 6), eyes, layer=2).glow() + Canvas(head, 44, 34).patch(
        oval(0.07, 0.07, 6), eyes, layer=2).glow()
    fangs = curve((0.28, -0.4, 0.8), (0.42, -0.6, 1.15), (0.16, -0.92, 1.1), (0.15, 0.12, 0), P.WHITE, 4)
    f.head((0, 0.36, 0.2), 0.27, head, faces.fierce_eyes(head, eyes, P.INK, 27, 5, 0.26, 0.3), (small_eyes + fangs).mirrored(), headgear,
           neck=0.2)
    f.tail((0, 0.36, -0.05), abdomen.move(0, 0.14, -0.24))
    leg = tube([(0, 0, 0), (0.24, 0.18, 0), (0.38, 0.02, 0), (0.45, -0.3, 0)], (0.04, 0.055, 0.048, 0.012), shell,
               4).paint(knees, lambda x, y, z: (x > 0.24) & (y > 0.02))
    for row, yaw in enumerate((-42, -12, 18, 48)):
        f.pair(f"Leg{row}", "Hips", (0.15, 0.3, 0.14 - 0.08 * row), leg.turn(y=yaw))
    return f


def spider():
    abdomen = ball((0, 0, 0), (0.3, 0.27, 0.33), 0x9A6BE8, 4)
    marks = [
        Canvas(abdomen, 180, pitch).patch(oval(size, size * 0.8, 4), P.YELLOW, layer=2.5)
        for pitch, size in ((100, 0.11), (62, 0.1), (30, 0.07))
    ]
    return _spider(0x7A5CC2, P.ORANGE, P.WHITE, Mesh.join(abdomen, marks))


def spider_queen():
    abdomen = dye(ball((0, 0, 0), (0.38, 0.34, 0.42), P.CRIMSON, 5), P.GOLD, lambda x, y, z: 0.035 - abs(abs(z + 0.03) - 0.15))
    thorns = [
        spike(direction(yaw, pitch) * 0.32,
              direction(yaw, pitch) * 0.6, 0.07, P.BONE).mirrored() for yaw, pitch in ((90, 62), (90, 25), (150, 35))
    ]
    venom = [ball(direction(180, pitch) * 0.36, 0.075, P.LIME).glow() for pitch in (88, 48)]
    return _spider(0x5E4373, P.RED, P.LIME,
                   Mesh.join(abdomen, thorns, venom).move(0, 0.07, -0.08),
                   gear.crown(0.5, P.GOLD, P.LIME).turn(-8).move(0, 0.78, 0), size=1.85)


def stingray():
    back = 0x35BFD0
    f = flier(0.55, fall="flat", size=1.27, chin=-12)
    body = skull(back, (1.05, 0.58, 1.25), 0)
    spots = [
        Canvas(body, 0, 90).patch(oval(size, size, 7), P.FOAM, at, 2).mirrored()
        for at, size in (((0.28, 0.15), 0.12), ((0.55, 0.42), 0.09), ((0.18, 0.65), 0.1))
    ]
    lobes = curve((0.68, -0.05, 0.75), (0.95, -0.05, 1.25), (0.65, 0, 1.5), (0.2, 0.17, 0.04), darker(back, 0.15))
    f.head((0, 0.55, 0.05), 0.33, dye(body, P.WHITE, lambda x, y, z: -0.1 - y), faces.bright_eyes(body, P.NAVY, 32, 27, 0.18),
           faces.open_mouth(body, 12, 0.15, 0.14), faces.cheeks(body, P.PINK, 55, 10), spots, lobes.mirrored(), neck=0)
    fin = sphere(1, back, 10,
                 6).turn(z=90).warp(lambda x, y, z: (0.42 * x + 0.1, 0.085 * y * (1 - 0.5 * x) + 0.12 * np.maximum(x, 0)**2, 0.3 * z *
                                                     (1 - 0.55 * x) - 0.14 * np.maximum(x, 0)**2))
    f.pair("Wing", "Head", (0.26, 0.55, 0.02), fin.smooth().gradient(back, 0x3F7FE0, 0))
    f.tail((0, 0.55, -0.3), curve((0, 0, 0), (0, -0.05, -0.35), (0, 0.22, -0.55), (0.07, 0.04, 0.03, 0.02), back),
           crystal((0, 0.19, -0.53), (0, 0.4, -0.68), 0.07, P.ORANGE, P.YELLOW))
    return f


def _blossom(radius, colour):
    return Mesh.join(leaf(1, 0.42, colour, pointed=False).turn(62).ring(5), ball((0, 0.2, 0), 0.33, P.YELLOW, 0)).scale(radius)


def cactus():
    green = 0x48B85C
    f = biped(0.16, "swing", 0.3, chin=-8)
    f.legs((0.13, 0.2, 0), 0.06, green, paw(0.1, P.LEATHER))
    trunk = lathe([(0, -1.75), (0.8, -1.7), (0.98, -0.8), (1.02, 0.1), (0.85, 0.65), (0.48, 0.98), (0, 1.08)], green, 16, True)
    ribs = trunk.tint(P.LEAF_DARK, lambda x, y, z: 0.55 * (np.sin(8 * np.arctan2(x, z)) > 0) * (z < 0.7))
    needles = [
        spike(direction(yaw, 0) * radius + (0, y, 0),
              direction(yaw, 0) * (radius + 0.42) + (0, y + 0.16, 0), 0.07, P.CREAM, 3).mirrored()
        for yaw, y, radius in ((70, 0.3, 0.9), (50, 0.8, 0.6), (115, 0.65, 0.78), (160, 0.2, 0.94), (130, -0.5, 0.94))
    ]
    f.head((0, 0.68, 0), 0.3, ribs, needles, faces.fierce_eyes(trunk, P.WHITE, 0x1C5A3C, 25, 24, 0.24, 0.25),
           faces.open_mouth(trunk, 2, 0.2, 0.22),
           _blossom(0.72, P.ROSE).turn(12, 0, -14).move(0.15, 1, 0.05), neck=1.5)
    f.add("Chest", lathe([(0, 0.14), (0.26, 0.14), (0.31, 0.32), (0.35, 0.33), (0.35, 0.41), (0.28, 0.41)], P.CLAY, 10))
    fist = Mesh.join(ball((0, 0.06, 0), (0.1, 0.17, 0.1), green, 2), [
        spike(direction(yaw, 0) * 0.08 + (0, 0.12, 0),
              direction(yaw, 0) * 0.19 + (0, 0.17, 0), 0.02, P.CREAM, 3) for yaw in (20, 90, 170)
    ])
    f.arms((0.32, 0.6, 0), 0.26, rod((0, -0.26, 0), (0, 0.04, 0), 0.07, green), fist)
    return f


def _golem(stone, light, size):
    f = biped(0.3, "slam", 0.42, size=size)
    chest = boulder((0.43, 0.36, 0.32), stone, 3, 0.07, 1).move(y=0.66).gradient(darker(stone, 0.2), lighter(stone, 0.12))
    runes = Canvas(chest, 0, -4)
    f.add("Chest", chest,
          boulder((0.26, 0.16, 0.22), darker(stone, 0.3), 1).move(y=0.33),
          boulder(0.22, lighter(stone, 0.15), 5, 0.1).move(0.45, 0.88, 0).mirrored(),
          runes.patch(oval(0.15, 0.17, 6), darker(stone, 0.6), layer=3),
          runes.patch(oval(0.1, 0.12, 6), light, layer=5).glow())
    f.legs((0.19, 0.32, 0), 0.11, darker(stone, 0.3), box((0.26, 0.16, 0.32), stone, 0.05).move(0, 0.08, 0.03))
    fist = boulder((0.2, 0.22, 0.2), stone, 7, 0.07, 1) + gear.band(0.15, 0.16, 0.07, light, 1, 7).glow()
    f.arms((0.47, 0.8, 0), 0.44, boulder((0.13, 0.22, 0.13), darker(stone, 0.2), 2).move(y=-0.17), fist)
    head = box((2, 1.65, 1.8), lighter(stone, 0.1), 0.4)
    return f, Mesh.join(head, faces.burning_eyes(head, light, darker(stone, 0.7), 22, 0, 0.29),
                        box((2.05, 0.34, 0.6), darker(stone, 0.12), 0.1).move(0, 0.52, 0.66),
                        box((1.7, 0.5, 0.8), stone, 0.14).move(0, -0.68, 0.68))


def sand_golem():
    f, head = _golem(0xC9764A, P.MAGIC, 1.75)
    f.add("Chest", [
        crystal((0.42, 0.98, z), (x, y, z * 2), 0.07, P.TEAL, P.MAGIC).glow(0.5).mirrored()
        for x, y, z in ((0.52, 1.36, 0), (0.7, 1.2, -0.04))
    ])
    f.head((0, 1.12, 0.12), 0.245, head, prism(star(9, 1.6, 1.15), 0.3, P.GOLD, 0.06).glow(0.3).move(0, 0.55, -0.7))
    return f


def tomb_golem():
    f, head = _golem(0x9A97C4, 0x9CFF6B, 2.4)
    slab = prism([(-0.13, 0), (0.13, 0), (0.13, 0.3), (0.07, 0.39), (-0.07, 0.39), (-0.13, 0.3)], 0.08, P.STONE_LIGHT, 0.015)
    f.add("Chest",
          slab.turn(-14, 0, -22).move(0.24, 0.92, -0.2).mirrored(),
          slab.scale(1.4).turn(-24).move(0, 0.85, -0.25),
          ball((0.46, 1.02, 0), (0.18, 0.08, 0.18), P.SWAMP).mirrored(),
          gear.flame((0.5, 1.06, 0.02), 0.32, (0.05, 0), P.SWAMP, P.GHOST).mirrored(), gear.belt(0.38, 0.27, P.IRON, P.BONE))
    f.head((0, 1.13, 0.14), 0.255, head, gear.horns(P.BONE, P.WHITE, 0.8, 1.3, 0.32, (0.8, 0.45, 0.1)),
           spike((0.55, -0.5, 0.98), (0.62, 0, 1.12), 0.14, P.BONE).mirrored(),
           gear.crown(0.62, P.GOLD, P.SWAMP).move(y=0.8))
    return f


def pumpkin():
    f = hopper(size=1.15, chin=-16)
    gourd = sphere(1, P.ORANGE, 20, 8).turn(y=9)
    groove = np.cos(10 * np.arctan2(gourd.positions[:, 0], gourd.positions[:, 2])) < 0
    swell = np.where(groove, 0.93, 1)
    gourd = gourd.warp(lambda x, y, z: (x * 1.15 * swell, y * 0.92 - 0.2 * np.maximum(y, 0)**12, z * 1.05 * swell)).smooth().tint(
        0xD9531E, groove * 0.75)
    skin = sphere((1.15, 0.92, 1.05), P.ORANGE, 20, 8).move(y=-0.01)
    f.head((0, 0.37, 0), 0.4, gourd, faces.burning_eyes(skin, P.FLAME_CORE, 0x5E1F1B, 25, 18, 0.27, 0.5),
           faces.jagged_grin(skin, 0x5E1F1B, -12, 0.58),
           curve((0, 0.65, 0), (0, 1.25, 0), (0.35, 1.3, -0.1), (0.2, 0.13, 0.11, 0.12), P.LEAF_DARK),
           ear=leaf(0.8, 0.3, P.LEAF).turn(-70, 0, 0).turn(y=-105).turn(z=-6), ear_at=(0.08, 0.84, 0))
    f.arms((0.42, 0.38, 0.03), 0.2, rod((0, -0.2, 0), (0, 0.03, 0), 0.03, P.LEAF_DARK), ball((0, 0, 0), 0.075, P.LEAF))
    return f


def ghost():
    sheet = 0xF2F4FF
    f = flier(0.6)
    head = skull(sheet, (1, 1, 0.95), 0.05).glow(0.35)
    skirt = lathe([(0, 0.36), (0.4, 0.27), (0.34, 0.5), (0.335, 0.8)], sheet, 14)
    skirt = skirt.warp(lambda x, y, z: (x, y + (y < 0.3) * 0.06 * np.sin(7 * np.arctan2(x, z)), z * 0.95 - 0.35 *
                                        (0.8 - y)**2)).smooth().gradient(0x8FD8F5, sheet).glow(0.35)
    f.head((0, 0.82, 0), 0.34, head,
           skirt.move(y=-0.82).scale(1 / 0.34), faces.bright_eyes(head, P.PURPLE, 26, 10, 0.2),
           faces.open_mouth(head, -10, 0.22, 0.3, True), faces.cheeks(head, P.VIOLET, 48, -8),
           curve((0, 0.8, 0), (0, 1.4, -0.1), (0.25, 1.35, -0.6), (0.42, 0.22, 0.1, 0), sheet, 6).glow(0.35), neck=0.4)
    f.arms((0.32, 0.68, 0.06), 0.2, leaf(0.27, 0.09, sheet, pointed=False).turn(0, 90, 180).glow(0.35))
    f.tail((0, 0.6, 0), gear.flame((0.52, 0.3, -0.2), 0.26, (0.04, 0), P.BLUE, P.MAGIC).mirrored())
    return f


def _twig_hand(colour, length):
    return Mesh.join(
        spike((0, 0.03, 0), np.multiply(tip, length), length * 0.2, colour, 4)
        for tip in ((0, -1, 0.2), (0.6, -0.7, 0.3), (-0.3, -0.6, 0.7)))


def haunted_tree():
    bark, crown = 0x8A6248, 0xB45AD0
    f = biped(0.22, "slam", 0.36, size=1.75, chin=-12)
    roots = Mesh.join(paw(0.13, darker(bark)),
                      [spike((0, 0.06, 0),
                             direction(yaw, 0) * 0.3, 0.07, darker(bark), 4) for yaw in (-15, 35, 100)])
    f.legs((0.17, 0.26, 0), 0.11, darker(bark), roots)
    trunk = lathe([(0, -1.4), (1.15, -1.35), (0.98, -0.7), (0.95, 0.2), (1.05, 1), (0, 1.2)], bark, 14, True)
    grain = trunk.tint(P.WOOD_DARK, lambda x, y, z: 0.8 * (np.sin(7 * np.arctan2(x, z)) > 0) * (z < 0.75))
    canopy = [
        boulder(radius, crown, seed, 0.08, 1).gradient(darker(crown, 0.35), lighter(crown, 0.2)).move(*at)
        for seed, (at, radius) in enumerate((((0, 1.95, -0.5), 1.05), ((0.95, 1.45, -0.3), 0.78), ((-0.95, 1.5, -0.35), 0.82), ((0, 1.15,
                                                                                                                                 -1), 0.8)))
    ]
    fruit = [ball(at, 0.16, P.LAVA_HOT, 0).glow() for at in ((0.5, 2.2, 0.35), (-0.95, 1.7, 0.45), (1.3, 1.4, 0.4), (-0.3, 2.85, -0.1))]
    f.head((0, 0.66, 0), 0.33, grain,
           Mesh.join(canopy, fruit).move(z=-0.15), faces.burning_eyes(trunk, P.LAVA_HOT, P.INK, 26, 20, 0.3, 0.45),
           faces.jagged_grin(trunk, P.INK, -22), curve((0, 0, 0.85), (0, 0, 1.35), (0.05, 0.25, 1.55), (0.17, 0.12, 0.04), bark), neck=1.2)
    branch = Mesh.join(tube([(0, 0.05, 0), (0.04, -0.2, -0.03), (0, -0.42, 0)], (0.1, 0.07, 0.075), bark),
                       leaf(0.2, 0.07, crown).turn(0, 0, -70).move(0.08, -0.18, 0))
    f.arms((0.34, 0.74, 0), 0.42, branch, ball((0, 0, 0), 0.11, bark) + _twig_hand(bark, 0.28))
    return f


def snowman():
    f = hopper("spit", size=1.65, stride=0.4)
    body = ball((0, 0.33, 0), (0.42, 0.35, 0.4), P.SNOW, 5).gradient(0x7FB0EA, P.WHITE)
    f.add("Chest", body, [ball(direction(0, pitch) * (0.4, 0.35, 0.4) + (0, 0.33, 0), 0.045, P.CHARCOAL, 0) for pitch in (0, 22)],
          torus(0.24, 0.075, P.RED, 10, 5).move(y=0.65),
          leaf(0.34, 0.085, P.RED, pointed=False).turn(138, 28).move(0.14, 0.66, 0.24), [
              crystal((x, 0.5, -0.22), (x * 2.1, 0.95 - abs(x) * 0.6, -0.55), 0.085, P.ICE_DEEP, P.WHITE).glow(0.35)
              for x in (-0.24, -0.08, 0.08, 0.24)
          ])
    f.arms((0.33, 0.52, 0), 0.34, rod((0, -0.34, 0), (0, 0.05, 0), 0.03, P.WOOD_DARK),
           ball((0, 0, 0), (0.09, 0.11, 0.08), P.GREEN) + gear.band(0.08, 0.07, 0.06, P.WHITE, 1, 6))
    head = skull(P.WHITE, (1.04, 0.95, 1), 0.05)
    pail = lathe([(0.84, 0), (0.86, 0.16), (0.76, 0.18), (0.6, 0.95), (0, 0.95)], P.BLUE, 10).paint(P.STEEL, lambda x, y, z: y < 0.19)
    f.head((0, 0.9, 0.02), 0.3, head, faces.fierce_eyes(head, P.ICE, P.INK, 28, 13, 0.23),
           spike((0, -0.06, 0.9), (0, 0, 1.85), 0.17, P.ORANGE, 6),
           [Canvas(head, yaw, -27 + abs(yaw) * 0.3).patch(oval(0.07, 0.07, 5), P.CHARCOAL, layer=2) for yaw in (-32, -16, 0, 16, 32)],
           pail.turn(-16, 0, 14).move(-0.14, 0.58, -0.16))
    f.hold(gear.spear(0.45, crystal((0, -0.06, 0), (0, 0.34, 0), 0.11, P.ICE_DEEP, P.WHITE).glow(0.5)))
    return f
