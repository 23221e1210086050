"""What each stage looks like: its ground, cliffs and pools, and what is scattered over it."""
from typing import NamedTuple

from kit import palette as P
from props import nature as N
from props.carpentry import barrel, log

from . import decor as D
from . import layout


class Liquid(NamedTuple):
    edge: int
    shallow: int
    deep: int
    glow: float
    afloat: list


class Theme(NamedTuple):
    """The lists of meshes are drawn from at random, so a mesh listed twice is twice as common."""

    ground: int
    light: int
    dark: int
    path: int
    path_edge: int
    shore: int
    cliff: tuple  # foot, face, lip
    shade: tuple  # what shadows multiply the ground by
    paving: tuple  # joints, two tiles, inlay
    marks: tuple  # the name of a pattern on the ground, its colour and its glow
    pools: Liquid
    tall: list  # beyond the walkable ground, wherever it hides nothing
    low: list  # along the edge of the walkable ground, and between the tall things
    features: list  # solid, inside clearings
    cover: list  # walked through


def sea():
    return Liquid(P.FOAM, P.WATER, P.WATER_DEEP, 0.5, [D.ripple(P.lighter(P.WATER, 0.5))])


def _meadow():
    bushes = [N.bush(0x1F7A58, 0x56C25A, berries, seed) for seed, berries in enumerate((None, None, P.WHITE, P.ROSE))]
    stones = [N.rocks(P.STONE, seed, P.GRASS_LIGHT).scale(0.8) for seed in (1, 4)]
    return Theme(
        P.GRASS,
        P.mix(P.GRASS, P.GRASS_LIGHT, 0.7),
        P.mix(P.GRASS, P.GRASS_DARK, 0.5),
        P.DIRT,
        P.mix(P.DIRT, P.DIRT_DARK, 0.4),
        P.SAND_LIGHT,
        (P.WOOD_DARK, P.DIRT_DARK, P.GRASS_DARK),
        (0.5, 0.62, 0.78),
        (P.GRASS_DARK, P.STONE_LIGHT, 0xBEC4CF, P.mix(P.TEAL, P.STONE)),
        ("specks", P.lighter(P.GRASS_LIGHT, 0.1), 0),
        sea()._replace(afloat=[D.lily_pad(), D.lily_pad(P.PINK), D.ripple(P.FOAM)]),
        tall=[
            N.fir(P.LEAF_DARK, P.LEAF),
            N.fir(0x1F7A58, 0x55B85A),
            N.round_tree(P.LEAF_DARK, P.GREEN, 1),
            N.round_tree(P.LEAF_DARK, 0x6CC653, 2),
        ]
        * 2
        + [N.round_tree(P.ROSE, 0xFFD3E0, 3)],
        low=bushes * 2 + stones,
        features=[
            bushes[2],
            bushes[3],
            D.sunflowers(),
            log(1.2, 0.22).capped(P.GRASS_DARK, 0.9),
            N.toadstools(P.RED).scale(1.7),
        ],
        cover=[N.tuft(P.GRASS_DARK, P.GRASS_LIGHT)] * 7
        + [N.tuft(P.LEAF, P.LIME, 0.5)] * 2
        + [D.clover(P.GRASS_DARK)] * 2
        + [
            N.flowers(P.WHITE),
            N.flowers(P.WHITE),
            N.flowers(P.YELLOW, P.ORANGE),
            N.flowers(P.PINK),
            N.flowers(P.VIOLET, P.WHITE),
            D.fern(P.LEAF, P.LEAF_LIGHT),
            N.toadstools(P.RED).scale(0.7),
        ],
    )


def _desert():
    stones = [N.rocks(P.SANDSTONE, seed) for seed in (2, 5, 8)]
    return Theme(
        P.SAND,
        P.mix(P.SAND, P.SAND_LIGHT, 0.6),
        P.mix(P.SAND, P.SAND_DARK, 0.6),
        0xE8A868,
        0xD9955A,
        0xB5D064,
        (P.SANDSTONE_DARK, P.SANDSTONE, P.SAND_DARK),
        (0.76, 0.6, 0.62),
        (P.SANDSTONE, P.SAND_LIGHT, 0xF0C98E, P.mix(P.TEAL, P.SAND, 0.3)),
        ("ripples", P.SAND_DARK, 0),
        Liquid(P.FOAM, 0x5FE3D4, 0x25B5CC, 0.5, [D.lily_pad(P.WHITE), D.ripple(P.FOAM)]),
        tall=[D.saguaro(), D.saguaro().flipped(), D.hoodoo(), D.hoodoo().scale(1.2, 0.8, 1.2), stones[0].scale(1.7)],
        low=stones * 2 + [D.barrel_cactus(), N.bush(P.WOOD, P.STRAW), D.fern(P.LEAF_DARK, P.TEAL).scale(1.3, 3, 1.3)],
        features=[D.urns(), D.column(P.SAND_LIGHT, 0.7), D.barrel_cactus(), D.barrel_cactus(), D.saguaro().scale(0.7)],
        cover=[N.tuft(P.WOOD, P.STRAW)] * 4
        + [N.tuft(P.CACTUS, P.LIME)] * 2
        + [N.pebbles(P.SANDSTONE, seed) for seed in range(4)]
        + [D.fern(P.CACTUS, P.LIME), N.flowers(P.ROSE, leaf=P.CACTUS)],
    )


