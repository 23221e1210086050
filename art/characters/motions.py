"""The movements that every body shares: breathing, gaits, attacks and falling over.

Each function poses `p` at the normalised time `t`.
"""

from .figure import TUCKED
from .posing import SIDES, arc, track, wave

# Every monster winds up, strikes and recovers at the same moments, so one controller serves them all.
WIND_UP, IMPACT, FOLLOW_THROUGH = 0.36, 0.5, 0.68
# The share of a cycle that a foot (or a hopper's underside) spends on the ground.
STANCE = 0.36
RELAXED = (0.5, -0.84, 0.14)
ARMED = (0.85, -0.42, 0.4)
ARMED_TURN = (-42, 66, 0)


def strike(t, rest, wound, hit, through=None):
    return track(t, (0, rest), (WIND_UP, wound), (IMPACT, hit), (FOLLOW_THROUGH, hit if through is None else through), (1, rest))


def walk_seconds(figure):
    return figure.stride * figure.size / (STANCE * figure.walk_speed)


def trail(p, t, cycles, amount):
    """Ears, tails, wings and scarves follow the body a little late."""
    p.turn_pair("Ear", -amount * wave(t, cycles, 0.2), 0, -0.6 * amount * wave(t, cycles, 0.25))
    p.turn("Tail", 0.6 * amount * wave(t, cycles, 0.3), 1.6 * amount * wave(t, cycles, 0.1))
    p.turn_pair("Wing", 0, 1.6 * amount * wave(t, cycles, 0.15), amount * wave(t, cycles))


def blink(p, t, at=0.7):
    p.scale("Eyes", (1, track(t, (at - 0.04, 1), (at, 0.1), (at + 0.05, 1)), 1))


def daze(p):
    p.scale("Eyes", TUCKED)
    p.scale("DazedEyes", 1 / TUCKED)


def rest_hands(p, sway=0.0):
    p.hand("_L", (RELAXED[0] + sway, *RELAXED[1:]))
    if p.figure.armed:
        p.hand("_R", (ARMED[0], ARMED[1] + sway, ARMED[2]), ARMED_TURN)
    else:
        p.hand("_R", (RELAXED[0] + sway, *RELAXED[1:]))


def hover(p, t):
    p.move("Hips", y=0.06 * wave(t))
    p.turn("Hips", 4 * wave(t, 1, 0.25))


def idle(p, t):
    breath = wave(t, 2)
    if p.figure.gait == "fly":
        hover(p, 2 * t)
    else:
        p.stretch("Hips", (0.06 if p.figure.gait == "hop" else 0.025) * breath)
        p.move("Hips", y=0.012 * (breath - 1))
    p.turn("Head", p.figure.chin + 2.5 * wave(t, 2, 0.15), 7 * wave(t), 3 * wave(t, 1, 0.2))
    rest_hands(p, 0.06 * wave(t, 2, 0.15))
    trail(p, t, 2, 16 if p.figure.gait == "fly" else 7)
    blink(p, t)


def step(p, foot, phase):
    """Carries a planted foot back at an even speed, then swings it forward through the air."""
    phase %= 1
    length = p.figure.stride
    if phase < STANCE:
        p.move(foot, z=length * (0.5 - phase / STANCE))
        return
    swing = (phase - STANCE) / (1 - STANCE)
    p.move(foot, y=0.36 * length * arc(swing, 0, 1), z=length * track(swing, (0, -0.5), (0.15, -0.6), (0.85, 0.56), (1, 0.5)))
    p.turn(foot, track(swing, (0, 0), (0.25, 55), (0.8, -25), (1, 0)))


def run(p, t):
    bounce = -wave(t, 2, STANCE - 0.25)
    step(p, "Foot_L", t)
    step(p, "Foot_R", t + 0.5)
    p.move("Hips", y=0.07 * p.figure.stride * bounce)
    p.stretch("Hips", 0.04 * bounce)
    p.turn("Hips", 8, 0, 4 * wave(t))
    swing = wave(t, 1, -0.25)
    p.turn("Chest", 0, -10 * swing)
    p.turn("Head", p.figure.chin - 6 + 3 * wave(t, 2, 0.3), 8 * swing, -3 * wave(t))
    for side, sign in SIDES:
        p.hand(side, (0.55, -0.62 + 0.16 * sign * swing, 0.1 + 0.62 * sign * swing), (-30 * sign * swing, 0, 0))
    if p.figure.armed:
        p.hand("_R", (ARMED[0], ARMED[1], ARMED[2] + 0.2 * swing), (ARMED_TURN[0] - 10 * swing, *ARMED_TURN[1:]))
    trail(p, t, 2, 12)


