"""White pictures for particles and for marks on the ground; the game tints them."""

from .glyphs import BOLT, FLAME, HEART, UP_ARROW
from .picture import *

EVERYWHERE = box(0, 0, 100, 100)
SHADE = "#cdcdcd"


def glow(*falloff):
    return radial(50, 50, 49, *[(offset, WHITE, alpha) for offset, alpha in falloff])


SOFT = glow((0, 1), (0.25, 0.8), (0.5, 0.38), (0.75, 0.1), (1, 0))
HALO = glow((0, 0.55), (0.5, 0.16), (1, 0))


def around(shape, count):
    return [shape.moved(turn=360 * i / count) for i in range(count)]


def each(shapes, paint=WHITE):
    return [(shape, paint) for shape in shapes]


def puff():
    lobes = [disc(*lobe) for lobe in ((50, 52, 30), (27, 56, 19), (73, 57, 19), (37, 33, 20), (63, 32, 18), (41, 72, 18), (61, 71, 17))]
    return each(lobes, SHADE) + each([lobe.moved(dx=-1.5, dy=-3, scale=0.92) for lobe in lobes])


PARTICLES = {
    "SoftDot": [(EVERYWHERE, SOFT)],
    "Dot": [(disc(50, 50, 46), WHITE)],
    "Spark": [(EVERYWHERE, HALO), (path("M50 2C53 38 62 47 98 50C62 53 53 62 50 98C47 62 38 53 2 50C38 47 47 38 50 2Z"), WHITE)],
    "Streak": [(path("M50 2C60 40 60 60 50 98C40 60 40 40 50 2Z"), WHITE)],
    "Star": [(star(50, 53, 43, 22).soft(8), SHADE), (star(50, 51, 38, 19).soft(7), WHITE)],
    "Burst": [(path("M50 2L58 30 80 12 71 38 98 40 74 54 92 78 64 70 58 98 46 72 22 90 30 62 2 56 28 44 12 18 40 30Z"), WHITE)],
    "Puff": puff(),
    "Smoke": [(EVERYWHERE, radial(x, y, r, (0, WHITE, 0.8), (0.5, WHITE, 0.45), (1, WHITE, 0)))
              for x, y, r in ((50, 50, 42), (34, 40, 28), (66, 38, 26), (62, 66, 30), (32, 64, 24))],
    "Ring": [(disc(50, 50, 44).line(7), WHITE)],
    "Shockwave": [(EVERYWHERE, glow((0.5, 0), (0.8, 0.35), (0.92, 1), (1, 0)))],
    "Slash": [(path("M3 62C10 0 90 0 97 62C80 26 30 22 3 62Z"), horizontal(3, 97, (0, WHITE, 0), (0.55, WHITE, 0.95), (1, WHITE, 1))),
              (path("M16 66C34 36 72 36 86 66C70 43 36 42 16 66Z"), horizontal(16, 86, (0, WHITE, 0), (1, WHITE, 0.7)))],
    "Claw": each([path("M72 6C62 40 50 66 28 94C38 60 50 32 72 6Z").moved(dx=dx) for dx in (-22, 0, 22)]),
    "Flame": [(FLAME.moved(dy=3, scale=1.12), "#dcdcdc"), (FLAME.moved(dy=19, scale=0.62), WHITE)],
    "Leaf": [(path("M12 88C4 36 40 10 90 10C90 60 64 96 12 88Z"), WHITE), (path("M10 90L68 32").line(4), SHADE)],
    "Feather": [(path("M20 82C14 44 48 12 90 8C88 26 82 40 74 50L62 50 68 58C56 74 40 82 20 82Z"), WHITE), (path("M10 92L70 28").line(4), SHADE)],
    "Shard": [(path("M54 3L76 44 48 97 26 52Z"), WHITE), (path("M54 3L76 44 48 97 52 48Z"), SHADE)],
    "Chip": [(path("M28 14L74 10 92 50 66 90 20 80 8 44Z"), "#bcbcbc"), (path("M28 14L74 10 70 56 26 60 8 44Z"), WHITE)],
    "Snowflake": each(around(path("M50 50L50 7M38 14L50 26 62 14").line(6.5), 6)),
    "Bolt": [(EVERYWHERE, HALO), (BOLT.moved(scale=1.12), WHITE)],
    "Lightning": [(path("M52 4L40 26 58 40 42 60 58 74 48 96M58 40L74 50").line(width), vertical(0, 1, (0, WHITE, alpha)))
                  for width, alpha in ((8, 0.3), (3.5, 1))],
    "Rays": each(around(path("M50 50L43 0 57 0Z"), 12), glow((0, 1), (0.4, 0.7), (1, 0))) + [(EVERYWHERE, HALO)],
    "Beam": [(oval(50, 100, 48 - i * 5, 99), vertical(0, 100, (0, WHITE, 0), (1, WHITE, 0.25))) for i in range(9)],
    "Drop": [(path("M50 5C60 28 78 44 78 65C78 102 22 102 22 65C22 44 40 28 50 5Z"), WHITE)],
    "Plus": [(path("M50 18L50 82M18 50L82 50").line(26), WHITE)],
    "Heart": [(HEART, WHITE)],
    "ArrowUp": [(UP_ARROW, WHITE)],
    "Confetti": [(box(30, 14, 40, 72, 6), WHITE)],
    "Swirl": each(around(path("M50 50C66 52 78 30 52 5C96 24 84 70 50 50Z"), 4), glow((0, 1), (0.6, 0.9), (1, 0.1))),
}

