"""The hero's own clips: weapon stances, attacks, work, throwing, carrying and getting up.

Tools hang from sockets of their own that every clip shrinks away, except the clip that uses them.
"""

from . import motions
from .motions import ARMED, ARMED_TURN, RELAXED
from .posing import HIDDEN, SIDES, arc, track, wave

# Normalised times at which a clip's blow lands, its shot leaves or its ball is let go.
MELEE_IMPACT, SHOT_IMPACT, BOW_IMPACT, WORK_IMPACT, THROW_RELEASE = 0.3, 0.12, 0.3, 0.5, 0.25
TOOL_SOCKETS = ("AxeSocket", "PickSocket", "BallSocket")
BALL_IN_HAND = 0.65
LEVEL = (0, 0, 0)
GUARD = (0.15, -0.2, 0.8)
# A long gun is held with the chest turned, and the hand turned back so that the barrel points ahead.
LONG_GUN_TWIST = 24
# The bow lies nearly flat, because from above an upright one is only a line.
BOW_CANT = -72
THROW_POISE, THROW_POISE_TURN = (1.15, 0.75, -0.35), (-60, 0, 0)


def blow(t, rest, wound, hit, through):
    return track(t, (0, rest), (0.14, wound), (MELEE_IMPACT, hit), (0.52, through), (1, rest))


def twist(p, yaw, pitch=0.0):
    """Turns the chest while the eyes stay on the target."""
    p.turn("Chest", pitch, yaw)
    p.turn("Head", p.figure.chin - 0.5 * pitch, -0.7 * yaw)


def fists_up(p, t):
    twist(p, 0)
    for side, sign in SIDES:
        p.hand(side, (GUARD[0], GUARD[1] + 0.07 * sign * wave(t), GUARD[2]))


def blade_ready(p, t):
    twist(p, 0)
    p.hand("_R", (ARMED[0], ARMED[1] + 0.05 * wave(t), ARMED[2]), (ARMED_TURN[0] + 4 * wave(t), *ARMED_TURN[1:]))


def pistol_ready(p, t, kick=0.0):
    twist(p, -12 + 10 * kick, -7 * kick)
    p.hand("_R", (0.3, -0.2 + 0.04 * wave(t) + 0.25 * kick, 1.05 - 0.4 * kick), (-28 * kick, 12, 0))
    p.hand("_L", RELAXED)


def long_gun_ready(p, t, kick=0.0):
    twist(p, LONG_GUN_TWIST, -6 * kick)
    lift = 0.04 * wave(t)
    p.move("Chest", z=-0.04 * kick)
    p.hand("_R", (-0.35, -0.42 + lift, 0.9 - 0.3 * kick), (-12 * kick, -LONG_GUN_TWIST, 0))
    p.hand("_L", (-0.85, -0.45 + lift + 0.15 * kick, 1.4 - 0.3 * kick))


def recoil(t):
    return track(t, (SHOT_IMPACT, 0), (SHOT_IMPACT + 0.14, 1), (0.7, -0.1), (1, 0))


def shoot_pistol(p, t):
    pistol_ready(p, 0, recoil(t))


def shoot_long_gun(p, t):
    long_gun_ready(p, 0, recoil(t))


def bow_ready(p, t):
    twist(p, -10)
    p.hand("_R", (0.3, -0.3 + 0.04 * wave(t), 1.35), (0, 10, BOW_CANT))


def shoot_bow(p, t):
    yaw = blow(t, -10, -40, -42, -28)
    twist(p, yaw, blow(t, 0, -5, -6, 4))
    p.hand("_R", blow(t, (0.3, -0.3, 1.35), (0.6, -0.1, 1.4), (0.6, -0.1, 1.4), (0.7, -0.1, 1.6)), (0, -yaw, BOW_CANT))
    p.hand("_L", blow(t, RELAXED, (-1.3, -0.05, 1.05), (-0.3, 0, 0.75), (0.7, 0.1, -0.1)))


def punch(p, t):
    twist(p, blow(t, 0, 30, -38, -44), blow(t, 0, -6, 12, 9))
    p.move("Chest", z=blow(t, 0, -0.03, 0.08, 0.06))
    p.hand("_R", blow(t, GUARD, (0.6, -0.1, -0.4), (0.7, 0.15, 1.7), (0.65, 0.1, 1.45)))
    p.scale("Hand_R", blow(t, 1, 1.1, 1.75, 1.3))
    p.hand("_L", blow(t, GUARD, (0.1, -0.1, 1), (0.5, -0.4, 0), (0.5, -0.4, -0.2)))


def stab(p, t):
    twist(p, blow(t, 0, 28, -34, -38), blow(t, 0, -5, 11, 8))
    p.hand("_R", blow(t, ARMED, (0.7, -0.2, -0.3), (0.7, 0, 1.5), (0.7, 0, 1.3)),
           blow(t, ARMED_TURN, (-10, -25, 0), (-10, 34, 0), (-8, 36, 0)))
    p.hand("_L", blow(t, RELAXED, GUARD, (0.6, -0.4, -0.5), (0.6, -0.4, -0.5)))


