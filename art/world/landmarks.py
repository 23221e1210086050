"""The large, hand-placed scenery that tells one clearing from the next. Fronts face -Z."""
from typing import NamedTuple

import numpy as np

from kit import Mesh, boulder, box, cone, cylinder, lathe, palette as P, prism, sphere, star, torus, tube
from props.carpentry import (
    arch_outline,
    banner,
    barrel,
    beam,
    block,
    crate,
    fence,
    flame,
    gabled_walls,
    log_pile,
    roof,
    skull,
)
from props.nature import around, bare_tree, crystals, flower, frond, toadstool

from . import decor, layout


def _door(width, height, colour, z, y=0.0):
    return prism(arch_outline(width, height), 0.12, colour).move(0, y, z)


def tent(cloth, stripe):
    canvas = Mesh.join(
        prism([(-1.1, 0), (1.1, 0), (0, 1.55)], 0.4, stripe if i % 2 else cloth).move(z=0.4 * i - 0.8) for i in range(5)
    )
    poles = Mesh.join(beam((0.35, 1.1, z), (-0.2, 1.85, z), 0.05, P.WOOD_DARK) for z in (-1.03, 1.03)).mirrored()
    return canvas + prism([(-0.5, 0), (0.5, 0), (0, 1.1)], 0.05, P.INK).move(z=-1) + poles


def cottage(walls, tiles):
    window = block((0.42, 0.42, 0.08), P.FLAME_CORE, 0.78, 0.7, -1.1, 0).glow(0.8) + block(
        (0.56, 0.09, 0.2), P.WOOD_DARK, 0.78, 0.62, -1.12, 0
    )
    return Mesh.join(
        gabled_walls(2.5, 1.5, 1.0, 2.2, walls),
        block((2.6, 0.3, 2.3), P.STONE),
        _door(0.7, 1.2, P.WOOD_DARK, -1.13),
        window.mirrored(),
        roof(3.1, 2.5, 1.2, tiles, 4).move(y=1.4),
        block((0.45, 1.2, 0.45), P.STONE, -0.7, 1.7, 0.4),
    )


def windmill():
    sail = block((0.1, 1.9, 0.08), P.WOOD_DARK, bevel=0) + block((0.52, 1.35, 0.05), P.WHITE, 0.3, 0.52)
    sails = Mesh.join((sail.turn(z=25 + 90 * i) for i in range(4)), sphere(0.2, P.RED, 6, 4))
    return Mesh.join(
        cylinder(1.3, 0.5, P.STONE, sides=8, bevel=0.06),
        cylinder(1.2, 2.7, P.CREAM, top=0.82, sides=8),
        cone(1.12, 1.15, P.RED, 8).move(y=2.7),
        _door(0.65, 1.15, P.WOOD_DARK, -1.18),
        sails.turn(x=12).move(0, 2.65, -1.15),
    )


def well(stone, tiles):
    shaft = lathe([(0.75, 0), (0.75, 0.55), (0.68, 0.62), (0.52, 0.62), (0.52, 0.35)], stone, 9) + cylinder(
        0.53, 0.4, P.WATER_DEEP, sides=9
    )
    return Mesh.join(
        shaft, block((0.12, 1.1, 0.12), P.WOOD_DARK, 0.6, 0.55).mirrored(), roof(1.5, 0.8, 0.45, tiles, 2).move(y=1.55)
    )


def cart(load):
    wheel = (
        (torus(0.36, 0.07, P.WOOD_DARK, 9, 4, False) + box((0.7, 0.06, 0.08), P.WOOD, 0).ring(3))
        .turn(x=90)
        .move(y=0.42)
    )
    return Mesh.join(
        block((1.6, 0.4, 1.0), P.WOOD, y=0.42),
        wheel.move(z=-0.58),
        wheel.move(z=0.58),
        load.move(y=0.75),
        (beam((0.7, 0.5, z), (1.6, 0.08, z), 0.05, P.WOOD_DARK) for z in (-0.35, 0.35)),
    )


def stores():
    return Mesh.join(crate().turn(y=15), crate(0.5).turn(y=-20).move(0, 0.7), barrel().move(0.78, 0, -0.1))


def bench():
    return block((1.5, 0.12, 0.5), P.WOOD_LIGHT, y=0.3) + cylinder(0.17, 0.3, P.BARK, sides=6).move(0.5).mirrored()