PLACE_CORNER = path("M5 30L5 17C5 10 10 5 17 5L30 5").line(5.5)
DECALS = {
    "BlobShadow": [(EVERYWHERE, radial(50, 50, 49, (0, BLACK, 1), (0.5, BLACK, 0.85), (0.8, BLACK, 0.3), (1, BLACK, 0)))],
    "Disc": [(disc(50, 50, 49), WHITE)],
    "Ring": [(disc(50, 50, 45.5).line(6), WHITE)],
    "RingDashed": each(around(arc(50, 50, 47, 0, 13).line(3), 16)),
    "Range": [(disc(50, 50, 48.5), glow((0, 0), (0.85, 0), (1, 0.3))), (disc(50, 50, 48.5).line(1.3), WHITE)],
    "Target": [(disc(50, 50, 36).line(4.5), WHITE)] + each(around(path("M50 22L43 4 57 4Z").soft(3), 4)),
    "Aim": [(disc(50, 50, 46), glow((0, 0.15), (1, 0.45))), (disc(50, 50, 46).line(4), WHITE), (disc(50, 50, 5), WHITE)]
           + each(around(path("M50 6L50 24").line(4), 4)),
    "AimLine": [(path("M8 100L8 14 50 1 92 14 92 100Z"), vertical(0, 100, (0, WHITE, 0.85), (1, WHITE, 0.1)))],
    "Chevron": [(path("M18 66L50 34 82 66").line(20), WHITE)],
    "PlaceFrame": [(box(5, 5, 90, 90, 12), vertical(0, 1, (0, INK, 0.36)))]
                  + each(around(PLACE_CORNER, 4) + around(path("M43 5L57 5").line(5.5), 4)),
    "PlaceFill": [(box(8, 8, 84, 84, 9), WHITE)],
}


def draw(layers, pixels):
    picture = Picture(100, 100, pixels / 100)
    for shape, paint in layers:
        picture.paint(shape, paint)
    return picture


def build():
    """All of these are one world unit across."""
    for name, layers in PARTICLES.items():
        pixels = 256 if name in ("Rays", "Slash", "Shockwave", "Ring") else 96
        draw(layers, pixels).save(f"Effects/Sprites/{name}", pixels_per_unit=pixels)
    for name, layers in DECALS.items():
        pixels = {"BlobShadow": 64, "Range": 512}.get(name, 256)
        draw(layers, pixels).save(f"UI/Sprites/Decal_{name}", pixels_per_unit=pixels)
