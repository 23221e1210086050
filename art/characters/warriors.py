"""Monsters that carry arms: goblins, skeletons, brutes and devils."""

from kit import Mesh, box, lathe, torus
from kit import palette as P
from kit.palette import darker, mix

from . import faces, gear
from .figure import biped, paw
from .sculpt import Canvas, ball, crystal, curve, direction, leaf, rod, skull, spike

SMALL_HEAD = (0, 0.84, 0.03), 0.3


def _goblin(skin, cloth, **traits):
    f = biped(0.28, **traits)
    f.add("Chest", gear.torso(0.24, 0.64, 0.19, 0.16, skin, sides=8), gear.kilt(0.38, 0.19, 0.19, cloth, 8),
          gear.band(0.38, 0.205, 0.07, P.WOOD_DARK, sides=8))
    f.legs((0.1, 0.3, 0), 0.055, skin, paw(0.085, skin, 1.55))
    f.plain_arms((0.18, 0.54, 0), 0.25, 0.048, skin)
    return f


def _goblin_head(f, skin, eyes, *extras):
    head = skull(skin, (1.12, 0.88, 0.95), detail=4)
    f.head(*SMALL_HEAD, head, faces.fierce_eyes(head, eyes, darker(skin, 0.7), 28, 9), faces.open_mouth(head, -21, 0.36, 0.22, True),
           curve((0, -0.04, 0.85), (0, 0, 1.25), (0, -0.2, 1.42), (0.16, 0.14, 0), darker(skin, 0.08)), extras, ear=_goblin_ear(skin),
           ear_at=(0.95, 0.05, 0))


def _goblin_ear(skin):
    return leaf(1.1, 0.34, skin, mix(skin, P.ROSE, 0.6)).turn(-18, 0, -72)


def goblin():
    skin = 0x7CC443
    f = _goblin(skin, P.LEATHER)
    _goblin_head(f, skin, P.YELLOW,
                 [spike((0, 0.72, z), (0, 1.45 - abs(z) * 0.3, z * 1.5 - 0.2), 0.24, P.RED, 4) for z in (0.35, 0, -0.35)])
    f.hold(gear.club(0.55, P.WOOD, P.BONE))
    return f


def ice_goblin():
    skin = 0x58B4F0
    f = _goblin(skin, P.WOOL)
    hat = curve((0, 0.55, -0.1), (0, 1.5, -0.2), (0.3, 1.35, -1), (0.82, 0.5, 0.22, 0.08), P.PURPLE, 7)
    _goblin_head(f, skin, P.WHITE, hat,
                 gear.band(0, 0.95, 0.4, P.WHITE, 0.95).turn(-12).move(0, 0.6, -0.08), ball((0.32, 1.35, -1.08), 0.24, P.WHITE, 0))
    f.hold(gear.spear(0.45, crystal((0, -0.04, 0), (0, 0.3, 0), 0.085, P.ICE_DEEP, P.WHITE).glow(0.4)))
    return f


def _bone_head(bone, light):
    head, jaw = skull(bone, (1.05, 0.9, 0.95), -0.08, detail=4), box((1.15, 0.55, 0.9), bone, 0.18, True).move(0, -0.72, 0.42)
    teeth = [Canvas(jaw.scale(1, 1, 1.04)).stroke([(u, -0.14), (u, 0.12)], 0.06, P.INK, 3) for u in (-0.24, 0, 0.24)]
    return Mesh.join(head, jaw, teeth, faces.burning_eyes(head, light, P.INK, 27, 2, 0.31, 0.25),
                     Canvas(head, 0, -19).patch([(-0.1, -0.08), (0.1, -0.08), (0, 0.12)], P.INK, layer=2))


def _skeleton(bone, cloth, **traits):
    f = biped(0.3, **traits)
    f.add("Chest", rod((0, 0.3, 0), (0, 0.62, 0), 0.07, P.INK, 0.11),
          [gear.band(y, radius, 0.06, bone, sides=8) for y, radius in ((0.42, 0.13), (0.49, 0.16), (0.56, 0.17))],
          gear.kilt(0.36, 0.2, 0.13, cloth, 8))
    f.legs((0.09, 0.3, 0), 0.034, bone, paw(0.075, bone, 1.6))
    f.plain_arms((0.18, 0.56, 0), 0.26, 0.032, bone, fist=2)
    return f