def flower_bed(*colours):
    kerb = (
        boulder((0.17, 0.14, 0.17), P.STONE_LIGHT, i, 0.1).move(x, 0.06, z)
        for i, (x, z, _) in enumerate(around(11, 0.62))
    )
    blooms = (
        flower(colours[i % 2]).scale(1.25).move(x, 0.1 + 0.03 * (i % 3), z)
        for i, (x, z, _) in enumerate(around(7, 0.36) + around(1, 0))
    )
    return Mesh.join(kerb, sphere((0.56, 0.26, 0.56), P.LEAF, 8, 4, smooth=False), blooms)


def bunting(span):
    """Hangs between two lamp posts."""
    line = [(span * t / 2, 1.45 + 0.3 * t * t, 0) for t in np.linspace(-1, 1, 13)]
    flags = (
        prism([(-0.17, 0), (0, -0.36), (0.17, 0)], 0.02, (P.RED, P.YELLOW, P.SKY, P.WHITE)[i % 4])
        .glow(0.4)
        .turn(x=30)
        .move(*point)
        for i, point in enumerate(line[1:-1])
    )
    return Mesh.join(tube(line, 0.02, P.CREAM, 3), flags)


def vegetable_bed():
    carrot = cone(0.08, 0.1, P.ORANGE, 5) + frond(0.26, 0.07, P.LEAF, P.LEAF_LIGHT, -1.4).ring(3).move(y=0.07)
    rows = (
        block((2.0, 0.16, 0.42), P.WOOD_DARK, z=z)
        + Mesh.join(carrot.move(x, 0.15, z) for x in np.linspace(-0.75, 0.75, 5))
        for z in (-0.5, 0, 0.5)
    )
    return Mesh.join(rows)


def bamboo():
    def cane(height):
        joints = (
            cylinder(0.09, 0.5, P.LIME if i % 2 else P.LEAF_LIGHT, top=0.11, sides=5).move(y=0.5 * i)
            for i in range(height)
        )
        return Mesh.join(joints, frond(0.6, 0.11, P.LEAF, P.LEAF_LIGHT).ring(4, height * 30).move(y=height * 0.5))

    return Mesh.join(cane(4 + i % 3).turn(z=-x * 9).move(x, 0, z) for i, (x, z, _) in enumerate(around(5, 0.5)))


def giant_toadstool(cap):
    dome = lathe([(0, 1.1), (1.0, 1.05), (1.05, 1.25), (0.75, 1.7), (0, 1.95)], cap, 10, smooth=True)
    spots = (
        sphere((0.19, 0.05, 0.19), P.CREAM, 6, 2).turn(x=lean).move(0, y, z).ring(count, lean)
        for lean, y, z, count in ((55, 1.5, 0.87, 6), (20, 1.81, 0.42, 3))
    )
    return Mesh.join(
        dome,
        spots,
        lathe([(0.45, 0), (0.3, 0.5), (0.32, 1.1)], P.CREAM, 7, smooth=True),
        toadstool(cap).scale(1.6).move(0.7, 0, -0.4),
    )


def standing_stone(stone, rune):
    mark = box((0.2, 0.2, 0.05), rune, 0).turn(z=45).move(0, 1.15, -0.3) + block(
        (0.07, 0.4, 0.05), rune, 0, 0.5, -0.31, 0
    )
    return box((0.85, 2.0, 0.6), stone, 0.16).warp(lambda x, y, z: (x * (1 - y * 0.15), y + 0.85, z)) + mark.glow()


def pyramid():
    steps = (
        block((7 - 1.15 * i, 0.7, 7 - 1.15 * i), P.SAND_LIGHT if i % 2 else P.SAND_DARK, y=0.7 * i) for i in range(5)
    )
    porch = (
        block((2.0, 1.6, 1.2), P.SANDSTONE, z=-3.2)
        + block((2.3, 0.3, 1.4), P.TEAL, 0, 1.6, -3.2)
        + _door(1.1, 1.35, P.INK, -3.78)
    )
    return Mesh.join(steps, cone(1.5, 1.3, P.GOLD, 4).move(y=3.5), porch)


def obelisk():
    glyphs = (
        box((0.14, 0.14, 0.05), P.TEAL, 0).glow(0.6).turn(z=45).move(0, y, -0.31 + y * 0.035) for y in (0.8, 1.25, 1.7)
    )
    return Mesh.join(
        block((1.0, 0.35, 1.0), P.SANDSTONE),
        cylinder(0.46, 2.3, P.SAND_LIGHT, top=0.32, sides=4),
        cone(0.34, 0.45, P.GOLD, 4).move(y=2.3),
        glyphs,
    )


