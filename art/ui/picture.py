"""Vector drawing for the game's flat art: shapes, paints and a Picture that saves itself as a sprite."""

import json
import io
import math
import re
from contextlib import contextmanager

import cairo
import numpy as np
from PIL import Image

from kit import ASSETS, save_image

FONT = "BM JUA_TTF"

INK = "#2a2140"
WHITE = "#ffffff"
BLACK = "#000000"
CREAM = "#fff6df"
GREEN = "#62cf3c"
BLUE = "#38a8f5"
YELLOW = "#ffc92e"
ORANGE = "#ff9130"
RED = "#f5524d"
PURPLE = "#a468f0"
TEAL = "#27cdb8"
GREY = "#9c9db0"
NAVY = "#3f4274"
WOOD = "#b9763c"
STEEL = "#cfdcec"


def rgb(colour):
    if isinstance(colour, str):
        return tuple(int(colour[i:i + 2], 16) / 255 for i in (1, 3, 5))
    return colour


def mix(a, b, amount):
    return tuple(x + (y - x) * amount for x, y in zip(rgb(a), rgb(b)))


def lighter(colour, amount=0.35):
    return mix(colour, WHITE, amount)


def darker(colour, amount=0.3):
    """Shades lean toward plum instead of black, which keeps them lively."""
    return mix(colour, [c * s for c, s in zip(rgb(colour), (0.2, 0.08, 0.3))], amount)


def _with_stops(pattern, stops):
    for offset, colour, *alpha in stops:
        pattern.add_color_stop_rgba(offset, *rgb(colour), alpha[0] if alpha else 1)
    return pattern


def vertical(top, bottom, *stops):
    """A gradient of (offset, colour[, alpha]) stops."""
    return _with_stops(cairo.LinearGradient(0, top, 0, bottom), stops)


def horizontal(left, right, *stops):
    return _with_stops(cairo.LinearGradient(left, 0, right, 0), stops)


def radial(x, y, radius, *stops):
    return _with_stops(cairo.RadialGradient(x, y, 0, x, y, radius), stops)


class Shape:
    """An outline, optionally thickened by a round pen: that both draws lines and softens corners."""

    def __init__(self, trace, pen=0, filled=True):
        self.trace, self.pen, self.filled = trace, pen, filled

    def line(self, width):
        return Shape(self.trace, width, filled=False)

    def soft(self, pen):
        return Shape(self.trace, pen)

    def moved(self, dx=0, dy=0, turn=0, scale=1, about=(50, 50)):
        def trace(c):
            c.save()
            c.translate(about[0] + dx, about[1] + dy)
            c.rotate(math.radians(turn))
            c.scale(scale, scale)
            c.translate(-about[0], -about[1])
            self.trace(c)
            c.restore()
        return Shape(trace, self.pen * scale, self.filled)


def box(x, y, width, height, radius=0):
    def trace(c):
        c.new_sub_path()
        corners = ((x + width - radius, y + radius), (x + width - radius, y + height - radius),
                   (x + radius, y + height - radius), (x + radius, y + radius))
        for i, (cx, cy) in enumerate(corners):
            c.arc(cx, cy, radius, (i - 1) * math.pi / 2, i * math.pi / 2)
        c.close_path()
    return Shape(trace)


def arc(x, y, radius, start, end):
    def trace(c):
        c.new_sub_path()
        c.arc(x, y, radius, math.radians(start), math.radians(end))
    return Shape(trace)


def disc(x, y, radius):
    return arc(x, y, radius, 0, 360)


def oval(x, y, rx, ry):
    return polygon([(x + rx * math.cos(a), y + ry * math.sin(a)) for a in np.linspace(0, math.tau, 96)[1:]])


def polygon(points):
    return path("M" + "L".join(f"{x:.3f} {y:.3f}" for x, y in points) + "Z")


def star(x, y, outer, inner, tips=5):
    corners = [(inner if i % 2 else outer, i * math.pi / tips) for i in range(tips * 2)]
    return polygon([(x + r * math.sin(a), y - r * math.cos(a)) for r, a in corners])


def path(data):
    """Absolute M, L, C and Z commands, as in SVG."""
    def trace(c):
        for command, text in re.findall(r"([MLCZ])([^MLCZ]*)", data):
            values = [float(v) for v in text.split()]
            if command == "Z":
                c.close_path()
                continue
            draw, count = {"M": (c.move_to, 2), "L": (c.line_to, 2), "C": (c.curve_to, 6)}[command]
            for i in range(0, len(values), count):
                draw(*values[i:i + count])
    return Shape(trace)


def lettering(text, x, baseline, size, font=FONT):
    """Text centred on x."""
    def trace(c):
        c.select_font_face(font)
        c.set_font_size(size)
        extents = c.text_extents(text)
        c.move_to(x - extents.x_bearing - extents.width / 2, baseline)
        c.text_path(text)
    return Shape(trace)


