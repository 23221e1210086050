"""Writes the animator controllers, so that their events always fall on the moments the clips were made with."""

import json

from kit import asset_file

from .hero_motions import BOW_IMPACT, MELEE_IMPACT, SHOT_IMPACT, THROW_RELEASE, WORK_IMPACT
from .motions import IMPACT

UPPER_BODY = ["Chest"]
RIGHT_ARM = ["Arm_R", "Hand_R"]
LEGS = ["Leg_L", "Leg_R", "Foot_L", "Foot_R"]
EMPTY_IDLE = {"name": "Idle", "empty": True}
# Allies step faster than wild monsters, because they keep up with the hero.
ALLY_PACE = 1.4
END = {"time": 1, "call": "TerminateState"}


def _timing(time, value=0):
    return {"time": time, "call": "SendTimingActionEvent", "intValue": value}


def _sound(time, name, call="PlaySound"):
    return {"time": time, "call": call, "text": name}


def _one_of_two_sounds(time, stem):
    return _sound(time, stem, "PlayRandomSound_4")


def _loop(name, **more):
    return {"name": name, "loop": True, **more}


def _attack(name, clip, impact, sound, value=0):
    return {"name": name, "clip": clip, "mask": UPPER_BODY, "events": [*([sound] if sound else []), _timing(impact, value), END]}


def _attacks():
    """Each kind of weapon has three variants and a critical one. Crossbows and guns get their sound from the shot."""
    light, heavy = _one_of_two_sounds(0.1, "BA_Dagger"), _one_of_two_sounds(0.1, "BA_Sword")
    swings = ("Slash", "Backslash", "Smash", "Smash")
    kinds = {
        "Dagger": (("Stab", "Slash", "Backslash", "Smash"), MELEE_IMPACT, light), "Sword": (swings, MELEE_IMPACT, heavy),
        "Morningstar": (swings, MELEE_IMPACT, _sound(0.1, "BA_MorningSstar")), "Blunt": (swings, MELEE_IMPACT, heavy),
        "Wand": (("Stab", ) * 4, MELEE_IMPACT, _sound(0.1, "BA_MagicWand")),
        "Bow": (("ShootBow", ) * 4, BOW_IMPACT, _sound(0.25, "BA_CrossBow")), "CrossBow": (("ShootLongGun", ) * 4, SHOT_IMPACT, None),
        "Gun": (("ShootPistol", ) * 4, SHOT_IMPACT, None), "AssultRifle": (("ShootLongGun", ) * 4, SHOT_IMPACT, None)
    }
    states = [_attack(name, "Punch", MELEE_IMPACT, light) for name in ("Attack", "Attack_Punch")]
    for kind, (clips, impact, sound) in kinds.items():
        states += [
            _attack(f"Attack_{kind}{suffix}", clip, impact, sound, int(clip == "Backslash"))
            for suffix, clip in zip(("", "2", "3", "_Crit"), clips)
        ]
    return states


def _hero():
    """The top layer gives the legs back to the run whenever the hero moves during a whole-body action."""
    steps = [_one_of_two_sounds(time, "Foley_FootStep") for time in (0.05, 0.55)]
    one_handed = {"Dagger": "BladeReady", "Sword": "BladeReady", "Blunt": "BladeReady", "Bow": "BowReady"}
    two_handed = {"HandBattle": "FistsUp", "CrossBow": "LongGunReady", "Gun": "PistolReady", "AssultRifle": "LongGunReady"}
    stances = [
        *(_loop("Idle_" + kind, clip=clip, mask=RIGHT_ARM) for kind, clip in one_handed.items()),
        *(_loop("Idle_" + kind, clip=clip) for kind, clip in two_handed.items())
    ]
    actions = [{"name": "StandUp", "events": [END]}, {"name": "Die"}, {"name": "Jump"},
               {"name": "Glide", "clip": "Jump", "length": 3.4},
               _loop("Carry", mask=UPPER_BODY),
               _loop("CatchBallThrow_Ready", mask=UPPER_BODY), {
                   "name": "CatchBallThrow", "mask": UPPER_BODY,
                   "events": [_one_of_two_sounds(0.1, "BA_Dagger"), _timing(THROW_RELEASE), END]
               }, *({"name": name, "events": [END]} for name in ("HandCrafting", "Negotiating")),
               *({"name": name, "events": [_timing(WORK_IMPACT), END]} for name in ("AxeChopping", "PickPicking"))]
    return [{"name": "MoveSpeed", "value": 1}, {"name": "GameSpeed", "value": 1}, {"name": "InBattle"}
            ], [({"name": "Move"}, [_loop("Idle", speedParameter="GameSpeed"),
                                    _loop("Move", speedParameter="MoveSpeed", events=steps)]),
                ({"name": "IdlePose", "mask": UPPER_BODY, "when": "InBattle", "speedParameter": "GameSpeed"}, [EMPTY_IDLE, *stances]),
                ({"name": "State", "speedParameter": "GameSpeed"}, [EMPTY_IDLE, *actions, *_attacks()]),
                ({"name": "MoveOverride",
                  "mask": LEGS}, [EMPTY_IDLE, *(_loop(name, clip="Move", speedParameter="MoveSpeed") for name in ("Move", "Move_Gun"))])]


def _monster(pace):
    die = {"name": "Die", "transitions": [{"to": "Stunned", "when": "StunAfterDead", "exitTime": 1, "fade": 0.1}]}
    return [{"name": "StunAfterDead"}
            ], [({"name": "Move"}, [_loop("Idle"), _loop("Move", speed=pace)]), ({"name": "IdlePose"}, [EMPTY_IDLE]),
                ({"name": "State"},
                 [EMPTY_IDLE, {"name": "Attack", "events": [_timing(IMPACT), END]}, die,
                  _loop("Stunned"),
                  _loop("BeingCaptured")])]


def _villager():
    """Nothing drives a quest giver's animator, so it goes round its gestures by itself."""
    order = (("Idle", "Wave"), ("Wave", "Rest"), ("Rest", "Talk"), ("Talk", "Idle"))
    states = [{"name": name, "clip": "Idle" if name == "Rest" else name, "transitions": [{"to": following, "exitTime": 1, "fade": 0.2}]}
              for name, following in order]
    return [], [({"name": "Base"}, [*states, _loop("Move")])]


def _layer_text(header, states):
    return "    " + json.dumps(header)[:-1] + ', "states": [\n' + ",\n".join("      " + json.dumps(state) for state in states) + "\n    ]}"


def write():
    for name, (parameters, layers) in {"Hero": _hero(), "Monster": _monster(1), "Ally": _monster(ALLY_PACE), "Npc": _villager()}.items():
        text = ",\n".join(_layer_text(*layer) for layer in layers)
        asset_file(f"Animators/{name}.animator.json").write_text(
            f'{{\n  "parameters": {json.dumps(parameters)},\n  "layers": [\n{text}\n  ]\n}}\n')
