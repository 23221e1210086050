"""The camp's buildings, their sites before they are built, and the stage gates."""
import numpy as np

from kit import Mesh, boulder, cone, cylinder, lathe, palette as P, prism, sphere, star, torus, tube
from world import layout

from .carpentry import arch_outline, banner, barrel, beam, block, crate, flame, gabled_walls, log, log_pile, roof, skull
from .nature import around, crystals


def _hearth_stones(count):
    return Mesh.join(
        [
            boulder((0.25, 0.2, 0.22), P.STONE if i % 2 else P.STONE_LIGHT, i, 0.12).move(x, 0.12, z)
            for i, (x, z, _) in enumerate(around(11, 0.8))
        ][:count]
    )


def bonfire():
    embers = cylinder(0.72, 0.07, P.CHARCOAL, sides=11) + cone(0.5, 0.16, P.FLAME).glow().move(y=0.06)
    logs = log(0.85, 0.11).turn(z=-38).move(0.36, 0.24).ring(5, 10)
    return Mesh.join(embers, logs, _hearth_stones(11))


def bonfire_site():
    return Mesh.join(cylinder(0.72, 0.04, P.DIRT_DARK, sides=11), _hearth_stones(7), log(0.7, 0.08).turn(y=30))


def building_site(width, depth):
    """Staked-out ground with materials waiting."""
    corners = [(x * width / 2, z * depth / 2) for x, z in ((-1, -1), (1, -1), (1, 1), (-1, 1))]
    stakes = (block((0.15, 0.6, 0.15), P.WOOD, x, 0, z) for x, z in corners)
    ropes = (
        beam((a[0], 0.45, a[1]), (b[0], 0.45, b[1]), 0.035, P.CREAM) for a, b in zip(corners, corners[1:] + corners[:1])
    )
    planks = (
        block((1.1, 0.09, 0.26), P.WOOD_LIGHT, y=0.04 + 0.09 * i).turn(y=i * 17 - 10).move(0.3, 0, -0.3)
        for i in range(3)
    )
    return Mesh.join(
        block((width, 0.05, depth), P.DIRT_DARK), stakes, ropes, planks, log_pile().scale(0.7).move(-0.45, 0.04, 0.3)
    )


def home_chest():
    body = block((1.3, 0.62, 0.9), P.WOOD) + block((1.1, 0.02, 0.7), P.darker(P.WOOD_DARK, 0.5), y=0.625, bevel=0)
    return body + block((0.16, 0.64, 0.96), P.GOLD, 0.44).mirrored() + block((1.38, 0.12, 0.98), P.WOOD_DARK)


def home_chest_lid():
    """Its origin is the hinge; turning it about +X opens it."""

    def vault(radius, length, colour):
        outline = [(radius * np.cos(a), radius * 0.75 * np.sin(a)) for a in np.linspace(0, np.pi, 7)]
        return prism(outline, length, colour, 0.02).turn(y=90)

    clasp = block((0.24, 0.3, 0.1), P.GOLD, 0, -0.14, -0.47)
    return (vault(0.45, 1.3, P.lighter(P.WOOD, 0.1)) + vault(0.49, 0.16, P.GOLD).move(0.44).mirrored() + clasp).move(
        z=-layout.HOME_CHEST_HINGE[2]
    )


def monster_box():
    """A kennel with a paw over its door and two eyes looking out."""
    toes = (
        sphere((0.075, 0.09, 0.04), P.ROSE, 6, 4).move(0.24 * np.sin(a), 0.22 * np.cos(a) - 0.02)
        for a in (-1.0, -0.35, 0.35, 1.0)
    )
    paw = Mesh.join(sphere((0.16, 0.12, 0.04), P.ROSE, 8, 4).move(y=-0.05), toes)
    eyes = sphere((0.07, 0.1, 0.03), P.YELLOW, 6, 4).glow().move(0.15, 0.68, -0.9).mirrored()
    bowl = lathe([(0.26, 0), (0.2, 0.16), (0.15, 0.16), (0, 0.1)], P.RED, 8).move(0.85, 0, -1.15)
    return Mesh.join(
        block((2.1, 0.18, 1.9), P.STONE),
        gabled_walls(1.8, 1.3, 0.8, 1.6, P.CREAM).move(y=0.1),
        block((0.2, 1.25, 0.2), P.WOOD, 0.85, 0.15, -0.76).mirrored(),
        prism(arch_outline(1.1, 1.15), 0.12, P.WOOD, 0.03).move(0, 0.15, -0.8),
        prism(arch_outline(0.82, 1.0), 0.14, P.INK).move(0, 0.15, -0.82),
        eyes,
        paw.move(0, 1.56, -0.82),
        roof(2.4, 1.75, 1.0, P.BLUE).move(0, 1.3, 0.06),
        bowl,
    )