def ruined_arch(stone):
    return Mesh.join(
        decor.column(stone, 1.8).move(0.95).mirrored(),
        block((2.7, 0.42, 0.75), P.darker(stone, 0.1), y=2.0),
        block((0.8, 0.35, 0.6), stone, -0.6, 2.42),
        block((0.6, 0.35, 0.45), stone).turn(y=30).move(0.2, 0, -0.4),
    )


def ribcage():
    rib = tube(
        [(0, 1.3, 0), (0, 1.2, 0.5), (0, 0.7, 0.85), (0, -0.05, 0.75)], [0.1, 0.11, 0.09, 0.05], P.BONE, 4, False
    ).ring(2)
    spine = tube(
        [(-2.3, 0, 0), (-1.3, 0.85, 0), (0, 1.33, 0), (1.1, 1.1, 0), (1.7, 0.6, 0)],
        [0.04, 0.12, 0.16, 0.15, 0.13],
        P.BONE,
        5,
        False,
    )
    horn = cone(0.12, 0.6, P.CREAM, 5).turn(z=-40).move(0.35, 0.8).mirrored()
    return Mesh.join(
        (rib.scale(size).move(x) for x, size in ((-1.1, 0.72), (-0.55, 0.88), (0, 1), (0.55, 0.94), (1.05, 0.84))),
        spine,
        (skull().scale(2.4) + horn).turn(x=15, y=-35).move(2.0, -0.05, -0.1),
    )


def web():
    spokes = [(0.95 * np.sin(a), 1.05 + 0.95 * np.cos(a), 0) for a in np.linspace(0, 2 * np.pi, 8)]
    hub = np.array((0, 1.05, 0))
    threads = [beam(hub, end, 0.02, P.WHITE, 3) for end in spokes[1:]]
    threads += [
        beam(hub + (a - hub) * t, hub + (b - hub) * t, 0.018, P.WHITE, 3)
        for t in (0.4, 0.75)
        for a, b in zip(spokes, spokes[1:])
    ]
    return Mesh.join(threads).glow(0.5).turn(x=15) + decor.hoodoo().scale(0.7, 1, 0.7).move(1.15, 0, 0.25).mirrored()


def crypt():
    pillars = Mesh.join(cylinder(0.2, 1.8, P.TOMB, sides=7).move(x, 0.4, -1.55) for x in (0.85, 1.55)).mirrored()
    return Mesh.join(
        block((4.2, 0.22, 4.2), P.TOMB_DARK),
        block((3.8, 0.2, 3.7), P.TOMB, y=0.2),
        block((3.2, 1.9, 2.6), P.TOMB_DARK, 0, 0.4, 0.2),
        gabled_walls(3.7, 0.3, 1.0, 3.5, P.TOMB).move(y=2.2),
        roof(4.1, 3.4, 1.1, P.NAVY, 4).move(0, 2.5, 0.15),
        pillars,
        _door(1.15, 1.6, P.SWAMP, -1.1, 0.4).gradient(P.GHOST, P.TEAL).glow(),
        skull().scale(1.5).move(0, 2.35, -1.65),
    )


def sarcophagus():
    lid = (
        block((1.0, 0.2, 1.8), P.TOMB)
        + block((0.14, 0.06, 1.0), P.GOLD, y=0.2, bevel=0)
        + block((0.55, 0.065, 0.14), P.GOLD, 0, 0.2, 0.2, 0)
    )
    return (
        block((0.9, 0.55, 1.7), P.TOMB_DARK)
        + block((0.7, 0.02, 1.5), P.SWAMP, y=0.55, bevel=0).glow()
        + lid.turn(y=16).move(0.12, 0.55)
    )


def lantern_tree():
    wood, tips = bare_tree(P.DEADWOOD, 5, 3)
    return Mesh.join(
        wood, (sphere((0.09, 0.12, 0.09), P.FLAME_CORE, 5, 3).glow().move(x, y - 0.2, z) for x, y, z in tips[1:])
    ).scale(1.7)


def igloo():
    dome = Mesh.join(
        lathe(
            [
                (1.4 * np.cos(a), 1.3 * np.sin(a)),
                (1.36 * np.cos(a + 0.3) + 0.08, 1.3 * np.sin(a + 0.3)),
                (0, 1.3 * np.sin(a + 0.3)),
            ],
            P.SNOW if i % 2 else P.lighter(P.ICE, 0.5),
            10,
        ).turn(y=18 * i)
        for i, a in enumerate(np.arange(4) * 0.32)
    )
    return dome + prism(arch_outline(1.15, 0.95), 1.0, P.SNOW, 0.06).move(z=-1.2) + _door(0.7, 0.72, P.NAVY, -1.66)