def skeleton():
    f = _skeleton(P.BONE, P.PURPLE)
    crack = Canvas(skull(P.BONE, (1.05, 0.9, 0.95), -0.08, detail=4), 25, 52).stroke([(0.1, 0.3), (-0.06, 0.1), (0.08, -0.04),
                                                                                      (-0.04, -0.22)], 0.05, P.SLATE, 2)
    f.head((0, 0.9, 0.03), 0.29, _bone_head(P.BONE, 0x9CFF6B), crack)
    f.hold(gear.sword(0.55, P.STEEL, P.COPPER))
    f.hold(gear.shield(0.17, P.WOOD, P.IRON), "_L")
    return f


def _helmet(colour, trim):
    return (lathe([(1.14, 0), (1.02, 0.36), (0.62, 0.66),
                   (0, 0.76)], colour, 10, True) + gear.band(0.02, 1.18, 0.24, trim, 1)).scale(1, 1, 0.94).turn(-16).move(0, 0.36, -0.06)


def skeleton_captain():
    f = _skeleton(P.BONE, P.CRIMSON, size=1.8)
    f.add("Chest", gear.pauldrons((0.22, 0.6, 0), 0.12, P.STONE, P.GOLD), gear.belt(0.36, 0.135, P.IRON))
    plume = curve((0, 1, 0), (0, 1.95, -0.2), (0, 1.1, -1.4), (0.12, 0.3, 0.34, 0.22, 0), P.RED, 6)
    f.head((0, 0.9, 0.03), 0.28, _bone_head(P.BONE, P.RED), _helmet(P.STONE, P.GOLD), plume)
    f.tail((0, 0.64, -0.1), gear.cape(0.32, 0.5, P.CRIMSON))
    f.hold(gear.sword(0.62, P.STEEL).scale(1.25))
    f.hold(gear.shield(0.23, P.CRIMSON, P.GOLD), "_L")
    return f


def frost_skeleton():
    bone = 0xDDE9F2
    f = _skeleton(bone, P.NAVY)
    f.add("Chest", torus(0.14, 0.055, P.ORANGE, 8, 4).move(y=0.62))
    f.head((0, 0.9, 0.03), 0.29, _bone_head(bone, P.SKY), _helmet(P.BLUE, P.FUR),
           gear.horns(P.CREAM, P.WHITE, 0.55, 0.7, 0.2, (0.85, 0.65, -0.1)))
    f.hold(gear.axe(0.5, P.ICE_DEEP))
    return f


def ice_lich():
    bone, robe = 0x8FD2F7, 0x3556C0
    f = _skeleton(bone, robe, size=1.85, attack="spit")
    shards = [
        crystal((0.2, 0.6, z), tip, 0.055, P.ICE_DEEP, P.WHITE).glow(0.4).mirrored()
        for z, tip in ((0, (0.42, 0.84, 0)), (-0.04, (0.46, 0.68, -0.08)))
    ]
    f.add("Chest", gear.kilt(0.38, 0.1, 0.17, robe), gear.belt(0.38, 0.16, P.WHITE, P.MAGIC), gear.pauldrons((0.2, 0.59, 0), 0.11, robe),
          shards)
    crown = [
        crystal(direction(yaw, 0) * 0.68 + (0, 0.5, 0),
                direction(yaw, 0) * 0.95 + (0, height, 0), 0.22, P.ICE_DEEP, P.WHITE).glow(0.4)
        for yaw, height in ((0, 1.85), (48, 1.5), (-48, 1.5), (100, 1.6), (-100, 1.6), (152, 1.4), (-152, 1.4))
    ]
    f.head((0, 0.9, 0.03), 0.28, _bone_head(bone, P.MAGIC), crown,
           [spike((x, -0.9, 0.7), (x, -1.5 + abs(x), 0.8), 0.13, P.WHITE, 4) for x in (-0.3, 0, 0.3)])
    f.tail((0, 0.64, -0.1), gear.cape(0.33, 0.55, robe))
    f.hold(
        gear.spear(
            0.62,
            Mesh.join(
                ball((0, 0.1, 0), 0.095, P.MAGIC, 2).glow(),
                crystal((0, -0.04, 0), (0.17, 0.24, 0), 0.04, P.ICE_DEEP, P.WHITE).ring(3)), P.NAVY))
    return f


