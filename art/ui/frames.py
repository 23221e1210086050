"""Sliced panels, buttons, bars, rarity frames and the on-screen controls."""

from .picture import *

FOLDER = "UI/Sprites/"
EDGE = 2.5
RARITIES = ["#6d6f8c", "#b0b0b0", "#93e923", "#66d2ff", "#ff9bff", "#ffb42d", "#50ffbf", "#fd6ea9", "#f49234"]
BUTTONS = {"Green": GREEN, "Blue": BLUE, "Yellow": YELLOW, "Orange": ORANGE, "Red": RED, "Purple": PURPLE,
           "Grey": GREY, "Navy": NAVY, "White": "#f4f4f4"}


def slab(picture, width, height, radius, colour, lip, lip_colour=None, x=0, y=0):
    """An ink-edged plate standing on a darker lip. Returns its face."""
    picture.paint(box(x + 0.5, y + 0.5, width - 1, height - 1, radius), INK)
    inset = EDGE + 0.5
    body = (x + inset, y + inset, width - 2 * inset)
    picture.paint(box(*body, height - 2 * inset, radius - EDGE), lip_colour or darker(colour, 0.38))
    face_height = height - 2 * inset - lip
    face = box(*body, face_height, min(radius - EDGE, face_height / 2))
    picture.paint(face, lighter(colour, 0.5))
    with picture.inside(face):
        picture.paint(face.moved(dy=2.2), colour)
    return face


def glossy(width, height, radius, colour, lip):
    picture = Picture(width, height)
    face = slab(picture, width, height, radius, colour, lip)
    with picture.inside(face):
        picture.paint(face, vertical(0, height, (0, WHITE, 0.3), (0.55, WHITE, 0), (1, WHITE, 0)))
    glint = 3 + radius * 0.42
    return picture.paint(oval(glint, glint, 3.6, 2.1).moved(turn=-38, about=(glint, glint)), WHITE, 0.85)


def panels():
    for name, colour, lip_colour in (("Panel", CREAM, "#dcb98a"), ("Panel_Dark", NAVY, None),
                                     ("Panel_Blue", "#4b8fe0", None), ("Panel_White", WHITE, "#bfbfc8")):
        picture = Picture(96, 96)
        slab(picture, 96, 96, 26, colour, 9, lip_colour)
        picture.save(FOLDER + name, (30, 38, 30, 30))
    for name, colour, lip_colour in (("Card", "#fffdf6", "#e2c79e"), ("Card_Green", "#d6f7b0", "#8cc85e"),
                                     ("Card_Gold", "#ffe88c", "#eba83a"), ("Card_Dark", "#565a96", None)):
        picture = Picture(56, 56)
        slab(picture, 56, 56, 16, colour, 5, lip_colour)
        picture.save(FOLDER + name, (18, 23, 18, 18))
    for name, colour in (("Inset", "#eedab2"), ("Inset_Dark", "#2f3059"), ("Slot", "#d9c094")):
        well = box(0.5, 0.5, 47, 47, 14)
        picture = Picture(48, 48).paint(well, darker(colour, 0.2))
        with picture.inside(well):
            picture.paint(well.moved(dy=3.5), colour)
        picture.save(FOLDER + name, (16, 16, 16, 20))
    Picture(64, 64).paint(box(4, 4, 56, 56, 16).line(3), INK, grow=2).paint(box(4, 4, 56, 56, 16).line(3.5), WHITE) \
        .save(FOLDER + "Slot_Highlight", 24)


def plain_shapes():
    Picture(4, 4).paint(box(0, 0, 4, 4), WHITE).save(FOLDER + "White", 0)
    Picture(32, 32).paint(box(0, 0, 32, 32, 12), WHITE).save(FOLDER + "Rounded", 13)
    Picture(16, 16).paint(box(0, 0, 16, 16, 5), WHITE).save(FOLDER + "Rounded_Small", 6)
    Picture(128, 128).paint(disc(64, 64, 63), WHITE).save(FOLDER + "Circle", 0)
    Picture(128, 128).paint(disc(64, 64, 54).line(18), WHITE).save(FOLDER + "Circle_Ring", 0)
    Picture(4, 64).paint(box(0, 0, 4, 64), vertical(0, 64, (0, WHITE, 1), (1, WHITE, 0))).save(FOLDER + "Fade", 0)
    Picture(128, 128).paint(box(0, 0, 128, 128), radial(64, 64, 90, (0.5, WHITE, 0), (0.75, WHITE, 0.35), (1, WHITE, 1))) \
        .save(FOLDER + "Vignette", 0)
    pill = box(0, 0, 40, 32, 16)
    Picture(40, 32).paint(pill, WHITE).save(FOLDER + "Pill", (17, 15, 17, 15))
    Picture(40, 32).paint(pill, INK, 0.72).save(FOLDER + "Pill_Dark", (17, 15, 17, 15))