def volcano():
    slopes = (
        lathe([(5.5, 0), (4, 1.3), (2.7, 3.0), (1.9, 4.4), (1.45, 4.4), (1.2, 3.9)], P.BASALT, 11)
        .jitter(0.18)
        .gradient(P.OBSIDIAN, P.ASH_LIGHT)
    )
    stream = tube(
        [(0, 4.3, -1.4), (0.1, 4.25, -1.95), (-0.2, 2.95, -2.65), (0.25, 1.3, -3.9), (0, 0, -5.3)],
        [0.25, 0.28, 0.3, 0.36, 0.5],
        P.LAVA,
        4,
    )
    lava = cylinder(1.5, 0.1, P.LAVA_HOT).move(y=4.0) + Mesh.join(stream.turn(y=a) for a in (-49, 0, 49)).gradient(
        P.LAVA, P.LAVA_HOT
    )
    return slopes + lava.glow()


def throne():
    horn = tube([(0.8, 2.4, 0.5), (1.5, 2.8, 0.5), (1.6, 3.5, 0.5), (1.25, 4.0, 0.5)], [0.3, 0.25, 0.15, 0], P.BONE, 6)
    back = prism(
        [(-1, 0), (1, 0), (1.1, 2.3), (0.5, 2.1), (0, 3), (-0.5, 2.1), (-1.1, 2.3)], 0.45, P.OBSIDIAN, 0.08
    ).move(0, 0.5, 0.55)
    return Mesh.join(
        block((4, 0.25, 2.8), P.BASALT),
        block((3.2, 0.25, 2.2), P.ASH, y=0.25),
        back,
        horn.mirrored(),
        block((1.5, 0.55, 1.1), P.CRIMSON, y=0.5),
        block((1.3, 1.2, 0.2), P.CRIMSON, 0, 1.0, 0.3),
        block((0.4, 0.95, 1.3), P.OBSIDIAN, 0.92, 0.5).mirrored(),
        prism(star(4, 0.35, 0.16), 0.1, P.LAVA_HOT).glow().move(0, 2.65, 0.3),
    )


def horned_skull():
    horn = tube([(0.6, 1.3, 0), (1.4, 1.5, 0), (1.7, 2.2, 0), (1.4, 2.9, 0)], [0.3, 0.26, 0.16, 0], P.CRIMSON, 6)
    return (
        skull().scale(4.2) + horn.mirrored() + sphere(0.13, P.LAVA_HOT, 5, 3).glow().move(0.4, 1.0, -0.92).mirrored()
    ).turn(x=18)


def watchtower():
    merlons = (block((0.45, 0.4, 0.3), P.BASALT, 0, 2.9, 0.9).turn(y=60 * i) for i in range(6))
    return Mesh.join(
        lathe([(1.15, 0), (0.85, 0.7), (0.8, 2.3), (1.15, 2.6), (1.15, 2.95), (0, 2.95)], P.ASH, 6).gradient(
            P.OBSIDIAN, P.ASH
        ),
        merlons,
        _door(0.3, 0.7, P.LAVA_HOT, -0.7, 1.3).glow(),
        flame().scale(1.4).move(y=2.95),
    )


def bridge(deck, rails, length):
    """Runs north, with its deck level with the ground."""
    count = round(length / 0.5)
    planks = (
        box((4.1 + 0.14 * np.sin(i * 2.4), 0.2, 0.47), P.darker(deck, 0.07 * (i % 3)), 0.03).move(
            0, -0.088, (i + 0.5 - count / 2) * 0.5
        )
        for i in range(count)
    )
    piles = Mesh.join(
        cylinder(0.18, 1.7, P.darker(rails, 0.15), sides=6, bevel=0.05).move(2.05, -0.8, z)
        for z in np.linspace(-length / 2, length / 2, 4)
    )
    return Mesh.join(
        planks,
        block((3.8, 0.1, length - 0.1), P.darker(deck, 0.5), y=-0.096, bevel=0),
        (piles + block((0.14, 0.14, length), rails, 2.05, 0.55)).mirrored(),
    )


def _rim(clearing, bearing, beyond=0.0):
    (x, z), radius = layout.CLEARINGS[clearing][:2]
    return x + (radius + beyond) * np.sin(np.radians(bearing)), z + (radius + beyond) * np.cos(np.radians(bearing))


