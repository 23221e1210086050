"""The loading screen: a backdrop, and illustrated tips in three languages."""
import random

from characters.build import MONSTERS, Character, hero_clips, monster_clips, people
from kit import render_icon

from .badges import GLYPH, ITEM, WEAPON
from .frames import FOLDER, slab
from .picture import *

# The title face has no kana.
LANGUAGES = (("", FONT, 27), ("_kr", FONT, 27), ("_jp", "NanumGothic", 24))
TIPS = (
    ((ITEM + "Stackable_Wood", GLYPH + "Bag", ITEM + "Stackable_Rock"),
     ("Fill your bag and bring it home!", "가방을 채워 집으로 가져가세요!", "バッグに つめて もちかえろう!")),
    ((ITEM + "Stackable_Meat", GLYPH + "MonsterBall", GLYPH + "Paw"),
     ("Catch monsters to make allies!", "몬스터를 잡아 동료로 만드세요!", "モンスターを なかまに しよう!")),
    ((ITEM + "Egg_Dune", ITEM + "Egg_Meadow", ITEM + "Egg_Frost"),
     ("Carry eggs to the smithy to hatch!", "알을 대장간에서 부화시키세요!", "タマゴを かじやへ はこぼう!")),
    ((WEAPON + "103", WEAPON + "5001", WEAPON + "105"),
     ("Upgrade before you venture on!", "강화하고 더 멀리 떠나세요!", "つよくなって さきへ すすもう!")),
)
# (enemy key or None for the hero, x, y of the feet, size, yaw), from the back to the front.
PARTY = (("CH_Dino", 218, 590, 124, 215), ("CH_Fox", 505, 590, 112, 140), ("CH_Lamb", 258, 648, 116, 205),
         ("CH_Penguin", 462, 648, 110, 160), (None, 360, 646, 232, 190))


def tip(icons, text, font, size):
    picture = Picture(460, 230, 1.5)
    slab(picture, 460, 150, 26, CREAM, 9, "#dcb98a", y=80)
    left, middle, right = icons
    picture.place(left, 112, 92, 104, -10).place(right, 348, 92, 104, 10).place(middle, 230, 76, 140)
    return picture.paint(lettering(text, 230, 190, size, font), "#5b3d2e", grow=0.2 if font == FONT else 0.7)


def cloud(picture, x, y, scale):
    for lobe in (box(-60, -4, 120, 30, 15), disc(-22, -4, 24), disc(16, -10, 31)):
        picture.paint(lobe.moved(x, y, 0, scale, (0, 0)), vertical(y - 30 * scale, y + 30 * scale, (0, WHITE), (1, "#d9f0ff")))


def tree(picture, x, y, scale, colour):
    def placed(shape):
        return shape.moved(x, y, 0, scale, (0, 0))

    picture.paint(placed(oval(0, 2, 26, 7)), INK, 0.14).paint(placed(box(-6, -36, 12, 39, 4)), "#96603a")
    for lobe in (disc(-18, -44, 21), disc(18, -46, 22), disc(0, -68, 26)):
        picture.shaded(placed(lobe), colour)


def party(picture):
    for key, x, y, size, yaw in PARTY:
        who = Character(MONSTERS[key](), monster_clips).posed() if key else Character(people.hero(), hero_clips).posed("FistsUp")
        bright = who.replace(colours=who.colours * (1.15, 1.15, 1.15, 0.9))
        picture.paint(oval(x, y - 12, size * 0.3, size * 0.07), INK, 0.2)
        picture.place_render(render_icon(bright, size * 2, yaw, 8, outline=6), x, y - size / 2, size)


def backdrop():
    """3:4, with nothing of note near the sides, so that narrower windows can crop it."""
    picture = Picture(720, 960, 1)
    picture.paint(box(0, 0, 720, 960), vertical(0, 620, (0, "#2f96ee"), (0.6, "#8fdcff"), (1, "#fff4cf")))
    for turn in range(0, 360, 24):
        picture.paint(path("M360 270L315 -330 405 -330Z").moved(turn=turn, about=(360, 270)), radial(360, 270, 520, (0, WHITE, 0.3), (1, WHITE, 0)))
    for place in ((130, 110, 1.1), (590, 150, 0.85), (40, 400, 0.9), (660, 390, 1.15)):
        cloud(picture, *place)
    for x, top, colour, cap in ((30, 490, "#93b6e6", WHITE), (200, 440, "#84a8e0", WHITE), (690, 500, "#a79bd0", WHITE), (520, 455, "#9b86bd", ORANGE)):
        peak = path(f"M{x - 190} 680L{x - 14} {top} {x + 14} {top} {x + 190} 680Z")
        picture.paint(peak, colour)
        with picture.inside(peak):
            picture.paint(star(x, top - 8, 66, 46, 9), cap).paint(path(f"M{x + 6} {top}L{x + 50} 680 {x + 200} 680 {x + 200} {top}Z"), NAVY, 0.15)
    hills = (("M0 590C140 540 260 580 380 600C500 560 620 550 720 585", "#f2cf86"), ("M0 610C200 570 420 690 720 610", "#a6dd5e"),
             ("M0 720C240 650 480 660 720 730", "#84cc4e"), ("M0 850C260 900 480 800 720 840", "#62b847"))
    for ridge, colour in hills:
        picture.shaded(path(ridge + "L720 960 0 960Z"), colour)
    for x, y, scale in ((70, 620, 0.6), (650, 640, 0.7), (60, 730, 1.3), (665, 745, 1.4), (20, 900, 1.7), (705, 915, 1.6)):
        tree(picture, x, y, scale, "#47b04b")
    scatter = random.Random(4)
    for _ in range(26):
        x, y = scatter.uniform(70, 650), scatter.uniform(730, 950)
        picture.paint(star(x, y, 4, 2).soft(3), scatter.choice((WHITE, "#ffd0e0", "#fff1a8"))).paint(disc(x, y, 2), ORANGE)
    party(picture)
    return picture


def build():
    backdrop().save(FOLDER + "Loading_Backdrop")
    for number, (icons, texts) in enumerate(TIPS, 1):
        for (suffix, font, size), text in zip(LANGUAGES, texts):
            tip(icons, text, font, size).save(f"{FOLDER}Loading_Tip{number}{suffix}", 0)