def smithy():
    """A forge house whose warm stand in front hatches eggs."""
    chimney = block((0.55, 1.5, 0.55), P.STONE, 0.7, 1.6, 0.9) + block((0.7, 0.2, 0.7), P.STONE_DARK, 0.7, 3.05, 0.9)
    house = Mesh.join(
        gabled_walls(2.2, 1.5, 0.85, 1.4, P.CREAM),
        block((2.3, 0.55, 1.5), P.STONE),
        block((0.2, 1.0, 0.2), P.WOOD_DARK, 1.03, 0.5, -0.66).mirrored(),
        block((2.2, 0.16, 0.14), P.WOOD_DARK, 0, 1.42, -0.7),
        prism(arch_outline(1.4, 1.35), 0.2, P.STONE_DARK, 0.04).move(z=-0.72),
        prism(arch_outline(1.0, 1.15), 0.22, P.FLAME).gradient(P.FLAME_CORE, P.EMBER).glow().move(z=-0.73),
        sphere((0.15, 0.19, 0.06), P.GOLD, 8, 5).move(0, 1.85, -0.72),
        roof(2.8, 1.6, 1.05, P.RED).move(0, 1.45, 0.05),
    )
    x, y, z = layout.SMITHY_EGG
    stand = Mesh.join(
        lathe([(0.66, 0), (0.66, 0.15), (0.46, 0.25), (0.46, y - 0.3), (0.62, y - 0.12), (0, y - 0.12)], P.COPPER, 10),
        torus(0.47, 0.04, P.FLAME_CORE, 10, 4).glow().move(y=0.36),
        torus(0.46, 0.15, P.STRAW, 10, 5).jitter(0.025).move(y=y - 0.03),
        cylinder(0.45, 0.1, P.ROPE).move(y=y - 0.1),
    )
    anvil = Mesh.join(
        cylinder(0.26, 0.3, P.BARK, sides=7),
        block((0.2, 0.16, 0.18), P.IRON, y=0.3),
        block((0.46, 0.16, 0.26), P.IRON, y=0.44),
        cone(0.09, 0.24, P.IRON, 5).turn(z=90).move(-0.22, 0.52),
    )
    return Mesh.join(
        house.move(z=0.65),
        chimney,
        stand.move(x, 0, z),
        anvil.move(-1.1, 0, -0.6),
        barrel().scale(0.8).move(1.1, 0, -0.5),
    )


def _gate(stone, trim, cloth, finial):
    """Two low towers with nothing between them, which would hide the hero and the way ahead."""
    inner = layout.GATE_WIDTH / 2 - 0.3
    courses = (
        block((1.2 - 0.08 * (i % 2), 0.75, 1.3 - 0.08 * (i % 2)), P.darker(stone, 0.1 * (i % 2)), y=0.4 + 0.75 * i)
        for i in range(3)
    )
    tower = Mesh.join(
        block((1.4, 0.45, 1.5), trim),
        courses,
        block((1.45, 0.35, 1.55), trim, y=2.65),
        finial.scale(0.85).move(y=3.0),
        banner(cloth, 2.9, trim).keep(lambda x, y, z: y > 1.95).move(0, -0.75, -0.62),
    )
    wing = block((1.4, 1.5, 0.9), stone, 1.25) + block((1.5, 0.25, 1.05), trim, 1.25, 1.5)
    return (tower + wing).move(inner + 0.6).mirrored()


def _gate_door(bars, bands, crest):
    half = layout.GATE_WIDTH / 2 - 0.55
    bar = block((0.2, 2.4, 0.16), bars) + cone(0.15, 0.32, bands, 4).move(y=2.4)
    return Mesh.join(
        (bar.move(x) for x in np.linspace(-half, half, 7)),
        (block((half * 2 + 0.5, 0.2, 0.24), bands, y=y) for y in (0.35, 1.2, 2.05)),
        crest.turn(x=25).move(0, 2.7, -0.2),
    )


def _gates():
    bowl = lathe([(0.25, 0), (0.5, 0.3), (0, 0.3)], P.IRON, 6)
    horn = tube([(0.3, 0.2, 0), (0.75, 0.4, 0), (0.85, 1.0, 0)], [0.17, 0.13, 0.01], P.BONE, 5)
    head = skull().scale(2.1).move(0, -0.5, 0.1)
    sun = prism(star(10, 0.68, 0.46), 0.25, P.GOLD, 0.06) + sphere((0.32, 0.32, 0.22), P.TEAL, 8, 4)
    return {
        "Desert": (_gate(P.SAND_LIGHT, P.SANDSTONE, P.TEAL, cone(0.8, 0.9, P.GOLD, 4)), _gate_door(P.WOOD, P.GOLD, sun)),
        "Graveyard": (
            _gate(P.TOMB, P.TOMB_DARK, P.PURPLE, bowl + flame(P.TEAL, P.GHOST).move(y=0.25)),
            _gate_door(P.IRON, P.SLATE, head),
        ),
        "Snowfield": (
            _gate(P.SNOW_SHADE, P.ICE_DEEP, P.NAVY, crystals(P.ICE_DEEP, P.WHITE)).capped(P.SNOW, 0.9),
            _gate_door(P.ICE, P.BLUE, prism(star(6, 0.7, 0.3), 0.25, P.NAVY, 0.05)),
        ),
        "Inferno": (
            _gate(P.ASH, P.OBSIDIAN, P.RED, bowl + flame().move(y=0.25)),
            _gate_door(P.CHARCOAL, P.EMBER, head + horn.mirrored()),
        ),
    }


def buildings():
    """{model name: mesh}"""
    standing = {
        "Bonfire": bonfire(),
        "BonfireSite": bonfire_site(),
        "HomeChest": home_chest(),
        "MonsterBox": monster_box(),
        "MonsterBoxSite": building_site(2.0, 1.8),
        "Smithy": smithy(),
        "SmithySite": building_site(2.6, 2.4) + crate(0.55).move(0.7, 0.04, 0.65),
    }
    for stage, (frame, door) in _gates().items():
        standing.update({f"Gate_{stage}": frame, f"GateDoor_{stage}": door})
    return {
        **{name: mesh.grounded(0.6, 0.45) for name, mesh in standing.items()},
        "HomeChestLid": home_chest_lid(),
        "Flame": flame(sides=7),
    }
