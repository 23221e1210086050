"""The hero, his bag, the guide and the quest giver of each stage."""

import numpy as np
from kit import Mesh, box, capsule, lathe, torus
from kit import palette as P
from kit.palette import darker, lighter, mix

from . import faces, gear
from .figure import biped, paw
from .sculpt import Canvas, ball, curve, cut, direction, dye, leaf, rod, skull, spike

HEAD_AT, HEAD_RADIUS = (0, 1.1, 0.02), 0.33


def _person(coat, trousers, skin=P.SKIN, boots=P.LEATHER, gloves=None, waist=0.2, **traits):
    f = biped(0.4, stride=0.5, size=1.0, **traits)
    f.add("Chest", gear.torso(0.33, 0.84, waist, 0.19, coat))
    f.legs((0.105, 0.42, 0), 0.075, trousers, paw(0.1, boots, 1.4, 8))
    sleeve = lathe([(0, -0.2), (0.075, -0.2), (0.068, 0), (0, 0.06)], coat, 7, True) + rod((0, -0.27, 0), (0, -0.18, 0), 0.048, skin)
    f.arms((0.2, 0.73, 0), 0.27, sleeve, ball((0, 0, 0), 0.078, gloves or skin, 2))
    return f


def _face(skin, iris, brows, detail=5):
    head = skull(skin, detail=detail)
    brow = Canvas(head, 27, 26).stroke([(-0.13, -0.01), (0, 0.03), (0.15, -0.02)], 0.065, brows)
    return head, Mesh.join(head, faces.bright_eyes(head, iris, 27, 1, 0.195), brow.mirrored(),
                           faces.cheeks(head, mix(skin, P.ROSE, 0.4), 45, -17),
                           ball((0, -0.17, 0.98), (0.09, 0.07, 0.08), mix(skin, P.ROSE, 0.2), 0),
                           ball((1.08, -0.12, 0), (0.15, 0.2, 0.12), skin, 0).mirrored())


def _hair(colour, detail=4):
    cap = skull(colour, (1.18, 1.03, 1.09), 0, detail=detail).move(0, 0.05, -0.04)
    return cut(cap, lambda x, y, z: y - 0.68 * z + 0.05).gradient(darker(colour, 0.2), lighter(colour, 0.1))


def _lock(colour, start, end, girth=0.26, lift=1.05):
    """A lock of hair from one (yaw, pitch) on the scalp to another, its tip `lift` radii out."""
    a, b = direction(*start), direction(*end)
    lock = curve(a * 0.92, (a + b) / np.linalg.norm(a + b) * 1.36, b * lift, np.array((1, 1, 0.65, 0)) * girth, colour)
    return lock.gradient(colour, lighter(colour, 0.12))


def _fringe(colour):
    return [
        _lock(colour, (8, 66), (-8, 24), 0.25),
        _lock(colour, (30, 62), (40, 26), 0.23, 1.14),
        _lock(colour, (-30, 62), (-52, 22), 0.24, 1.14),
        _lock(colour, (70, 42), (72, -12), 0.18, 1.14).mirrored()
    ]


def _goggles():
    lens = Mesh.join(lathe([(0.3, -0.1), (0.3, 0.14), (0.21, 0.16)], P.GOLD, 8), lathe([(0.22, 0.14), (0, 0.2)], P.SKY, 8, True).glow(0.45))
    strap = lathe([(1.2, -0.11), (1.21, 0), (1.15, 0.11)], P.WOOD_DARK, 14, True).scale(1, 1, 0.93).turn(-38).move(0, 0.26, -0.14)
    return strap + lens.aim(direction(20, 52)).move(0.32, 0.98, 0.66).mirrored()


