"""Small ink-outlined symbols, drawn on a 100 x 100 grid."""

from .picture import *

BONE = "#f6f0e2"
LEATHER = "#c47a3d"
SKIN = "#ffd2a8"
PAPER = "#ffeab8"
UP_ARROW = path("M50 13L83 50 64 50 64 82 36 82 36 50 17 50Z").soft(7)
HEART = path("M50 85C22 66 9 51 9 35C9 11 41 6 50 29C59 6 91 11 91 35C91 51 78 66 50 85Z")
BOLT = path("M60 9L21 55 45 55 38 87 79 39 54 39Z").soft(4)
FLAME = path("M50 7C56 25 78 34 78 58C78 76 65 86 50 86C35 86 22 76 22 58C22 48 27 41 32 35C34 42 37 45 40 46C38 32 42 17 50 7Z")
EGG = path("M50 9C68 9 81 38 81 58C81 77 68 88 50 88C32 88 19 77 19 58C19 38 32 9 50 9Z")


def sword(turn):
    parts = [(path("M50 -1L60 12 59 62 41 62 40 12Z"), STEEL), (path("M50 -1L60 12 59 62 50 62Z"), "#a5b6d4"),
             (path("M50 68L50 88").line(10), LEATHER), (path("M33 66L67 66").line(10), YELLOW), (disc(50, 91, 7), YELLOW)]
    return [(shape.moved(turn=turn), colour) for shape, colour in parts]


def shine(data):
    return path(data).line(5), WHITE


def chevron(turn):
    return [(path("M38 19L68 48 38 77").line(18).moved(turn=turn), WHITE)]


def question(colour):
    return [(path("M31 32C31 10 70 10 70 32C70 46 50 44 50 57").line(16), colour), (disc(50, 81, 9.5), colour)]


def exclamation(colour):
    return [(path("M41 14L59 14 54 55 46 55Z").soft(10), colour), (disc(50, 80, 10), colour)]


def cog():
    teeth = [(box(41, 9, 18, 22, 4).moved(turn=turn, about=(50, 48)), STEEL) for turn in range(0, 360, 45)]
    return teeth + [(disc(50, 48, 29), STEEL), (disc(50, 48, 12), NAVY)]