def skull_goblin():
    skin = 0xE8693C
    f = _goblin(skin, P.CHARCOAL, size=1.8)
    f.add("Chest", spike((0, 0.6, 0.15), (0, 0.49, 0.22), 0.03, P.BONE, 4).ring(9), gear.pauldrons((0.2, 0.58, 0), 0.1, P.BONE, P.CHARCOAL))
    feathers = [
        leaf(1.35, 0.25, colour).turn(-20, 0, roll).move(0, 0.55, -0.45)
        for roll, colour in ((-56, P.TEAL), (-28, P.YELLOW), (0, P.TEAL), (28, P.YELLOW), (56, P.TEAL))
    ]
    f.head((0, 0.88, 0.03), 0.29, _bone_head(P.BONE, P.FLAME), ball((0, -0.08, -0.25), (1.1, 0.9, 0.9), skin, 3), feathers,
           gear.horns(P.CHARCOAL, P.EMBER, 0.5, 0.75, 0.2, (0.6, 0.55, 0.35)), ear=_goblin_ear(skin), ear_at=(0.95, 0, -0.1))
    f.hold(gear.spear(0.6, _bone_head(P.BONE, P.FLAME).scale(0.1).turn(y=-90).bone("") + gear.flame((0, 0.07, 0), 0.32)))
    return f


def _brute(skin, body, cloth, boots, waist=0.25, shoulders=0.3, hands=None, **traits):
    f = biped(0.3, stride=0.42, **traits)
    f.add("Chest", gear.torso(0.24, 0.8, waist, shoulders, body), gear.kilt(0.38, 0.17, waist, cloth), gear.belt(0.39, waist, P.WOOD_DARK))
    f.legs((0.14, 0.32, 0), 0.085, skin, paw(0.115, boots, 1.35))
    f.plain_arms((shoulders + 0.02, 0.66, 0), 0.32, 0.08, skin, hands, 1.4)
    return f


def _tusks(length=0.5):
    return curve((0.42, -0.5, 0.8), (0.6, -0.45, 1.1), (0.58, -0.5 + length, 1.1), (0.14, 0.11, 0), P.WHITE, 4).mirrored()


def orc():
    skin = 0x5FA862
    f = _brute(skin, skin, P.CRIMSON, P.FUR_DARK, 0.22, 0.27, size=1.27)
    f.add("Chest", gear.pauldrons((0.31, 0.73, 0), 0.14, P.IRON, P.BONE))
    head = skull(skin, jowl=0.22, square=0.3, detail=4)
    f.head((0, 0.98, 0.07), 0.27, head, faces.fierce_eyes(head, P.YELLOW, P.INK, 26, 12, 0.22), _tusks(),
           ball((0, -0.1, 0.97), (0.22, 0.14, 0.14), darker(skin, 0.15), 0),
           Canvas(head, 0, -26).stroke([(-0.42, -0.03), (0, 0.05), (0.42, -0.03)], 0.08, P.INK, 2),
           curve((0, 0.8, 0), (0, 1.6, -0.1), (0, 1.1, -0.9), (0.2, 0.3, 0.22, 0), P.CHARCOAL), ear=leaf(0.55, 0.22, skin).turn(0, 0, -62),
           ear_at=(1, 0.1, 0))
    f.hold(gear.axe(0.62))
    return f


