"""Resource pieces, eggs, chests, power stones, the catching ball and the guide arrow."""
import numpy as np

from kit import Mesh, boulder, box, cone, lathe, palette as P, prism, sphere, star, torus, tube

PIECE_TRIANGLE_LIMIT = 80


def on_ground(mesh):
    return mesh.move(y=-mesh.bounds[0][1])


def crystal(radius, height, colour, sides=5):
    """Centred, pointed at both ends."""
    profile = [(0, -height / 2), (radius * 0.75, -height * 0.28), (radius, height * 0.2), (0, height / 2)]
    return lathe(profile, colour, sides).gradient(P.darker(colour, 0.15), colour).capped(P.lighter(colour, 0.4), 0.4).glow(0.2)


def puffy_star(radius, depth, colour, points=5, waist=0.52):
    """Faces along Z and rises to a point in the middle."""
    rim = [(x, y, 0) for x, y in star(points, radius, radius * waist)]
    front = Mesh([(a, b, (0, 0, -depth)) for a, b in zip(rim, rim[1:] + rim[:1])], colour)
    return front + front.turn(y=180)


def coin():
    face = lathe([(0, -0.05), (0.23, -0.05), (0.23, 0.05), (0.17, 0.05), (0.15, 0.03), (0, 0.03)], P.GOLD, 8).turn(x=-90)
    face = face.paint(0xF09A1A, lambda x, y, z: np.hypot(x, y) < 0.12)
    return (face + puffy_star(0.12, 0.05, P.FLAME_CORE, 4).keep(lambda x, y, z: z < 0).move(z=-0.035)).glow(0.2)


def gem():
    return lathe([(0, -0.24), (0.25, 0.05), (0.16, 0.19), (0, 0.19)], P.ROSE, 6).gradient(0xD01FD0, 0xFF9CF5).glow(0.25)


def log():
    trunk = lathe([(0, -0.3), (0.07, -0.3), (0.125, -0.3), (0.16, -0.28), (0.16, 0.28), (0.125, 0.3), (0, 0.3)], 0xB06A36, 7)
    trunk = trunk.paint(P.WOOD_LIGHT, lambda x, y, z: abs(y) > 0.299).paint(0xD99F58, lambda x, y, z: np.hypot(x, z) < 0.06)
    return (trunk + cone(0.07, 0.16, P.WOOD_DARK, 4).turn(z=-70).move(0.11, 0.05)).turn(z=90)


def rock():
    lumps = boulder((0.27, 0.21, 0.24), P.STONE, 3) + boulder(0.13, P.STONE, 5).move(0.19, -0.08, -0.13)
    return lumps.capped(P.STONE_LIGHT)


def meat():
    flesh = lathe([(0, -0.08), (0.09, -0.06), (0.19, 0.12), (0.16, 0.26), (0, 0.32)], 0xD9553B, 7, True).gradient(0xB23C30, 0xF58B4C)
    knuckle = lathe([(0, -0.06), (0.065, 0), (0, 0.06)], P.WOOL, 5, True).turn(z=70).move(0.04, -0.26).mirrored()
    return Mesh.join(flesh, lathe([(0.04, -0.25), (0.05, -0.05)], P.BONE, 5, True), knuckle).turn(z=-75)


def bone():
    knuckle = lathe([(0, -0.085), (0.09, -0.04), (0.09, 0.04), (0, 0.085)], P.WOOL, 4, True).turn(z=90).move(0.24, 0.06)
    ends = (knuckle + knuckle.move(y=-0.12)).mirrored()
    return (ends + lathe([(0.065, -0.24), (0.065, 0.24)], P.BONE, 6, True).turn(z=90)).turn(x=90)


def soul_stone(colour, shards):
    side = crystal(0.085, 0.3, colour, 4).turn(z=-35).move(0.16, -0.09, -0.02)
    return Mesh.join(crystal(0.16, 0.58, colour), [side, side.flipped()][:shards])