def bound(p, t):
    for foot, lag in (("FootF_L", 0), ("FootF_R", 0.1), ("FootB_L", 0.55), ("FootB_R", 0.45)):
        step(p, foot, t - lag)
    p.move("Hips", y=0.035 + 0.045 * wave(t, 1, 0.65))
    p.turn("Hips", 8 * wave(t, 1, -0.05))
    p.stretch("Hips", 0.04 * wave(t, 1, 0.6))
    p.turn("Head", p.figure.chin - 8 * wave(t, 1, 0.05))
    trail(p, t, 1, 18)


def hop(p, t):
    length = p.figure.stride
    air = arc(t, STANCE, 1)
    planted = 0.5 - t / STANCE if t < STANCE else (t - STANCE) / (1 - STANCE) - 0.5
    p.move("Root", y=0.7 * length * air, z=length * planted)
    p.stretch("Root", track(t, (0, 0.04), (STANCE / 2, -0.24), (STANCE + 0.1, 0.2), (0.75, 0), (1, 0.04)))
    p.turn("Hips", track(t, (0, 8), (STANCE, 2), (0.55, -10), (1, 8)))
    p.turn("Head", p.figure.chin)
    for side, _ in SIDES:
        p.hand(side, (0.75, -0.6 + 0.7 * air, 0.2), ARMED_TURN)
    trail(p, t, 1, 20)


def glide(p, t):
    hover(p, t)
    p.turn("Hips", 6, 0, 4 * wave(t))
    p.turn("Head", p.figure.chin)
    for side, _ in SIDES:
        p.hand(side, (0.7, -0.2 + 0.25 * wave(t), 0.5))
    trail(p, t, 1, 26)


def scuttle(p, t):
    for side, sign in SIDES:
        for row in range(4):
            phase = t + 0.5 * row + 0.25 * sign
            p.turn(f"Leg{row}{side}", 0, 22 * sign * wave(phase), 16 * sign * max(0, -wave(phase, 1, -0.25)))
    p.move("Hips", y=0.02 * wave(t, 2))
    p.turn("Head", p.figure.chin, 0, 4 * wave(t))
    trail(p, t, 1, 6)


GAITS = {"run": run, "bound": bound, "hop": hop, "fly": glide, "scuttle": scuttle}


def move(p, t):
    GAITS[p.figure.gait](p, t)


def splay_legs(p, lift):
    for row in range(4):
        p.turn_pair(f"Leg{row}", 0, 0, lift(row))


def both_hands(p, t, wound, hit, through=None):
    for side, _ in SIDES:
        rest, rest_turn = (ARMED, ARMED_TURN) if p.figure.armed and side == "_R" else (RELAXED, (0, 0, 0))
        p.hand(side, strike(t, rest, wound, hit, through), strike(t, rest_turn, (-115, 0, 0), (-24, -10, 0)))


def lunge(p, t):
    """Rears back, then throws the whole body at the target: a butt, a bite or a peck."""
    p.move("Root", y=0.16 * arc(t, WIND_UP, IMPACT + 0.08), z=track(t, (WIND_UP, 0), (IMPACT, 0.4), (0.72, 0.4), (0.94, 0)))
    p.move("Root", y=0.08 * arc(t, 0.72, 0.94))
    p.stretch("Root", track(t, (0, 0), (WIND_UP, -0.2), (IMPACT - 0.04, 0.14), (0.62, -0.14), (0.8, 0.05), (1, 0)))
    p.move("Hips", z=strike(t, 0, -0.1, 0.06, 0.02))
    p.turn("Hips", strike(t, 0, -15, 20, 8))
    p.turn("Head", p.figure.chin + strike(t, 0, -10, 12, 6))
    both_hands(p, t, (0.95, 0.3, 0), (0.7, -0.2, -0.7))
    p.turn_pair("Ear", strike(t, 0, 14, -38, 16))
    p.turn_pair("Wing", 0, 0, strike(t, 0, 40, -28, -10))
    p.turn("Tail", strike(t, 0, -14, 32, -8))
    splay_legs(p, lambda row: strike(t, 0, 45, 10, 0) if row == 0 else 0)


