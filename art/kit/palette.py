"""The game's one palette. A colour is an sRGB integer, 0xRRGGBB."""
import numpy as np

# Basics
WHITE, CREAM, INK, BLACK = 0xFFFFFF, 0xFFF3D6, 0x2B2340, 0x1E1A26
GREY, SLATE, CHARCOAL = 0xA9AEBB, 0x6B7288, 0x403C4E
RED, ORANGE, YELLOW, LIME, GREEN = 0xEE4B48, 0xFF9433, 0xFFD740, 0xA8E04A, 0x4CBB52
TEAL, SKY, BLUE, NAVY = 0x2EC4B0, 0x7FD4FF, 0x3F8CF0, 0x2F4590
PURPLE, VIOLET, PINK, ROSE, CRIMSON = 0x8E55D9, 0xC19BFF, 0xFF9DBE, 0xF2608C, 0xB02A40

# Materials
WOOD, WOOD_LIGHT, WOOD_DARK, BARK = 0xC4874A, 0xF0C888, 0x7D4E30, 0x96603A
STONE, STONE_LIGHT, STONE_DARK = 0xA3A9B8, 0xD3D6DE, 0x717A90
IRON, STEEL, GOLD, COPPER = 0x565D73, 0xCBD8E6, 0xFFC233, 0xDD7F46
LEATHER, ROPE, STRAW, CLAY = 0x9A5B36, 0xE0C184, 0xF2CF66, 0xD9704A
FLAME, FLAME_CORE, MAGIC = 0xFF7A1F, 0xFFE766, 0x6FF5E4

# Characters
SKIN, SKIN_TAN, BLUSH, HAIR = 0xFFD2A8, 0xD99B6C, 0xFF9A94, 0x74432A
WOOL, BONE, FUR, FUR_LIGHT, FUR_DARK, FUR_GREY = 0xFFF8EC, 0xF2E9D0, 0xB5763F, 0xEBC590, 0x6A452F, 0x8D95AB

# Meadow
GRASS, GRASS_LIGHT, GRASS_DARK = 0x84CC4E, 0xA6DD5E, 0x5DB049
LEAF, LEAF_LIGHT, LEAF_DARK = 0x47B04B, 0x8FDB52, 0x27834F
DIRT, DIRT_DARK, WATER, WATER_DEEP, FOAM = 0xE8C583, 0xB98851, 0x56D2E6, 0x2F9EDB, 0xE6FCFF

# Desert
SAND, SAND_LIGHT, SAND_DARK = 0xF2CB7E, 0xFBE2A4, 0xE3AC62
SANDSTONE, SANDSTONE_DARK, CACTUS = 0xE08E55, 0xB4603F, 0x54AD62

# Graveyard
MOSS, MOSS_LIGHT, MOSS_DARK = 0x587F7A, 0x6E9985, 0x48626F
TOMB, TOMB_DARK, DEADWOOD, SWAMP, GHOST = 0xA5A3C4, 0x625C85, 0x5A4560, 0x6FD67A, 0xB8FFE6

# Snowfield
SNOW, SNOW_SHADE, ICE, ICE_DEEP, PINE = 0xF2F8FF, 0xC9DDF5, 0xA3E4FA, 0x5AAEE8, 0x2F8A78

# Inferno
ASH, ASH_LIGHT, BASALT, OBSIDIAN = 0x6B4850, 0x8C5C58, 0x453442, 0x2E2440
LAVA, LAVA_HOT, EMBER = 0xFF5A1A, 0xFFC933, 0xD9362B


def channels(colour):
    """The sRGB channels of a colour, 0 to 255."""
    return colour >> 16 & 255, colour >> 8 & 255, colour & 255


def linear(colour):
    srgb = np.array(channels(colour)) / 255
    return np.where(srgb <= 0.04045, srgb / 12.92, ((srgb + 0.055) / 1.055) ** 2.4)


def mix(first, second, amount=0.5):
    red, green, blue = (round(a + (b - a) * amount) for a, b in zip(channels(first), channels(second)))
    return red << 16 | green << 8 | blue


def lighter(colour, amount=0.25):
    return mix(colour, 0xFFFDF0, amount)


def darker(colour, amount=0.25):
    """Darkens toward a cool violet, which keeps shade from looking muddy."""
    return mix(colour, 0x241A45, amount)