def buttons():
    for name, colour in BUTTONS.items():
        glossy(64, 64, 18, colour, 7).save(f"{FOLDER}Button_{name}", (22, 28, 22, 22))
        glossy(80, 80, 39.5, colour, 6).save(f"{FOLDER}ButtonRound_{name}", 0)
    cross = path("M22 20L42 40M42 20L22 40").line(7.5)
    glossy(64, 64, 20, RED, 6).paint(cross.moved(dy=1), darker(RED, 0.5), grow=1.5).paint(cross.moved(dy=-1), WHITE) \
        .save(FOLDER + "Button_Close", 0)


def ribbons():
    for name, colour in (("Ribbon", ORANGE), ("Ribbon_Blue", BLUE), ("Ribbon_Green", GREEN), ("Ribbon_Purple", PURPLE)):
        picture = Picture(160, 76)
        for tail in ("M5 21L48 21 48 70 5 70 16 45Z", "M155 21L112 21 112 70 155 70 144 45Z"):
            picture.paint(path(tail).soft(3), INK, grow=EDGE).paint(path(tail).soft(3), darker(colour, 0.22))
        picture.paint(path("M29 58L49 58 49 71ZM131 58L111 58 111 71Z"), darker(colour, 0.62))
        face = slab(picture, 112, 62, 11, colour, 5, x=24)
        picture.paint(face, vertical(0, 60, (0, WHITE, 0.28), (0.7, WHITE, 0)))
        picture.save(FOLDER + name, (56, 0, 56, 0))


def bars():
    Picture(32, 24).paint(box(0, 0, 32, 24, 10), INK).paint(box(2.5, 2.5, 27, 19, 7.5), "#45406b") \
        .save(FOLDER + "Bar_Back", 10)
    for name in ("Green", "Blue", "Yellow", "Red", "Purple", "White"):
        colour, body = BUTTONS[name], box(0, 0, 24, 18, 7)
        picture = Picture(24, 18).paint(body, darker(colour, 0.2)).paint(box(0, 0, 24, 15, 7), colour)
        picture.paint(box(4, 2, 16, 4, 2), WHITE, 0.45).save(f"{FOLDER}Bar_{name}", 7)
    # A cropped (filled) image cannot be sliced, so these have square ends and go under a rounded mask or frame.
    Picture(8, 18).paint(box(0, 0, 8, 18), vertical(0, 18, (0, WHITE), (0.4, WHITE), (0.45, "#e4e4e4"), (1, "#c4c4c4"))) \
        .save(FOLDER + "Bar_Flat", 0)
    Picture(32, 24).paint(box(0, 0, 32, 24, 10), INK).erase(box(2.5, 2.5, 27, 19, 7.5)).save(FOLDER + "Bar_Frame", 10)


def rarities():
    for rarity, colour in enumerate(RARITIES):
        picture = Picture(96, 96)
        slab(picture, 96, 96, 18, colour, 5)
        window = box(8, 9, 80, 74, 11)
        deep = darker(colour, 0.3) if rarity < 8 else "#b5352f"
        picture.paint(window, radial(48, 46, 52, (0, lighter(colour, 0.5)), (1, deep)))
        if rarity >= 5:
            with picture.inside(window):
                for turn in range(0, 360, 36):
                    picture.paint(path("M48 46L38 -20 58 -20Z").moved(turn=turn, about=(48, 46)), WHITE, 0.2)
        if rarity >= 7:
            for x, y in ((12, 12), (84, 12), (12, 80), (84, 80)):
                picture.sticker((star(x, y, 7, 4, 4), "#fff1a8"), outline=1.5, lip=0)
        picture.save(f"{FOLDER}Rarity_Frame_{rarity}", (22, 26, 22, 22))
        rarity_label(rarity, colour)


def rarity_label(rarity, colour):
    names = ["-", "COMMON", "SUPERIOR", "MAGIC", "RARE", "UNIQUE", "LEGENDARY", "ANCIENT", "EPIC"]
    plate = path("M16 5L124 5 135 17 124 29 16 29 5 17Z").soft(3)
    word = lettering(names[rarity], 70, 23.5, 18)
    Picture(140, 36).sticker((plate, colour), outline=EDGE, lip=1.5).paint(word, INK, grow=2.2).paint(word, WHITE) \
        .save(f"{FOLDER}Rarity_Label_{rarity}", 0)


