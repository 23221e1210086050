"""The game's title and its maker's mark."""

from .picture import *

LEAF = path("M0 0C-4 -26 16 -42 44 -40C44 -14 26 4 0 0Z")


def title():
    picture = Picture(460, 200)
    origin = (0, 0)
    leaves = [(LEAF.moved(x, y, turn, scale, origin), colour) for x, y, turn, scale, colour in (
        (70, 118, -150, 1.05, "#3fae45"), (72, 132, 165, 0.85, GREEN), (392, 122, 22, 1.1, "#3fae45"), (390, 138, 68, 0.8, GREEN),
        (224, 58, -8, 0.95, GREEN), (222, 58, -88, 0.7, "#3fae45"))]
    picture.sticker(*leaves, outline=5, lip=4)
    layout = zip("TAVREL", (80, 138, 198, 266, 326, 382), (148, 146, 140, 140, 143, 150), (146, 112, 112, 112, 112, 112), (-8, -4, -1, 2, 5, 8))
    letters = [lettering(letter, x, y, size).soft(5).moved(turn=turn, about=(x, y)) for letter, x, y, size, turn in layout]
    for grow, colour in ((13, WHITE), (8.5, INK)):
        for letter in letters:
            for drop in range(0, 13, 2):
                picture.paint(letter.moved(dy=drop), colour, grow=grow)
    for letter in letters:
        for drop in range(0, 11, 2):
            picture.paint(letter.moved(dy=drop), "#c8561c")
    for letter in letters:
        picture.paint(letter, INK, 0.55, grow=1.6).paint(letter.moved(dy=-1), "#fffbe0")
        picture.paint(letter.moved(dy=1.5), vertical(55, 150, (0, "#fff07a"), (0.5, YELLOW), (1, ORANGE)))
    for x, y, size in ((412, 58, 15), (436, 82, 8), (150, 40, 10)):
        picture.sticker((star(x, y, size, size * 0.4, 4), WHITE), outline=2.5, lip=0)
    picture.save("UI/Sprites/Logo_Tavrel", 0)


def maker():
    """Half a sun over the water."""
    picture = Picture(260, 190)
    with picture.inside(box(0, 0, 260, 78)):
        picture.paint(disc(130, 78, 42), vertical(36, 78, (0, YELLOW), (1, ORANGE)))
    for turn in range(-72, 73, 36):
        picture.paint(path("M130 24L130 11").line(7).moved(turn=turn, about=(130, 78)), YELLOW)
    picture.paint(path("M80 88L180 88M100 102L160 102M119 116L141 116").line(7), TEAL)
    word = lettering("Halvora", 130, 176, 58)
    picture.paint(word, INK, grow=3.5).paint(word, WHITE).save("UI/Sprites/Logo_Halvora", 0)


def build():
    title()
    maker()