def hero():
    hair, scarf = 0xE8802F, P.RED
    f = _person(P.BLUE, P.CREAM, walk_speed=3.0, chin=-11)
    f.add("Chest", gear.belt(0.47, 0.2),
          lathe([(0.245, 0.32), (0.2, 0.46)], darker(P.BLUE, 0.15), 10, True).scale(1, 1, 0.87),
          torus(0.15, 0.07, scarf, 10, 5).move(0, 0.8, 0.01),
          leaf(0.17, 0.085, scarf).turn(158).move(0, 0.79, 0.16),
          rod((0.12, 0.76, 0.125), (0.11, 0.5, 0.15), 0.024, P.WOOD_DARK, sides=4).mirrored())
    f.add("Foot_R", gear.band(0.14, 0.088, 0.07, P.WOOD_LIGHT, 1, 8).move(x=0.105).bone("Foot_R").mirrored())
    head, face = _face(P.SKIN, 0x2F8FD0, darker(hair, 0.4), 6)
    tufts = [
        _lock(hair, (180, 85), (150, 62), 0.24, 1.62),
        _lock(hair, (-90, 80), (-120, 52), 0.22, 1.52),
        _lock(hair, (180, 40), (180, -2), 0.28, 1.36),
        _lock(hair, (135, 30), (128, -14), 0.27, 1.38).mirrored(),
        _lock(hair, (95, 55), (104, 26), 0.24, 1.48).mirrored()
    ]
    f.head(HEAD_AT, HEAD_RADIUS, face, faces.open_mouth(head, -20, 0.16, 0.15), _hair(hair, 5), _fringe(hair), tufts, _goggles())
    f.tail((-0.1, 0.83, -0.13), leaf(0.36, 0.07, scarf).turn(-128, 42), leaf(0.26, 0.06, darker(scarf, 0.12)).turn(-135, 70))
    for socket in ("WeaponSocket", "AxeSocket", "PickSocket", "BallSocket"):
        f.joint(socket, "Hand_R", f.at("Hand_R"))
    f.joint("AltHandSocket", "Hand_L", f.at("Hand_L"))
    f.joint("BackSocket", "Chest", (0, 0.55, -0.16))
    f.joint("CarrySocket", "Chest", (0, 1.47, 0))
    return f


def hero_bag():
    """Its origin is where it touches the back, so it grows away from the hero."""
    body = box((0.38, 0.34, 0.26), P.LEATHER, 0.08, True).move(0, -0.03, -0.13)
    flap = box((0.4, 0.17, 0.29), P.STRAW, 0.06, True).move(0, 0.08, -0.135)
    roll = capsule((-0.17, 0.16, -0.26), (0.17, 0.16, -0.26), 0.07, P.TEAL, sides=7)
    straps = box((0.045, 0.2, 0.02), P.WOOD_DARK, 0).move(0.09, 0, -0.282) + box((0.065, 0.05, 0.03), P.GOLD, 0).move(0.09, -0.05, -0.288)
    return Mesh.join(body, flap, roll, straps.mirrored(),
                     ball((0.2, -0.07, -0.13), (0.055, 0.09, 0.08), P.LEATHER).mirrored()).scale(1.08, 1, 1.15)


def _robe(colour, hem):
    return lathe([(0.29, 0.12), (0.275, 0.19), (0.21, 0.5)], colour, 10, True).scale(1, 1, 0.9).paint(hem, lambda x, y, z: y < 0.19)


def _beard(colour, length):
    return Mesh.join(curve((0, -0.5, 0.45), (0, -0.85, 1), (0, -0.6 - length, 0.95), (0.6, 0.6, 0.36, 0), colour, 7),
                     curve((0.03, -0.28, 1), (0.4, -0.45, 1.05), (0.62, -0.26, 0.9), (0.09, 0.15, 0), lighter(colour, 0.15)).mirrored())


def _hat(profile, colour, ribbon):
    """Worn pushed back, so that the camera sees the face under the brim."""
    return (lathe(profile, colour, 12, True) + gear.band(0.22, profile[2][0] * 1.06, 0.3, ribbon, 1, 12)).turn(-26).move(0, 0.64, -0.22)