def _graveyard():
    graves = [D.headstone(), D.headstone(P.STONE).flipped(), D.grave_cross()]
    return Theme(
        P.MOSS,
        P.mix(P.MOSS, P.MOSS_LIGHT, 0.7),
        P.mix(P.MOSS, P.MOSS_DARK, 0.6),
        0x8A7F9E,
        0x6C6888,
        P.MOSS_DARK,
        (P.OBSIDIAN, P.TOMB_DARK, P.MOSS_DARK),
        (0.58, 0.56, 0.78),
        (P.MOSS_DARK, 0x9692B5, 0x827EA3, P.MOSS_LIGHT),
        ("specks", 0xC98A4B, 0),
        Liquid(P.GHOST, P.SWAMP, 0x2FA37C, 0.8, [D.bubble(P.GHOST), D.bubble(P.LIME), D.lily_pad(P.VIOLET)]),
        tall=[N.bare_tree(P.DEADWOOD, 4, seed)[0] for seed in (1, 2)]
        + [N.fir(0x2B3560, 0x4C6A8A), N.fir(0x33305E, 0x6B5A9E), N.round_tree(0x45357A, P.PURPLE, 4)],
        low=graves
        + [
            N.bush(0x3A3566, 0x7A68B0, None, 1),
            N.bush(0x2B4A5C, P.MOSS_LIGHT, P.GHOST, 2),
            N.rocks(P.TOMB_DARK, 3, P.MOSS_LIGHT),
            D.railings(),
        ],
        features=graves * 2 + [D.pumpkins(), D.pumpkins(), D.lamp_post(P.OBSIDIAN, P.FLAME_CORE)],
        cover=[N.tuft(P.MOSS_DARK, P.lighter(P.MOSS_LIGHT))] * 8
        + [N.tuft(P.DEADWOOD, P.VIOLET)] * 2
        + [
            N.toadstools(P.MAGIC, 0.8).scale(0.75),
            N.flowers(P.VIOLET, P.GHOST, P.MOSS_DARK, 0.6),
            D.candles(),
            N.pebbles(P.TOMB),
            D.clover(P.MOSS_DARK),
        ],
    )


def _snowfield():
    ice = N.crystals(P.BLUE, P.ICE, 0.6)
    return Theme(
        0xD8E5F6,
        0xE8F0FA,
        0xC6D8F2,
        0xA9BFE4,
        0xBCD0EE,
        P.ICE,
        (0x4E6FAE, 0x86AEDD, P.SNOW),
        (0.58, 0.7, 0.92),
        (P.ICE_DEEP, 0xC8EEFC, P.ICE, P.ICE_DEEP),
        ("ripples", 0xB4CAEC, 0),
        Liquid(P.WHITE, 0x7CCBF2, 0x3F8AD8, 0.5, [D.floe(P.SNOW, seed) for seed in (1, 4)]),
        tall=[N.fir(0x1F5F66, P.PINE, P.SNOW), N.fir(0x27557A, 0x3F8F9C, P.SNOW)] * 3 + [ice.scale(1.5)],
        low=[
            D.snowdrift(1),
            D.snowdrift(2),
            N.rocks(P.STONE_DARK, 2, P.SNOW),
            N.rocks(P.SLATE, 6, P.SNOW),
            ice.scale(0.7),
            N.fir(0x1F5F66, P.PINE, P.SNOW).scale(0.42),
        ],
        features=[
            D.ice_blocks(),
            ice.scale(0.8),
            N.fir(0x1F5F66, P.PINE, P.SNOW).scale(0.45),
            log(1.2, 0.22).capped(P.SNOW),
            barrel().capped(P.SNOW),
        ],
        cover=[N.tuft(0x7FA3C9, P.WHITE)] * 3
        + [N.tuft(P.PINE, P.ICE)] * 2
        + [
            D.snowdrift(3).scale(0.45),
            D.snowdrift(5).scale(0.35),
            N.pebbles(P.STONE),
            ice.scale(0.28),
            N.flowers(P.BLUE, P.WHITE, P.PINE),
        ],
    )


def _inferno():
    embers = N.crystals(P.EMBER, P.LAVA_HOT, 0.8)
    return Theme(
        0x7A5055,
        P.ASH_LIGHT,
        P.ASH,
        0xAD7A66,
        0x94625A,
        0xA8453A,
        (P.OBSIDIAN, P.BASALT, P.ASH),
        (0.58, 0.52, 0.68),
        (P.OBSIDIAN, 0x85697A, 0x6F586C, P.COPPER),
        ("cracks", P.FLAME, 1),
        Liquid(
            P.EMBER,
            P.LAVA,
            0xFFA126,
            1,
            [D.bubble(P.FLAME_CORE), D.floe(P.BASALT, 2).scale(0.7), D.ripple(P.FLAME_CORE, 1)],
        ),
        tall=[
            D.spikes(),
            D.spikes().flipped(),
            D.basalt_columns(1).scale(1.5),
            N.bare_tree(P.OBSIDIAN, 3, 7)[0],
            embers.scale(1.4),
        ],
        low=[
            D.basalt_columns(2).scale(0.8),
            D.basalt_columns(3).scale(0.7),
            N.rocks(P.BASALT, 1),
            N.rocks(P.ASH, 5),
            D.vent(),
            D.spikes().scale(0.5),
        ],
        features=[D.vent(), D.skull_heap(), D.brazier(), embers.scale(0.7), D.spikes().scale(0.55)],
        cover=[N.pebbles(P.BASALT, seed) for seed in range(4)]
        + [N.tuft(P.BASALT, P.EMBER)] * 4
        + [embers.scale(0.25), N.flowers(P.FLAME, P.FLAME_CORE, P.BASALT, 0.9)],
    )


def themes():
    return {
        layout.MEADOW: _meadow(),
        layout.DESERT: _desert(),
        layout.GRAVEYARD: _graveyard(),
        layout.SNOWFIELD: _snowfield(),
        layout.INFERNO: _inferno(),
    }