def _at_rim(clearing, mesh, *bearings, beyond=0.0):
    return [(mesh, _rim(clearing, bearing, beyond)) for bearing in bearings]


def _meadow():
    stone, hay = standing_stone(P.STONE, P.MAGIC), decor.hay_bale()
    lamp = decor.lamp_post(P.WOOD_DARK, P.FLAME_CORE)
    return [
        (tent(P.ORANGE, P.CREAM).turn(y=-20), (-2.2, 13.8)),
        (decor.signpost(), (3.4, -1.9)),
        (Underfoot(flower_bed(P.WHITE, P.YELLOW)), (-2.1, -2.5)),
        (bench().turn(y=20), (14.4, -1.7)),
        (Underfoot(flower_bed(P.PINK, P.WHITE)), (22.4, 0.9)),
        (Underfoot(flower_bed(P.YELLOW, P.VIOLET)), (15.6, 0.4)),
        # Over the rocks' lock, with the posts on the ground that its ends keep clear.
        (bunting(6.0), (18, -3.6)),
        (lamp, (15, -3.6)),
        (lamp, (21, -3.6)),
        (stores(), (24.9, -0.8)),
        # South of the straight way from the rocks to the coop.
        (well(P.STONE, P.TEAL), (23.3, -1.7)),
        (Underfoot(decor.sunflowers()), (20.8, -1.5)),
        (windmill(), (12.4, 28.4)),
        (cottage(P.CREAM, P.CLAY), (40.6, 16.8)),
        (cart(boulder((0.6, 0.35, 0.4), P.STONE, 1)), (13.6, -4.6)),
        (decor.signpost(), (20.2, 33.6)),
        (cart(hay), _rim("fold", -50, 1)),
        *_at_rim("pasture", hay, 60, beyond=-0.4),
        *_at_rim("fold", fence(3.6), 180, beyond=0.8),
        *_at_rim("coop", hay, -40, beyond=-0.3),
        *_at_rim("coop", Underfoot(decor.sunflowers()), 45, 135, -135, beyond=-0.5),
        *_at_rim("field", Underfoot(decor.sunflowers()), 140, -140, beyond=-0.5),
        *_at_rim("warren", vegetable_bed(), 100, -45, beyond=-0.2),
        *_at_rim("bamboo", bamboo(), -110, -75, -35, 35, 70, 105, beyond=0.4),
        *_at_rim("toadstools", giant_toadstool(P.RED), -35, -80, beyond=0.7),
        *_at_rim("bog", giant_toadstool(P.PURPLE), 10, beyond=0.9),
        *_at_rim("slime ring", stone, -50, -17, 17, 50, 85, beyond=-0.5),
        *_at_rim("beach", tent(P.SKY, P.WHITE), 60, beyond=1),
        *_at_rim("east landing", stores(), 170),
        *_at_rim("west landing", lamp, -60, 35),
        *_at_rim("hollow", ruined_arch(P.STONE), -45, beyond=0.8),
    ]


def _desert():
    arch = ruined_arch(P.SAND_LIGHT)
    return [
        (pyramid(), _rim("temple", 0, 3.2)),
        *_at_rim("temple", obelisk(), -62, -32, 32, 62, beyond=-0.8),
        *_at_rim("caravan", tent(P.TEAL, P.CREAM), -28, beyond=1.4),
        *_at_rim("caravan", cart(decor.urns()), 135, beyond=-0.5),
        *_at_rim("webs", web(), -5, beyond=0.7),
        *_at_rim("spider pit", web(), 30, -55),
        *_at_rim("dry well", well(P.SANDSTONE, P.CLAY), 125, beyond=-1),
        *_at_rim("fossils", ribcage(), -5, beyond=0.9),
        *_at_rim("dunes", ribcage().scale(0.7), -50, beyond=0.6),
        *_at_rim("goblin camp", tent(P.LEATHER, P.ROPE), -12, beyond=1.2),
        *_at_rim("goblin camp", banner(P.GREEN), 90, -110, beyond=-0.8),
        *_at_rim("ruins", arch, 25, beyond=0.6),
        *_at_rim("gulch", arch, 55, beyond=0.6),
        *_at_rim("thorns", obelisk(), -35, beyond=-0.8),
    ]


