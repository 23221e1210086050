"""Eyes, mouths and muzzles, drawn on a head of about radius 1 that sits at the origin."""

import numpy as np
from kit import Mesh
from kit.palette import BLUSH, INK, WHITE, darker

from .figure import TUCKED
from .sculpt import Canvas, ball, oval, spike

MOUTH = 0x7A2338
TONGUE = 0xFF7F95


def _with_dazed(canvas, eye, size, colour):
    """Both eyes, and crosses that wait inside the head until a clip swaps them in."""
    arm = size * 0.85
    cross = Mesh.join(canvas.stroke([(-arm, -arm * s), (0, 0), (arm, arm * s)], size * 0.55, colour, 4.4) for s in (-1, 1))
    height = eye.positions[:, 1].mean()
    tucked = cross.move(y=-height).scale(TUCKED).move(y=height)
    return eye.bone("Eyes"), tucked.bone("DazedEyes").mirrored()


def _glint(canvas, size, sign, at=(0, 0)):
    return canvas.patch(oval(size * 0.36, size * 0.36, 6), WHITE, (at[0] + sign * size * 0.28, at[1] + size * 0.45), 3.4).glow()


def bright_eyes(head, iris=0x6B4A8C, yaw=27, pitch=5, size=0.205):
    """Big dark eyes with a glint, for the friendly."""
    canvas = Canvas(head, yaw, pitch)
    eye = canvas.patch(oval(size, size * 1.28, 12), INK, layer=1.4).gradient(iris, INK)
    middle = eye.positions[:, 1].mean()
    eye = eye.tint(INK, lambda x, y, z: y >= middle - 0.02)
    return _with_dazed(canvas, eye.mirrored() + _glint(canvas, size, 1) + _glint(canvas, size, -1).flipped(), size, INK)


def _scowl(size, slant):
    outline = oval(size, size * 1.1)
    outline[:, 1] = np.minimum(outline[:, 1], size * 0.55 + slant * outline[:, 0])
    return outline


def fierce_eyes(head, white=WHITE, brow=INK, yaw=27, pitch=6, size=0.25, slant=0.45):
    """Pupils under a frown."""
    canvas = Canvas(head, yaw, pitch)
    pupil = (-size * 0.18, -size * 0.2)
    eye = Mesh.join(
        canvas.patch(_scowl(size, slant), white, layer=1.8).glow(0.6), canvas.patch(oval(size * 0.52, size * 0.62, 8), INK, pupil, 3),
        canvas.patch(oval(size * 0.18, size * 0.18, 5), WHITE, (pupil[0] + size * 0.15, 0), 4.4).glow(),
        canvas.stroke([(u * size, size * (0.62 + slant * u)) for u in (-1.1, 0, 1.15)], size * 0.4, brow, 4))
    return _with_dazed(canvas, eye.mirrored(), size * 0.8, brow)


def burning_eyes(head, colour, socket=INK, yaw=27, pitch=4, size=0.28, slant=0.35):
    """Lights in dark hollows; without a socket colour, the whole eye is the light."""
    canvas = Canvas(head, yaw, pitch)
    if socket is None:
        return _with_dazed(canvas, canvas.patch(_scowl(size, slant), colour, layer=2).glow().mirrored(), size * 0.8, colour)
    light = canvas.patch(oval(size * 0.42, size * 0.48, 8), colour, (-size * 0.08, -size * 0.18), 4.2).glow()
    return canvas.patch(_scowl(size, slant), socket, layer=2.6).mirrored(), _with_dazed(canvas, light.mirrored(), size * 0.6, colour)


def cheeks(head, colour=BLUSH, yaw=46, pitch=-14):
    return Canvas(head, yaw, pitch).patch(oval(0.16, 0.1, 7), colour).mirrored()


def smile(head, pitch=-16, width=0.14, colour=INK):
    return Canvas(head, 0, pitch).stroke([(u * width, width * 0.55 * (u * u - 0.5)) for u in (-1, -0.5, 0, 0.5, 1)], 0.05, colour)


def open_mouth(head, pitch=-16, width=0.17, depth=0.17, fangs=False):
    canvas = Canvas(head, 0, pitch)
    bowl = [(width * np.cos(a), -depth * np.sin(a)) for a in np.linspace(0, np.pi, 7)]
    teeth = canvas.patch([(-0.06, 0), (0.06, 0), (0, -0.13)], WHITE, (width * 0.6, 0.01), 3.4).glow(0.5).mirrored() if fangs else None
    return Mesh.join(canvas.patch(bowl, MOUTH, layer=1.4), teeth,
                     canvas.patch(oval(width * 0.5, depth * 0.28, 6), TONGUE, (0, -depth * 0.68), 2.6))


def jagged_grin(head, colour, pitch=-22, width=0.55):
    zigzag = [(width * u, 0.2 * u * u + (0.05 if i % 2 else -0.05)) for i, u in enumerate(np.linspace(-1, 1, 9))]
    return Canvas(head, 0, pitch).stroke(zigzag, 0.17, colour, 2)


def muzzle(colour, length=0.3, width=0.36, nose=INK, fangs=False):
    """A snout with a button nose."""
    reach = 0.72 + length
    teeth = spike((width * 0.55, -0.4, reach - 0.08), (width * 0.58, -0.72, reach - 0.04), 0.08, WHITE, 4).mirrored() if fangs else None
    return Mesh.join(ball((0, -0.3, 0.76), (width, 0.25, length + 0.08), colour, 2), teeth,
                     ball((0, -0.15, reach + 0.03), (0.14, 0.1, 0.1), nose, 0))


def snout(colour, width=0.36):
    """A pig's."""
    disc = ball((0, -0.2, 0.98), (width, width * 0.72, 0.22), colour, 2)
    return disc + Canvas(disc, 22, 14).patch(oval(width * 0.16, width * 0.26, 6), darker(colour, 0.6), layer=3).mirrored()