GLYPHS = {
    "Close": [(path("M24 23L76 75M76 23L24 75").line(19), WHITE)],
    "Check": [(path("M19 51L41 73 82 25").line(19), GREEN)],
    "Plus": [(path("M50 19L50 79M20 49L80 49").line(21), WHITE)],
    "PlusGreen": [(path("M50 19L50 79M20 49L80 49").line(21), GREEN)],
    "Left": chevron(180),
    "Right": chevron(0),
    "ArrowUp": [(UP_ARROW, GREEN), shine("M47 23L33 40")],
    "ArrowRight": [(UP_ARROW.moved(turn=90), GREEN)],
    "Lock": [(path("M32 46L32 32C32 8 68 8 68 32L68 46").line(11), STEEL), (box(17, 42, 66, 46, 12), YELLOW),
             (disc(50, 60, 7.5), INK), (path("M50 62L50 75").line(7), INK)],
    "Clock": [(disc(50, 48, 40), BLUE), (disc(50, 48, 30), WHITE), (path("M50 29L50 49 64 57").line(7), INK)],
    "Map": [(path("M10 22L36 14 36 76 10 84Z"), PAPER), (path("M36 14L64 22 64 84 36 76Z"), "#ecc98a"),
            (path("M64 22L90 14 90 76 64 84Z"), PAPER), (path("M20 68C30 44 46 72 58 50").line(4.5), GREEN),
            (path("M66 32L80 46M80 32L66 46").line(6.5), RED)],
    "Pin": [(path("M50 88C36 68 21 56 21 37C21 0 79 0 79 37C79 56 64 68 50 88Z"), RED), (disc(50, 37, 12), WHITE)],
    "QuestNew": exclamation(YELLOW),
    "QuestDone": question(YELLOW),
    "QuestActive": [(disc(x, 50, 9), WHITE) for x in (20, 50, 80)],
    "Question": question(WHITE),
    "Star": [(star(50, 52, 40, 20).soft(8), YELLOW), shine("M49 26L43 40")],
    "Heart": [(HEART, RED), shine("M20 34C20 27 25 23 31 23")],
    "Skull": [(box(31, 58, 38, 29, 8), "#ddd3c2"), (oval(50, 42, 37, 32), BONE), (disc(35, 46, 10), INK), (disc(65, 46, 10), INK),
              (path("M50 57L54 65 46 65Z").soft(2), INK), (path("M43 78L43 86M57 78L57 86").line(3.5), INK)],
    "Home": [(box(22, 42, 56, 44, 5), CREAM), (path("M50 13L87 48 13 48Z").soft(8), RED), (box(41, 59, 18, 27, 5), LEATHER)],
    "Crown": [(path("M14 28L33 47 50 18 67 47 86 28 79 77 21 77Z").soft(7), YELLOW), (disc(50, 61, 8), RED)],
    "Sword": sword(45),
    "Swords": sword(-45) + sword(45),
    "Shield": [(path("M50 9C62 16 74 18 85 18C87 56 76 76 50 88C24 76 13 56 15 18C26 18 38 16 50 9Z"), STEEL),
               (path("M50 20C59 25 67 27 76 27C76 54 68 68 50 78C32 68 24 54 24 27C33 27 41 25 50 20Z"), BLUE)],
    "Bolt": [(BOLT, YELLOW)],
    "Target": [(disc(50, 48, 40), RED), (disc(50, 48, 29), WHITE), (disc(50, 48, 19), RED), (disc(50, 48, 8), WHITE)],
    "Bag": [(arc(50, 22, 11, 180, 360).line(6), "#8c5230"), (box(9, 50, 82, 30, 9), "#8c5230"), (box(18, 20, 64, 68, 18), LEATHER),
            (box(31, 62, 38, 20, 7), "#a5622f"), (path("M18 38C18 26 26 20 36 20L64 20C74 20 82 26 82 38C82 60 18 60 18 38Z"), "#e9a458"),
            (box(43, 45, 14, 16, 4), YELLOW)],
    "Boot": [(path("M34 16L64 16 64 50C80 54 90 60 90 76L32 76Z").soft(3), LEATHER), (box(29, 74, 63, 11, 5), "#7a4630"),
             (box(29, 11, 40, 14, 6), CREAM),
             (path("M47 48C40 34 22 32 7 26C7 36 11 41 17 43L12 47C16 54 22 55 27 55L25 60C36 66 52 60 47 48Z"), "#d6f0ff")],
    "Paw": [(path("M50 44C62 44 66 56 74 63C86 76 72 90 60 85C54 82 46 82 40 85C28 90 14 76 26 63C34 56 38 44 50 44Z"), "#ffb26b")]
           + [(oval(x, y, 9.5, 12.5), "#ffb26b") for x, y in ((17, 44), (37, 23), (63, 23), (83, 44))],
    "Fist": [(box(31, 70, 42, 18, 5), RED), (box(18, 30, 66, 44, 17), "#f0b184")]
            + [(path(f"M{x} {y}L{x} 44").line(14.5), SKIN) for x, y in ((27, 24), (43, 19), (59, 21), (75, 27))]
            + [(path("M35 20L35 46M51 18L51 46M67 23L67 46").line(2.5), "#a8623f"), (path("M20 48C20 60 34 58 50 57").line(19), "#a8623f"),
               (path("M20 48C20 60 34 58 50 57").line(15), SKIN)],
    "Hammer": [(path("M50 30L50 90").line(12).moved(turn=38), LEATHER), (box(23, 16, 54, 28, 7).moved(turn=38), STEEL)],
    "Anvil": [(path("M8 26L90 26 90 40C76 42 68 48 68 58L80 78 28 78 40 58C40 50 20 48 8 26Z").soft(4), "#8794b5"),
              (path("M12 27L88 27").line(7), STEEL)],
    "Campfire": [(FLAME.moved(dy=-7, scale=0.9), ORANGE), (FLAME.moved(dy=7, scale=0.48), YELLOW),
                 (path("M18 70L82 84").line(12), "#96582e"), (path("M82 70L18 84").line(12), LEATHER)],
    "Flame": [(FLAME, ORANGE), (FLAME.moved(dy=17, scale=0.5), YELLOW)],
    "Scroll": [(box(21, 16, 58, 64), PAPER), (box(13, 10, 74, 15, 7), "#e8bd78"), (box(13, 72, 74, 15, 7), "#e8bd78"),
               (path("M33 37L67 37M33 49L67 49M33 61L54 61").line(5), "#a9784a")],
    "Egg": [(EGG, CREAM), (path("M23 58L34 48 45 60 56 48 67 60 77 51").line(8), ORANGE)],
    "Card": [(box(22, 13, 50, 68, 9).moved(dx=-5, turn=-14), PURPLE), (box(28, 15, 50, 68, 9).moved(dx=3, turn=10), BLUE),
             (star(56, 51, 16, 8).soft(2), WHITE)],
    "Cog": cog(),
    "Sound": [(path("M13 37L29 37 49 19 49 79 29 61 13 61Z").soft(5), WHITE), (arc(52, 49, 17, -42, 42).line(7), WHITE),
              (arc(52, 49, 34, -46, 46).line(7), WHITE)],
    "Vibrate": [(box(31, 11, 38, 74, 9), WHITE), (box(37, 20, 26, 50, 3), BLUE), (path("M14 34L14 62M86 34L86 62").line(7), WHITE)],
    "Swap": [(UP_ARROW.moved(dx=-19, dy=-8, scale=0.6), GREEN), (UP_ARROW.moved(dx=19, dy=8, turn=180, scale=0.6), ORANGE)],
    "Angry": [(path("M40 16C40 32 32 40 16 40").line(11).moved(turn=turn), RED) for turn in range(0, 360, 90)],
}


def icon_picture():
    return Picture(100, 100, 1.28)


def build():
    for name, layers in GLYPHS.items():
        icon_picture().sticker(*layers).save(f"UI/Sprites/Icon_{name}", pixels_per_unit=2)