def _graveyard():
    lamp, tomb = decor.lamp_post(P.OBSIDIAN, P.FLAME_CORE), sarcophagus()
    return [
        (crypt().scale(1.25), _rim("crypt", 0, 1.8)),
        *_at_rim("crypt", standing_stone(P.TOMB_DARK, P.SWAMP), -62, -32, 32, 62, beyond=-0.8),
        *_at_rim("lychgate", lamp, 140, -140, beyond=-0.8),
        # West of the ways from the lychgate and from the patch to the old wood.
        *_at_rim("pumpkin patch", cottage(P.TOMB_DARK, P.PURPLE), -70, beyond=1.6),
        *_at_rim("pumpkin patch", cart(decor.pumpkins()), 150, beyond=-0.9),
        # Underfoot, since the ways to the old wood cross the patch.
        *_at_rim("pumpkin patch", Underfoot(decor.pumpkins()), -65, 15, 55, 180, beyond=-1.6),
        *_at_rim("allotment", well(P.TOMB_DARK, P.NAVY), 105, beyond=-0.8),
        *_at_rim("old wood", lantern_tree(), -5, beyond=0.6),
        *_at_rim("tombs", crypt().scale(0.7), 15, beyond=1.6),
        *_at_rim("tombs", tomb, 170, beyond=-1.2),
        *_at_rim("barrow", tomb, -40, -5, beyond=-0.9),
        *_at_rim("ossuary", ruined_arch(P.TOMB), 115, beyond=-0.7),
        *_at_rim("mire", giant_toadstool(P.TEAL), -50, beyond=0.6),
        *_at_rim("wisps", lamp, -135, 140, beyond=-1),
    ]


def _snowfield():
    spire, lamp = crystals(P.BLUE, P.ICE, 0.6).scale(2.2), decor.lamp_post(P.WOOD_DARK, P.FLAME_CORE)
    return [
        *_at_rim("outpost", cottage(P.WOOD, P.SNOW), 45, beyond=1.7),
        *_at_rim("outpost", lamp, 70, beyond=-1),
        *_at_rim("igloos", igloo(), -55, 38, beyond=0.3),
        *_at_rim("icefall", spire, -40, beyond=0.7),
        *_at_rim("ice ring", spire, -35, 0, 35, beyond=0.2),
        *_at_rim("snow ring", igloo().scale(1.3), 0, beyond=1.2),
        *_at_rim("howling hill", standing_stone(P.STONE_DARK, P.SKY), -50, -17, 17, 50, beyond=-0.5),
        *_at_rim("drifts", ribcage().scale(0.8), 5, beyond=0.9),
        *_at_rim("west woods", cart(log_pile()), 175, beyond=-0.6),
        *_at_rim("frozen lake", spire.scale(0.7), 125, -115, beyond=-0.6),
    ]


def _inferno():
    fire, flag = decor.brazier(), banner(P.RED, 2.4, P.OBSIDIAN)
    return [
        (volcano(), _rim("throne", 0, 7.5)),
        (throne(), _rim("throne", 0, -0.6)),
        *_at_rim("throne", fire, -35, 35, -70, 70, -145, 145, beyond=-1.2),
        *_at_rim("court", flag, -35, 35, beyond=-0.6),
        *_at_rim("court", fire, -145, 145, beyond=-0.9),
        *_at_rim("last camp", tent(P.BLUE, P.CREAM), 48, beyond=1.2),
        *_at_rim("war camp", tent(P.CRIMSON, P.CHARCOAL), 40, beyond=1.2),
        *_at_rim("war camp", flag, -110, beyond=-0.8),
        *_at_rim("hound pit", ribcage(), 0, beyond=0.3),
        *_at_rim("skull pit", horned_skull(), 0, beyond=0.3),
        *_at_rim("west ward", watchtower(), 0, beyond=1.2),
        *_at_rim("east ward", watchtower(), 0, beyond=1.2),
        *_at_rim("forge", watchtower(), -45, beyond=1.2),
        *_at_rim("west kennel", horned_skull().scale(0.6), 10, beyond=0.8),
    ]


class Underfoot(NamedTuple):
    """Small decoration beside a path, such as a flower bed, which the hero walks through instead of round."""
    mesh: Mesh


class Landmark(NamedTuple):
    mesh: Mesh
    at: tuple
    solid: bool


def landmarks():
    """[Landmark]: everything but small decoration takes up its ground."""
    placed = [one for stage in (_meadow, _desert, _graveyard, _snowfield, _inferno) for one in stage()]
    return [
        Landmark(mesh.mesh.grounded(0.7, 0.5), at, False)
        if isinstance(mesh, Underfoot)
        else Landmark(mesh.grounded(0.7, 0.5), at, True)
        for mesh, at in placed
    ]