def slash(p, t):
    twist(p, blow(t, 0, 45, -15, -55), blow(t, 0, -5, 9, 7))
    p.hand("_R", blow(t, ARMED, (1.1, 0.1, 0), (0.3, -0.15, 1.3), (-0.5, -0.3, 1.1)),
           blow(t, ARMED_TURN, (-25, 85, -70), (-8, 5, -80), (0, -65, -80)))
    p.hand("_L", blow(t, RELAXED, GUARD, (0.7, -0.4, -0.2), (0.7, -0.3, -0.6)))


def backslash(p, t):
    twist(p, blow(t, 0, -48, 5, 50), blow(t, 0, -4, 9, 5))
    p.hand("_R", blow(t, ARMED, (-0.6, -0.1, 1.05), (0.2, -0.15, 1.3), (1.15, -0.1, 0.3)),
           blow(t, ARMED_TURN, (-20, -80, 70), (-8, 5, 80), (-5, 75, 80)))
    p.hand("_L", blow(t, RELAXED, (0.7, -0.4, -0.5), (0.7, -0.5, 0), GUARD))


def smash(p, t):
    twist(p, blow(t, 0, 24, -20, -24), blow(t, 0, -16, 20, 24))
    p.stretch("Chest", blow(t, 0, 0.1, -0.08, -0.1))
    p.hand("_R", blow(t, ARMED, (1, 1.1, 0), (0.1, 0.1, 1.35), (0, -0.15, 1.2)),
           blow(t, ARMED_TURN, (-130, -15, 0), (-16, 12, 0), (-4, 12, 0)))
    p.hand("_L", blow(t, RELAXED, (0.8, 0.1, 0.5), (0.7, -0.3, -0.6), (0.7, -0.3, -0.6)))


def heave(t, rest, wound, hit):
    """A work stroke: a long wind-up, a dead stop on the blow and a small rebound."""
    rebound = track(0.22, (0, hit), (1, wound))
    return track(t, (0, rest), (0.34, wound), (WORK_IMPACT, hit), (0.58, hit), (0.7, rebound), (1, rest))


def brace(p, t):
    p.move("Foot_L", x=-0.03, z=0.09)
    p.move("Foot_R", x=0.03, z=-0.07)
    p.move("Hips", y=heave(t, -0.02, 0.02, -0.07), z=heave(t, 0, -0.05, 0.07))
    p.stretch("Hips", heave(t, 0, 0.07, -0.08))
    p.turn("Tail", heave(t, 0, -10, 40))


def chop(p, t):
    brace(p, t)
    twist(p, heave(t, 10, 58, -24), heave(t, 2, -8, 12))
    p.hand("_R", heave(t, (0.2, -0.35, 0.9), (0.8, 0.35, 0.5), (0, -0.15, 1.3)), heave(t, (-35, 25, -30), (-42, 75, -60), (-6, 14, -70)))
    p.hand("_L", heave(t, (-1.2, -0.55, 0.85), (-1.7, -0.05, 0.8), (-1.4, -0.2, 1)))


def mine(p, t):
    brace(p, t)
    twist(p, heave(t, 5, 26, -12), heave(t, 2, -18, 26))
    p.hand("_R", heave(t, (0.2, -0.3, 0.9), (0.95, 1.15, 0.2), (-0.4, 0.1, 1.35)), heave(t, (-50, 10, 0), (-125, -12, 0), (-16, 6, 0)))
    p.hand("_L", heave(t, (-1.1, -0.5, 0.85), (0.3, 0.1, 0.9), (-0.9, -0.05, 1.05)))


def craft(p, t):
    p.move("Hips", y=-0.05 + 0.012 * wave(t, 4))
    twist(p, 9 * wave(t, 2), 18)
    for side, sign in SIDES:
        p.hand(side, (-0.1, -0.15 + 0.35 * sign * wave(t, 2), 1), (-50 - 30 * sign * wave(t, 2), 0, 0))


def carry(p, t):
    p.turn("Head", -12, 0, 2 * wave(t))
    p.turn("CarrySocket", 0, 0, 4 * wave(t, 1, 0.2))
    for side, _ in SIDES:
        p.hand(side, (0.95, 2.3, 0.1), (-90, 0, 0))
    motions.blink(p, t)


def take_aim(p, t):
    twist(p, 36, -7)
    p.hand("_R", (THROW_POISE[0], THROW_POISE[1] + 0.08 * wave(t), THROW_POISE[2]), THROW_POISE_TURN)
    p.hand("_L", (0.5, 0.05, 1))