def guide():
    f = _person(P.TEAL, P.NAVY, waist=0.22)
    f.add("Chest", _robe(P.TEAL, P.GOLD), gear.belt(0.5, 0.215, P.ROPE))
    head, face = _face(P.SKIN, 0x4F7F9F, P.WHITE)
    hat = _hat([(0, 0), (1.5, -0.04), (0.86, 0.14), (0.7, 0.6)], darker(P.TEAL, 0.3), P.GOLD)
    peak = curve((0, 1.05, -0.42), (0, 1.9, -0.7), (0.6, 1.85, -1.2), (0.74, 0.45, 0.24, 0), darker(P.TEAL, 0.3), 8)
    f.head(HEAD_AT, HEAD_RADIUS, face, _hair(P.WOOL, 3), _beard(P.WOOL, 0.95), hat, peak,
           leaf(1, 0.18, P.ORANGE).turn(-25, 0, -35).move(0.75, 0.8, -0.1))
    staff = Mesh.join(rod((0, -0.5, 0), (0, 0.6, 0), 0.028, P.WOOD_DARK),
                      curve((0, 0.6, 0), (0, 0.92, 0), (0.2, 0.76, 0), (0.03, 0.036, 0.03, 0.02), P.WOOD_DARK),
                      gear.lantern(P.FLAME_CORE).move(0.2, 0.76, 0))
    f.hold(gear.upright(staff.turn(z=-10)))
    return f


def shepherdess():
    hair = 0xF7C948
    f = _person(P.ROSE, P.CREAM)
    f.add("Chest", dye(_robe(P.ROSE, P.WHITE), P.CREAM, lambda x, y, z: z - 0.17), gear.band(0.51, 0.215, 0.08, P.CREAM))
    head, face = _face(P.SKIN, 0x3E9E58, darker(hair, 0.4))
    braid = curve((0.95, -0.2, -0.1), (1.45, -0.5, 0), (1.25, -1.25, 0.2), (0.2, 0.3, 0.22, 0), hair) + ball(
        (1.1, -0.3, -0.02), 0.22, P.RED, 0)
    f.head(HEAD_AT, HEAD_RADIUS, face, faces.open_mouth(head, -20, 0.14, 0.13), _hair(hair, 3), _fringe(hair), braid.mirrored(),
           _hat([(0, 0.05), (1.6, 0), (0.92, 0.2), (0.72, 0.68), (0, 0.8)], P.WOOD_LIGHT, P.RED))
    f.hold(
        gear.upright((rod((0, -0.5, 0), (0, 0.6, 0), 0.024, P.WOOD) + curve((0, 0.6, 0), (0.08, 1.05, 0),
                                                                            (0.2, 0.62, 0), [0.026] * 6, P.WOOD)).turn(z=-10)))
    return f


def trader():
    f = _person(P.PURPLE, P.CREAM, P.SKIN_TAN, P.GOLD, waist=0.26)
    f.add("Chest", gear.belt(0.48, 0.255, P.ORANGE), gear.band(0.8, 0.19, 0.12, P.GOLD))
    head, face = _face(P.SKIN_TAN, P.HAIR, P.INK)
    turban = Mesh.join(
        torus(0.82, 0.32, P.CREAM, 10, 5).turn(z=10),
        torus(0.66, 0.32, P.WHITE, 10, 5).turn(z=-12).move(y=0.28), ball((0, 0.55, 0), (0.6, 0.4, 0.6), P.TEAL),
        ball((0, 0.15, 1.1), (0.2, 0.25, 0.12), P.RED).glow(0.4),
        leaf(0.85, 0.18, P.TEAL).move(0, 0.3, 1.02))
    moustache = curve((0.02, -0.3, 1), (0.5, -0.55, 1), (0.7, -0.16, 0.88), (0.08, 0.14, 0.09, 0), P.CHARCOAL).mirrored()
    f.head(HEAD_AT, HEAD_RADIUS, face, _hair(P.CHARCOAL, 3),
           turban.scale(1.14).turn(-20).move(0, 0.62, -0.14), moustache, spike((0, -0.68, 0.7), (0, -1.1, 0.9), 0.2, P.CHARCOAL))
    return f