def spit(p, t):
    """Draws a deep breath, then snaps the head forward and holds it there."""
    p.stretch("Root", track(t, (0, 0), (WIND_UP, 0.14), (IMPACT, -0.16), (0.64, -0.03), (0.8, -0.06), (1, 0)))
    p.move("Hips", z=strike(t, 0, -0.08, 0.1, 0.04))
    p.turn("Hips", strike(t, 0, -17, 13, 9))
    p.turn("Head", p.figure.chin + strike(t, 0, -14, 0, -3))
    p.scale("Head", strike(t, 1, 1.14, 0.96, 1.02))
    both_hands(p, t, (0.9, 0.4, -0.2), (0.5, 0, 1))
    p.turn_pair("Ear", strike(t, 0, 12, -34, -14))
    p.turn_pair("Wing", 0, 0, strike(t, 0, 45, -30, -12))
    p.turn("Tail", strike(t, 0, -16, 28, 10))
    splay_legs(p, lambda row: strike(t, 0, 40, -6, 0) if row == 0 else 0)


def swing(p, t):
    """Steps in with an overhead blow of the right hand."""
    rest = ARMED if p.figure.armed else RELAXED
    p.stretch("Root", track(t, (0, 0), (WIND_UP, 0.08), (IMPACT + 0.04, -0.13), (0.75, 0.02), (1, 0)))
    p.move("Hips", z=strike(t, 0, -0.06, 0.16, 0.13))
    p.move("Foot_R", y=0.09 * arc(t, 0.25, IMPACT) + 0.05 * arc(t, 0.76, 1), z=track(t, (0.25, 0), (IMPACT, 0.26), (0.76, 0.26), (1, 0)))
    p.turn("Hips", strike(t, 0, -11, 15, 11))
    p.turn("Chest", 0, strike(t, 0, 34, -30, -38))
    p.turn("Head", p.figure.chin + strike(t, 0, 4, -5), strike(t, 0, -24, 22, 28))
    p.hand("_R", strike(t, rest, (0.85, 0.85, -0.2), (0.25, -0.1, 1.2), (0.05, -0.45, 1)),
           strike(t, ARMED_TURN if p.figure.armed else (0, 0, 0), (-135, -15, 0), (0, 22, 0), (14, 12, 0)))
    p.hand("_L", strike(t, RELAXED, (0.5, -0.2, 0.8), (0.7, -0.4, -0.6)))
    p.turn_pair("Wing", 0, strike(t, 0, -22, 34, 8))
    p.turn_pair("Ear", strike(t, 0, 10, -24, 10))
    p.turn("Tail", strike(t, 0, -10, 26, -6))


def slam(p, t):
    """Rises with both arms up and brings them down on the ground."""
    p.move("Root", y=0.22 * arc(t, 0.2, IMPACT))
    p.stretch("Root", track(t, (0, 0), (0.14, -0.12), (WIND_UP, 0.14), (IMPACT + 0.04, -0.2), (0.74, 0.03), (1, 0)))
    p.move("Hips", z=strike(t, 0, -0.06, 0.14, 0.1))
    p.turn("Hips", strike(t, 0, -15, 25, 19))
    p.turn("Head", p.figure.chin + strike(t, 0, 0, -10))
    both_hands(p, t, (0.4, 1, 0.15), (-0.1, -0.25, 1.1), (-0.05, -0.4, 1))
    p.turn_pair("Wing", 0, strike(t, 0, -24, 34, 8))
    p.turn_pair("Ear", strike(t, 0, 10, -24, 10))


ATTACKS = {"lunge": lunge, "spit": spit, "swing": swing, "slam": slam}


def attack(p, t):
    ATTACKS[p.figure.attack](p, t)