def bubbles():
    picture = Picture(64, 64)
    slab(picture, 64, 64, 20, WHITE, 4, "#cfd0e2")
    picture.save(FOLDER + "Bubble", (22, 26, 22, 22))
    tail = path("M3 0L16 17 29 0Z")
    picture = Picture(32, 24).paint(path("M6 6L16 18 26 6").line(2), INK, grow=EDGE)
    picture.paint(tail, "#cfd0e2").paint(tail.moved(dy=-5), WHITE).save(FOLDER + "Bubble_Tail", 0)
    pin = path("M38 74L48 89 58 74Z").soft(2)
    Picture(96, 96).sticker((pin, "#e4e4f0"), (box(8, 4, 80, 72, 24), WHITE), outline=3, lip=1.5).save(FOLDER + "Bubble_Pin", 0)


def badges():
    Picture(32, 32).sticker((disc(16, 15, 12), RED), outline=2.2, lip=1.2).save(FOLDER + "Badge_Dot", 0)
    mark = lettering("!", 16, 22.5, 21)
    Picture(32, 32).sticker((disc(16, 15, 12), RED), outline=2.2, lip=1.2).paint(mark, WHITE, grow=0.7).save(FOLDER + "Badge_Alert", 0)
    word = lettering("NEW", 32, 38, 18)
    Picture(64, 64).sticker((star(32, 31, 27, 22, 12).soft(2), RED), outline=2.2, lip=1.2) \
        .paint(word, INK, grow=2).paint(word, WHITE).save(FOLDER + "Badge_New", 0)
    shield = path("M32 5C40 10 48 11 56 11C58 36 50 50 32 57C14 50 6 36 8 11C16 11 24 10 32 5Z")
    Picture(64, 64).sticker((shield, YELLOW), (shield.moved(scale=0.8, about=(32, 30)), BLUE), outline=3, lip=2) \
        .save(FOLDER + "Badge_Level", 0)


def controls():
    picture = Picture(160, 160).paint(disc(80, 80, 76), radial(80, 80, 76, (0, INK, 0.12), (1, INK, 0.38)))
    picture.paint(disc(80, 80, 76).line(4), WHITE, 0.8)
    for turn in range(0, 360, 90):
        picture.paint(path("M73 22L80 14 87 22Z").soft(3).moved(turn=turn, about=(80, 80)), WHITE, 0.8)
    picture.save(FOLDER + "Joypad_Base", 0)
    picture = Picture(72, 72).paint(disc(36, 38, 33), INK, 0.3).paint(disc(36, 36, 31), "#b9bdd6").paint(disc(36, 33, 29), WHITE)
    picture.paint(disc(36, 33, 20), vertical(13, 53, (0, "#dfe3f2"), (1, WHITE))).save(FOLDER + "Joypad_Knob", 0)

    arrow = path("M27 8L53 8 53 46 71 46 40 84 9 46 27 46Z").soft(6)
    Picture(80, 96).sticker((arrow, YELLOW), outline=3.5).paint(path("M31 13L31 44").line(4), WHITE, 0.7) \
        .save(FOLDER + "Tutorial_Arrow", 0)
    fingers = [path(d).line(14) for d in ("M36 13L36 58", "M50 40L50 58", "M63 44L63 60", "M76 50L75 64", "M15 54L32 73")]
    palm = path("M30 55L82 55C84 72 78 80 72 86L40 86C32 80 28 70 30 55Z")
    picture = Picture(96, 108).sticker(*[(s, WHITE) for s in fingers + [palm]], (box(36, 84, 40, 15, 5), BLUE), outline=3.5)
    for shape in fingers + [palm]:
        picture.paint(shape, vertical(30, 90, (0, WHITE), (1, "#dddcef")))
    picture.paint(path("M43 38L43 52M56.5 42L56.5 54M69.5 47L69.5 57").line(2.2), "#9a96b8").shaded(box(36, 84, 40, 15, 5), BLUE)
    picture.save(FOLDER + "Tutorial_Hand", 0)
    Picture(48, 48).sticker((path("M24 7L40 37 24 30 8 37Z").soft(4), WHITE), outline=2.5, lip=1).save(FOLDER + "Pointer", 0)


def build():
    for group in (panels, plain_shapes, buttons, ribbons, bars, rarities, bubbles, badges, controls):
        group()