def pieces():
    """Each with the view of its icon."""
    return {
        "Stackable_Gold": (coin(), dict(yaw=-20, pitch=10)),
        "Stackable_Gem": (gem(), dict(yaw=10, pitch=18)),
        "Stackable_Exp": (puffy_star(0.26, 0.11, 0x58D6FF).glow(0.35), dict(yaw=-8, pitch=5)),
        "Stackable_Wood": (log(), dict(yaw=52, pitch=28)),
        "Stackable_Rock": (rock(), dict(yaw=0, pitch=25)),
        "Stackable_Meat": (meat(), dict(yaw=-20, pitch=50)),
        "Stackable_Bone": (bone(), dict(yaw=38, pitch=75)),
        "Stackable_SoulStone": (soul_stone(0x2FD9A6, 0), dict(yaw=12, pitch=10)),
        "Stackable_SoulStone2": (soul_stone(0x9B55F5, 1), dict(yaw=12, pitch=10)),
        "Stackable_SoulStone3": (soul_stone(0xFF4A2E, 2), dict(yaw=12, pitch=10)),
    }


def _egg_radius(height):
    """Height runs from 0 at the bottom to 1 at the top."""
    along = 2 * height - 1
    return 0.35 * np.sqrt(np.maximum(1 - along ** 2, 0)) * (1 - 0.17 * along)


def _on_egg(ornament, height, count, start=0):
    """A ring of ornaments whose +Y points out of the shell."""
    slope = (_egg_radius(height - 0.01) - _egg_radius(height + 0.01)) / 0.018
    return ornament.aim((0, slope, 1)).move(0, height * 0.9, _egg_radius(height) * 0.97).ring(count, start)


def _egg(low, high, *ornaments):
    heights = (1 - np.cos(np.linspace(0, np.pi, 11))) / 2
    return Mesh.join(lathe([(_egg_radius(h), h * 0.9) for h in heights], low, 14, True).gradient(low, high), ornaments)


def _band(height, colour, zigzag=0.04):
    angles = np.linspace(0, 2 * np.pi, 15)
    heights = height + zigzag * (-1) ** np.arange(15)
    radii = _egg_radius(heights) * 1.01
    return tube(np.column_stack([radii * np.sin(angles), heights * 0.9, radii * np.cos(angles)]), 0.035, colour, 4)


def eggs():
    def spot(radius, colour):
        return lathe([(radius, -0.012), (radius * 0.7, 0.012), (0, 0.022)], colour, 8, True)

    daisy = cone(0.048, 0.015, P.WHITE, 5).move(z=0.065).ring(5) + spot(0.04, P.GOLD)
    leaf = sphere((0.11, 0.025, 0.06), P.LEAF_LIGHT, 6, 4).move(0.1).turn(z=30).move(y=0.89).mirrored()
    horn = tube([(0.17, 0.7, 0), (0.33, 0.8, 0), (0.33, 1.0, 0)], (0.08, 0.06, 0), P.BONE).mirrored()
    return {
        "Egg_Meadow": _egg(P.ROSE, 0xFFE0C2, _on_egg(daisy, 0.36, 5, 15), _on_egg(daisy.scale(0.75), 0.68, 4, 55), leaf),
        "Egg_Dune": _egg(P.SANDSTONE, P.SAND_LIGHT, _band(0.33, P.CLAY), _band(0.7, P.CLAY), _on_egg(spot(0.05, P.TEAL), 0.52, 7)),
        "Egg_Cactus": _egg(P.LEAF_DARK, P.LIME, _on_egg(cone(0.045, 0.12, P.CREAM, 4), 0.35, 7), _on_egg(cone(0.04, 0.11, P.CREAM, 4), 0.65, 6, 25),
                           sphere((0.08, 0.035, 0.05), P.ROSE, 6, 3).move(0.09).turn(z=25).ring(5).move(y=0.89), sphere(0.05, P.YELLOW, 6, 4).move(y=0.93)),
        "Egg_Grave": _egg(0x4A3585, P.VIOLET, _band(0.3, P.MAGIC).glow(), _on_egg(spot(0.07, P.MAGIC).glow(), 0.58, 5), horn),
        "Egg_Frost": _egg(P.ICE_DEEP, P.SNOW, _band(0.5, P.WHITE), _on_egg(crystal(0.06, 0.34, P.SKY, 4), 0.76, 5),
                          crystal(0.08, 0.4, P.SKY, 4).move(y=0.92), _on_egg(spot(0.05, P.WHITE), 0.28, 7)),
    }


