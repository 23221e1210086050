"""Each stage's tree and rock, in five states from full to spent. They are brighter than the scenery, to stand out from it."""
from kit import Mesh, boulder, box, cylinder, palette as P, sphere

from .nature import around, bare_tree, crystal, fir_tier, palm, palm_trunk, pebbles, puff, stump, trunk

STATES = 5


def _apple_tree(left):
    def crown(radius, seed, apples):
        fruit = (
            sphere(0.12, P.RED, 6, 4).move(z=radius * 0.94).turn(x=-12 - 26 * (i % 2), y=bearing)
            for i, (_, _, bearing) in enumerate(around(apples, 1, 160 + seed * 30))
        )
        return Mesh.join(puff(radius, P.LEAF, 0xC2EE5A, seed), fruit)

    crowns = [
        crown(0.5 + 0.08 * left, 1, left + 1).move(0, 1.45 + 0.12 * left),
        crown(0.52, 2, 0).move(0.55, 1.35, -0.15),
        crown(0.5, 3, 0).move(-0.58, 1.4, -0.1),
        crown(0.45, 4, 0).move(0.05, 1.4, 0.55),
    ]
    return Mesh.join(trunk(1.4, 0.21, P.WOOD, 7), crowns[:left])


def _coconut_palm(left):
    nuts = (sphere(0.16, P.WOOD_DARK, 6, 4).move(0.36 + x, 1.95, z) for x, z, _ in around(3, 0.25, 180)[: left - 1])
    return Mesh.join(palm(left * 2 + 1, P.LEAF, 0xC2EE5A), nuts).scale(0.92)


def _crowned_bare_tree(bark, low, high, glow):
    def tree(left):
        wood, tips = bare_tree(bark, 4, seed=5)
        crowns = (
            puff(0.62 if i == 0 else 0.46, low, high, i, int(i < 3)).glow(glow).move(*tip) for i, tip in enumerate(tips)
        )
        return Mesh.join(wood, list(crowns)[: left + (left == 4)]).scale(0.92)

    return tree


def _snowy_fir(left):
    tiers = (
        fir_tier(0.95 - 0.18 * i, 0.95, 0x2FA06E, 0x7ADB8C, P.WHITE, 8).turn(y=i * 22).move(y=0.55 + 0.46 * i)
        for i in range(4)
    )
    return Mesh.join(trunk(2.0, 0.19, P.WOOD, 7), list(tiers)[4 - left :])


def _ore_rock(stone, ore, glow, cap=None):
    def lump(radius, seed, detail):
        mesh = boulder((radius, radius * 0.92, radius * 0.9), stone, seed, 0.11, detail).gradient(
            P.darker(stone, 0.2), P.lighter(stone, 0.3)
        )
        return (mesh.capped(cap, 0.8) if cap else mesh).move(y=radius * 0.6)

    def rock(left):
        radius = 0.34 + 0.1 * left
        veins = (
            crystal(0.46, 0.14, ore, P.lighter(ore, 0.55), glow)
            .move(y=radius * 0.68)
            .turn(x=lean, y=bearing)
            .move(y=radius * 0.6)
            for lean, bearing in [(35, 215), (52, 130), (20, 60), (62, 265)][:left]
        )
        chips = [
            lump(0.33, 3, 0).move(0.58, 0, -0.3),
            lump(0.27, 4, 0).move(-0.55, 0, -0.35),
            lump(0.3, 6, 0).move(-0.45, 0, 0.45),
        ]
        return Mesh.join(lump(radius, 2, 1), veins, chips[: left - 1])

    rubble = Mesh.join(lump(0.13 + 0.03 * (i % 3), i, 0).move(x, 0, z) for i, (x, z, _) in enumerate(around(5, 0.33)))
    return rock, rubble + pebbles(stone, 1)


def _tree(standing, bark, heart=P.WOOD_LIGHT):
    return standing, stump(0.24, bark, heart) + box((0.22, 0.05, 0.1), heart, 0).turn(y=30).move(0.45, 0.03, -0.25)


def harvestables():
    """{model name: mesh}"""
    kinds = {
        "Tree_Meadow": _tree(_apple_tree, P.WOOD),
        "Tree_Desert": (_coconut_palm, palm_trunk(1) + cylinder(0.16, 0.02, P.WOOD_LIGHT, sides=6).move(y=0.46)),
        "Tree_Graveyard": _tree(_crowned_bare_tree(P.BARK, 0xE8642C, P.GOLD, 0.15), P.BARK),
        "Tree_Snowfield": _tree(_snowy_fir, P.WOOD),
        "Tree_Inferno": _tree(_crowned_bare_tree(0xB8988A, P.CRIMSON, 0xFF7A45, 0.55), 0xB8988A, P.ORANGE),
        "Rock_Meadow": _ore_rock(0x9AA6C0, P.SKY, 0.3),
        "Rock_Desert": _ore_rock(0xA79AA6, P.TEAL, 0.3),
        "Rock_Graveyard": _ore_rock(P.TOMB, 0xB45CFF, 0.6),
        "Rock_Snowfield": _ore_rock(P.STONE_DARK, P.GOLD, 0.4, P.SNOW),
        "Rock_Inferno": _ore_rock(0x9C92A8, P.LAVA_HOT, 0.8),
    }
    return {
        f"{name}_{state}": (standing(STATES - 1 - state) if state < STATES - 1 else spent).grounded(0.7, 0.5)
        for name, (standing, spent) in kinds.items()
        for state in range(STATES)
    }