def pig_king():
    skin = 0xFFA6B0
    f = _brute(skin, skin, P.PURPLE, P.FUR_DARK, 0.36, 0.3, size=1.9, attack="slam")
    ermine = torus(0.26, 0.085, P.WHITE, 10, 5).move(y=0.77)
    f.add("Chest", ermine, ball((0, 0.62, 0.29), (0.07, 0.07, 0.03), P.GOLD).glow(0.3))
    head = skull(skin, jowl=0.2)
    f.head((0, 1.02, 0.06), 0.3, head, faces.fierce_eyes(head, P.WHITE, P.CRIMSON, 29, 15, 0.2), faces.snout(P.ROSE, 0.4),
           _tusks(0.55).move(y=-0.05),
           gear.crown(0.55).turn(-8, 0, 8).move(-0.04, 0.8, -0.05), ear=leaf(0.7, 0.32, skin, P.ROSE).turn(24, 0, -52),
           ear_at=(0.75, 0.52, 0))
    f.tail((0, 0.78, -0.18), gear.cape(0.47, 0.62, P.RED))
    f.hold(gear.mace(0.55, P.GOLD, P.WHITE))
    return f


def _arrow_tail(colour):
    return curve((0, 0, 0), (0, -0.15, -0.4), (0.1, 0.2, -0.5), (0.045, 0.035, 0.03, 0.02), colour, 4) + spike(
        (0.1, 0.18, -0.5), (0.13, 0.36, -0.54), 0.08, colour, 4)


def devil_knight():
    armour = 0x8A88C2
    f = _brute(P.CHARCOAL, armour, P.CRIMSON, armour, 0.19, 0.23, armour, size=1.27)
    f.add("Chest", gear.pauldrons((0.28, 0.72, 0), 0.13, P.CRIMSON, P.GOLD))
    helm = skull(armour, (1, 1, 1), 0, 0.35, 4)
    visor = Canvas(helm, 0, 4).stroke([(u, 0.16 * abs(u)) for u in (-0.78, -0.52, -0.26, 0, 0.26, 0.52, 0.78)], 0.48, P.BLACK,
                                      2.2) + Canvas(helm, 0, -22).stroke([(0, -0.25), (0, 0), (0, 0.25)], 0.2, P.BLACK, 2.2)
    f.head((0, 1.01, 0.03), 0.27, helm, visor, faces.burning_eyes(helm.scale(1.03), P.FLAME, None, 23, 9, 0.17, 0.5),
           gear.horns(P.CRIMSON, P.FLAME, 0.7, 1.1, 0.25, (0.8, 0.45, 0)),
           [spike(direction(0, pitch) * 0.95,
                  direction(0, pitch + 10) * 1.4, 0.17, P.GOLD, 4) for pitch in (45, 80, 115)])
    f.tail((0, 0.34, -0.15), _arrow_tail(P.RED))
    f.hold(gear.sword(0.72, P.FLAME, P.CHARCOAL, 0.8))
    f.hold(gear.shield(0.2, P.CRIMSON, P.GOLD), "_L")
    return f


def devil_lord():
    skin = 0xE8403F
    f = _brute(skin, skin, P.OBSIDIAN, P.OBSIDIAN, 0.22, 0.33, size=2.45)
    f.add("Chest", gear.pauldrons((0.36, 0.74, 0), 0.16, P.OBSIDIAN, P.GOLD), gear.band(0.76, 0.26, 0.12, P.GOLD),
          crystal((0, 0.5, 0.24), (0, 0.7, 0.28), 0.07, P.LAVA, P.FLAME_CORE).glow())
    head = skull(skin, jowl=0.04)
    f.head((0, 1.04, 0.06), 0.29, head, faces.fierce_eyes(head, P.FLAME_CORE, P.BLACK, 27, 10, 0.26, 0.6),
           faces.open_mouth(head, -17, 0.44, 0.3, True), gear.horns(P.OBSIDIAN, P.CREAM, 1.05, 1.5, 0.36, (0.6, 0.55, 0.05)),
           spike((0, -0.72, 0.6), (0, -1.3, 0.95), 0.24,
                 P.OBSIDIAN), [gear.flame((x, 0.78, 0.1), 0.95 - abs(x), (x * 0.5, -0.2)) for x in (-0.3, 0, 0.3)],
           ear=leaf(0.7, 0.24, skin).turn(0, 0, -78), ear_at=(0.98, -0.05, 0))
    f.pair("Wing", "Chest", (0.14, 0.72, -0.22), gear.bat_wing(0.85, P.PURPLE, P.OBSIDIAN))
    f.tail((0, 0.34, -0.18), _arrow_tail(skin).scale(1.2))
    f.hold(gear.trident(0.7, P.GOLD))
    return f