def chest(body, trim, jewel):
    arch = [(np.cos(a) * 0.29, np.sin(a) * 0.25) for a in np.linspace(0, np.pi, 7)]
    strap = box((0.12, 0.38, 0.62), trim, 0.02).move(y=0.19) + prism(np.multiply(arch, 1.1), 0.12, trim, 0.015).turn(y=90).move(y=0.42)
    planks = [box((0.8, 0.18, 0.56), P.darker(body, shade), 0.025).move(y=y) for y, shade in ((0.11, 0.18), (0.29, 0.05))]
    return Mesh.join(planks, prism(arch, 0.8, body, 0.02).turn(y=90).move(y=0.42), strap.move(0.3).mirrored(),
                     box((0.84, 0.07, 0.63), P.darker(trim, 0.12), 0.02).move(y=0.41), box((0.2, 0.24, 0.08), P.GOLD).move(0, 0.39, 0.33),
                     sphere(0.055, jewel, 6, 4).move(0, 0.39, 0.37))


def chests():
    return {"Chest_Wooden": chest(P.WOOD, P.SLATE, P.INK), "Chest_Silver": chest(P.BLUE, 0xE4ECF7, P.RED)}


def power_stone(colour, sides):
    """A cut jewel in a gold setting; every stage has its own number of sides."""
    jewel = lathe([(0, -0.14), (0.36, 0), (0.22, 0.15), (0, 0.17)], colour, sides).gradient(P.darker(colour, 0.6), colour).glow(0.15)
    jewel = jewel.capped(P.lighter(colour, 0.25), 0.95) + puffy_star(0.13, 0.01, P.WHITE, 4, 0.3).turn(x=90).move(0.07, 0.19, 0.07).glow()
    claws = sphere(0.07, P.FLAME_CORE, 6, 4).move(0, 0.04, 0.39).ring(sides, 180 / sides)
    return Mesh.join(jewel, torus(0.38, 0.06, P.GOLD, sides, 4, False), claws).turn(y=180 / sides + 180).turn(x=90).move(y=0.45)


def power_stones():
    looks = ((0x45D63A, 3), (P.ORANGE, 4), (0xA04DFF, 5), (0x35B8FF, 6), (0xFF2E3E, 8))
    return {f"PowerStone_{i}": power_stone(*look) for i, look in enumerate(looks)}


def catching_ball():
    """A seed pod: a glowing amber heart caged in teal ribs, under a leafy cap. Centred."""
    rib = tube([(0, -0.235 * np.cos(a), 0.235 * np.sin(a)) for a in np.linspace(0.2, 2.8, 7)], (0.03, 0.04, 0.04, 0.034, 0.03, 0.03, 0.03), P.TEAL, 4)
    leaf = sphere((0.12, 0.025, 0.065), P.LEAF_LIGHT, 6, 4).move(0.11).turn(z=28).move(y=0.28)
    return Mesh.join(sphere(0.23, P.GOLD, 12, 8).gradient(0xFF8A1F, 0xFFF08A).glow(0.6), rib.ring(6, 30),
                     lathe([(0, 0.17), (0.14, 0.19), (0.1, 0.255), (0, 0.29)], 0x1E9C8C, 8, True), leaf, leaf.scale(0.8).move(y=0.06).flipped(),
                     cone(0.09, 0.08, 0x1E9C8C, 6).turn(x=180).move(y=-0.22))


def guide_arrow():
    """Centred and flat, pointing along +Z."""
    outline = [(0, 0.55), (0.48, 0), (0.2, 0), (0.2, -0.5), (-0.2, -0.5), (-0.2, 0), (-0.48, 0)]
    return prism(outline, 0.2, P.YELLOW, 0.055).gradient(P.ORANGE, P.YELLOW).glow(0.55).turn(x=90)