def throw(p, t):

    def fling(poised, wound, released, through, rest):
        return track(t, (0, poised), (0.1, wound), (THROW_RELEASE, released), (0.5, through), (1, rest))

    twist(p, fling(36, 48, -25, -45, 0), fling(-7, -13, 12, 22, 0))
    p.hand("_R", fling(THROW_POISE, (1.1, 0.8, -0.7), (0.7, 0.7, 1.2), (0, -0.4, 1.1), RELAXED),
           fling(THROW_POISE_TURN, (-80, 0, 0), LEVEL, LEVEL, LEVEL))
    p.hand("_L", fling((0.5, 0.05, 1), (0.5, 0.1, 1), (0.7, -0.4, -0.2), (0.7, -0.3, -0.7), RELAXED))
    if t > THROW_RELEASE:
        p.scale("BallSocket", HIDDEN)


def leap(p, t):
    air = track(t, (0, 0), (0.2, 1), (0.8, 1), (1, 0))
    p.stretch("Root", track(t, (0, -0.2), (0.2, 0.15), (0.5, 0), (0.85, 0.1), (1, -0.15)))
    p.turn("Head", p.figure.chin)
    p.turn("Tail", 45 * air)
    for side, sign in SIDES:
        p.hand(side, track(air, (0, RELAXED), (1, (1.1, 0.6, 0.1))))
        p.move("Foot" + side, y=0.13 * air, z=0.16 * sign * air)


def stand_up(p, t):
    """Wakes on his back, sits up, looks about and hops to his feet."""
    lying = track(t, (0.14, 1), (0.32, 0))
    seated = track(t, (0.68, 1), (0.82, 0))
    p.move("Hips", y=-0.25 * seated + 0.06 * lying)
    p.turn("Hips", -72 * lying + track(t, (0.26, 0), (0.34, 10), (0.42, 0), (0.6, 0), (0.68, 16), (0.8, 0)))
    p.turn("Head", p.figure.chin + 16 * lying, track(t, (0.34, 0), (0.42, -35), (0.47, -35), (0.55, 35), (0.6, 35), (0.68, 0)))
    p.scale("Eyes", (1, track(t, (0.06, 0.1), (0.12, 1)), 1))
    p.move("Root", y=0.28 * arc(t, 0.68, 0.88))
    p.stretch("Root", track(t, (0.6, 0), (0.68, -0.14), (0.76, 0.14), (0.86, 0), (0.91, -0.16), (1, 0)))
    for side, sign in SIDES:
        p.move("Foot" + side, x=0.06 * sign * seated, y=0.04 * seated, z=0.32 * seated)
        p.turn("Foot" + side, -70 * seated)
        p.hand(side, track(t, (0.66, (0.8, -0.6, 0)), (0.78, (1, 0.6, 0.1)), (1, RELAXED)))


def run(p, t):
    motions.run(p, t)
    p.turn("Tail", 42)
    p.turn("BackSocket", 7 * wave(t, 2, 0.3))


def holding(socket, motion):
    """`motion` with only that tool showing; the weapon is put away meanwhile."""

    def posed(p, t):
        motion(p, t)
        for name in TOOL_SOCKETS + (("WeaponSocket", "AltHandSocket") if socket else ()):
            if name != socket:
                p.scale(name, HIDDEN)
        p.scale("BallSocket", BALL_IN_HAND)

    return posed


def hero_clips(figure):
    """Name -> (seconds, pose function)."""
    bare = {
        "Idle": (2.4, motions.idle), "Move": (motions.walk_seconds(figure),
                                              run), "Die": (0.8, motions.knock_out), "StandUp": (2.2, stand_up), "Jump": (1.0, leap),
        "Carry": (1.6, carry), "HandCrafting": (0.8, craft), "Negotiating": (2.0, motions.talk), "FistsUp": (1.2, fists_up),
        "BladeReady": (1.2, blade_ready), "PistolReady": (1.2, pistol_ready), "LongGunReady": (1.2, long_gun_ready),
        "BowReady": (1.2, bow_ready), "Punch": (0.42, punch), "Stab": (0.42, stab), "Slash": (0.45, slash), "Backslash": (0.45, backslash),
        "Smash": (0.45, smash), "ShootPistol": (0.36, shoot_pistol), "ShootLongGun": (0.32, shoot_long_gun), "ShootBow": (0.45, shoot_bow)
    }
    with_tools = {
        "AxeChopping": (0.62, "AxeSocket", chop), "PickPicking": (0.68, "PickSocket", mine),
        "CatchBallThrow_Ready": (0.8, "BallSocket", take_aim), "CatchBallThrow": (0.5, "BallSocket", throw)
    }
    clips = {name: (seconds, holding(None, motion)) for name, (seconds, motion) in bare.items()}
    return clips | {name: (seconds, holding(socket, motion)) for name, (seconds, socket, motion) in with_tools.items()}