class Picture:
    """A drawing surface measured in canvas units, with `density` file pixels to a unit."""

    def __init__(self, width, height, density=2):
        self.density = density
        self.surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, round(width * density), round(height * density))
        self.context = cairo.Context(self.surface)
        self.context.scale(density, density)
        self.context.set_line_join(cairo.LINE_JOIN_ROUND)
        self.context.set_line_cap(cairo.LINE_CAP_ROUND)

    def paint(self, shape, paint, alpha=1, grow=0):
        c = self.context
        c.push_group()
        c.set_source_rgba(0, 0, 0, alpha)
        c.set_operator(cairo.OPERATOR_SOURCE)
        shape.trace(c)
        if shape.filled:
            c.fill_preserve()
        c.set_line_width(shape.pen + 2 * grow)
        c.stroke()
        coverage = c.pop_group()
        c.set_source(paint if isinstance(paint, cairo.Pattern) else cairo.SolidPattern(*rgb(paint)))
        c.mask(coverage)
        return self

    def erase(self, shape):
        self.context.set_operator(cairo.OPERATOR_DEST_OUT)
        self.paint(shape, BLACK)
        self.context.set_operator(cairo.OPERATOR_OVER)
        return self

    @contextmanager
    def inside(self, shape):
        self.context.save()
        shape.trace(self.context)
        self.context.clip()
        yield
        self.context.restore()

    def shaded(self, shape, colour):
        """Paints a shape lit from above."""
        shape.trace(self.context)
        _, top, _, bottom = self.context.path_extents()
        self.context.new_path()
        return self.paint(shape, vertical(top - shape.pen / 2, bottom + shape.pen / 2, (0, lighter(colour, 0.3)),
                                          (0.45, colour), (1, darker(colour, 0.17))))

    def sticker(self, *layers, outline=4.5, lip=3):
        """Paints (shape, colour) layers inside one shared ink outline that is heavier below."""
        for shape, _ in layers:
            for drop in (0, lip / 2, lip):
                self.paint(shape.moved(dy=drop), INK, grow=outline)
        for shape, colour in layers:
            self.shaded(shape, colour)
        return self

    def place(self, resource, x, y, size, turn=0, mirrored=False):
        """Draws another sprite centred on (x, y), `size` units wide."""
        return self._stamp(str(ASSETS / f"{resource}.png"), x, y, size, turn, mirrored)

    def place_render(self, image, x, y, size):
        """The same for a picture that the kit has just rendered."""
        file = io.BytesIO()
        image.save(file, "PNG")
        file.seek(0)
        return self._stamp(file, x, y, size, 0, False)

    def _stamp(self, png, x, y, size, turn, mirrored):
        source = cairo.ImageSurface.create_from_png(png)
        c = self.context
        c.save()
        c.translate(x, y)
        c.rotate(math.radians(turn))
        scale = size / source.get_width()
        c.scale(-scale if mirrored else scale, scale)
        c.set_source_surface(source, -source.get_width() / 2, -source.get_height() / 2)
        c.get_source().set_filter(cairo.FILTER_BEST)
        c.paint()
        c.restore()
        return self

    def save(self, resource, border=None, pixels_per_unit=None):
        """`border` is (left, bottom, right, top) in units, or one number for all four."""
        shape = (self.surface.get_height(), self.surface.get_width(), 4)
        pixels = np.ndarray(shape, np.uint8, self.surface.get_data())[..., [2, 1, 0, 3]] / 255
        save_premultiplied(pixels, resource)
        if border is None and pixels_per_unit is None:
            return
        sidecar = {"pixelsPerUnit": pixels_per_unit or self.density}
        if border is not None:
            sides = border if isinstance(border, tuple) else (border,) * 4
            sidecar["border"] = [round(side * self.density) for side in sides]
        (ASSETS / f"{resource}.sprite.json").write_text(json.dumps(sidecar) + "\n")


def save_premultiplied(pixels, resource):
    """Clear pixels take their neighbours' colour, so that filtering leaves no dark fringe."""
    spread = pixels.copy()
    for _ in range(4):
        padded = np.pad(spread, ((1, 1), (1, 1), (0, 0)))
        around = padded[:-2, 1:-1] + padded[2:, 1:-1] + padded[1:-1, :-2] + padded[1:-1, 2:]
        spread = np.where(spread[..., 3:] > 0, spread, around)
    rim = spread[(pixels[..., 3] == 0) & (spread[..., 3] > 0)]
    if len(rim):
        spread[spread[..., 3] == 0] = rim.mean(axis=0)
    straight = np.dstack([spread[..., :3] / np.maximum(spread[..., 3:], 1e-6), pixels[..., 3]])
    save_image(resource, Image.fromarray((straight.clip(0, 1) * 255 + 0.5).astype(np.uint8), "RGBA"))