def gravekeeper():
    coat, skin = 0x584A86, 0xF3DCCB
    f = _person(coat, P.CHARCOAL, skin, P.CHARCOAL, P.WHITE)
    f.add("Chest", gear.kilt(0.5, 0.2, 0.21, coat),
          torus(0.15, 0.065, P.LIME, 8, 4).move(y=0.8), [ball((0, y, 0.175), 0.028, P.GOLD, 0) for y in (0.52, 0.63)])
    head, face = _face(skin, P.PURPLE, P.SLATE)
    f.head(HEAD_AT, HEAD_RADIUS, face, faces.smile(head, -22), _hair(P.STONE_LIGHT, 3), _fringe(P.STONE_LIGHT),
           _hat([(0, 0.05), (1.3, 0.08), (0.78, 0.16), (0.92, 1.25), (0.8, 1.32), (0, 1.32)], P.CHARCOAL, P.ORANGE))
    f.hold(gear.upright(gear.lantern(P.SWAMP).scale(1.35).move(y=-0.04)))
    return f


def trapper():
    coat = 0xF2753F
    f = _person(coat, P.NAVY, P.SKIN, P.FUR_DARK, P.TEAL, waist=0.24)
    f.add("Chest", torus(0.215, 0.06, P.WOOL, 10, 4).scale(1, 1, 0.88).move(y=0.37), rod((0, 0.4, 0.2), (0, 0.78, 0.16), 0.03, P.WOOL))
    head, face = _face(P.SKIN, P.BLUE, P.HAIR)
    hood = cut(skull(coat, (1.32, 1.2, 1.22), 0, detail=4), lambda x, y, z: 0.55 - z - 0.25 * y)
    ruff = torus(1.04, 0.24, P.WOOL, 12, 5).jitter(0.04).smooth().scale(1.08, 1, 0.98).turn(76).move(0, 0.08, 0.5)
    f.head(HEAD_AT, HEAD_RADIUS, face, faces.open_mouth(head, -20, 0.14, 0.13), hood, ruff,
           _fringe(P.HAIR)[:3],
           ball((0.85, 1.05, -0.1), (0.32, 0.32, 0.2), coat).mirrored())
    return f


def smith():
    beard = 0xE8562E
    f = _person(P.CREAM, P.CHARCOAL, P.SKIN_TAN, P.IRON, P.LEATHER, waist=0.26)
    f.add("Chest", dye(gear.torso(0.26, 0.8, 0.275, 0.205, P.LEATHER), P.SLATE, lambda x, y, z: 0.05 - z),
          gear.belt(0.44, 0.27, P.WOOD_DARK), gear.pauldrons((0.24, 0.77, 0), 0.11, P.STEEL))
    head, face = _face(P.SKIN_TAN, P.HAIR, beard)
    helmet = lathe([(1.14, 0), (1, 0.4), (0.6, 0.72), (0, 0.82)], P.STEEL, 10, True) + gear.band(0.04, 1.17, 0.28, P.GOLD, 1)
    f.head(HEAD_AT, HEAD_RADIUS, face, _hair(beard, 3), _beard(beard, 0.7),
           helmet.turn(-20).move(0, 0.36, -0.08), gear.horns(P.BONE, P.WHITE, 0.6, 0.7, at=(0.85, 0.65, -0.1)))
    f.hold(gear.spear(0.36, box((0.28, 0.16, 0.16), P.IRON)))
    return f


VILLAGERS = {
    "Guide": guide, "Npc_Meadow": shepherdess, "Npc_Desert": trader, "Npc_Graveyard": gravekeeper, "Npc_Snowfield": trapper,
    "Npc_Inferno": smith
}