def knock_out(p, t):
    """Is thrown up, lands with a bounce and lies still: on its side, on its back or flat, as suits the body."""
    figure = p.figure
    down = track(t, (0, 0), (0.45, 1))
    low, high = figure.trunk_bounds()
    daze(p)
    p.move("Root", y=0.38 * arc(t, 0, 0.48) + 0.09 * arc(t, 0.52, 0.78))
    if figure.fall == "side":
        p.turn("Root", roll=108 * down)
        p.move("Root", x=0.42 * high[1] * down, y=(0.86 * high[0] + 0.14 * high[1]) * down)
        p.turn("Head", -4 * down, 52 * down, -22 * down)
    elif figure.fall == "back":
        p.turn("Root", -86 * down)
        p.move("Root", y=-0.8 * low[2] * down, z=0.45 * high[1] * down)
        p.turn("Head", 16 * down, 14 * down)
        p.turn("Tail", -25 * down, 40 * down)
    else:
        p.move("Hips", y=-low[1] * down)
        p.stretch("Root", track(t, (0, 0), (0.2, 0.2), (0.5, -0.5), (0.66, -0.2), (0.82, -0.42), (1, -0.36)))
        p.turn("Head", -22 * down, 0, 10 * down)
    flail = track(t, (0, 0), (0.3, 1), (0.55, -0.2), (0.7, 0.3), (1, 0))
    for side, sign in SIDES:
        p.hand(side, (0.95, 0.15, 0.7 * flail - 0.2), (-90 * down, 0, -50 * down))
        p.move("Foot" + side, x=0.08 * sign * down, z=0.2 * flail)
        p.move("FootF" + side, x=0.04 * sign * down, z=0.08 * down + 0.08 * flail)
        p.move("FootB" + side, x=0.04 * sign * down, z=-0.08 * down - 0.08 * flail)
    splay_legs(p, lambda row: (38 + 14 * (row % 2)) * down + 30 * flail)
    p.turn_pair("Ear", 0, 0, -28 * down)
    p.turn_pair("Wing", 0, -24 * down, 30 * flail - 8 * down)


def stunned(p, t):
    knock_out(p, 1)
    p.turn("Head", 5 * wave(t), 6 * (wave(t, 1, 0.25) + 1))
    p.stretch("Hips", 0.035 * wave(t))
    for foot in ("Foot_R", "FootF_R", "FootB_R"):
        p.move(foot, z=0.05 * wave(t, 6) * arc(t, 0.5, 0.85))


def struggle(p, t):
    daze(p)
    p.turn("Root", 0, 14 * wave(t), 9 * wave(t, 1, 0.25))
    p.stretch("Root", 0.1 * wave(t, 2))
    for side, sign in SIDES:
        p.hand(side, (0.85, 0.3 + 0.4 * sign * wave(t, 2), 0.2))
    trail(p, t, 2, 24)


def monster_clips(figure):
    """Name -> (seconds, pose function). Heavier bodies take longer over a blow."""
    return {
        "Idle": (2.4, idle), "Move": (walk_seconds(figure), move), "Attack": (1.1 if figure.size > 1.3 else 0.9, attack),
        "Die": (0.7, knock_out), "Stunned": (1.4, stunned), "BeingCaptured": (0.5, struggle)
    }


def greet(p, t):
    idle(p, t)
    lift = track(t, (0, 0), (0.15, 1), (0.8, 1), (1, 0))
    waving = (1.05 + 0.25 * wave(t, 5), 0.75 - 0.2 * wave(t, 5), 0.4)
    p.hand("_L", track(lift, (0, RELAXED), (1, waving)))
    p.turn("Chest", 0, 0, -7 * lift)
    p.move("Root", y=0.07 * (arc(t, 0.1, 0.26) + arc(t, 0.28, 0.42)))


def talk(p, t):
    idle(p, t)
    p.turn("Head", 5 * wave(t, 4))
    p.hand("_L", (0.6 + 0.2 * wave(t, 2), -0.25 + 0.2 * wave(t, 4), 0.75), (-20, 0, 40))


def villager_clips(figure):
    return {"Idle": (2.4, idle), "Move": (walk_seconds(figure), move), "Wave": (1.8, greet), "Talk": (2.4, talk)}
