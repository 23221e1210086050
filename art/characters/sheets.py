"""Contact sheets of the cast as the game's camera sees it."""

import numpy as np
from items import pickups, weapons
from kit import Mesh, contact_sheet, render

from .people import hero_bag

GAME_PITCH = 52
STRIP = (0, 0.14, 0.3, 0.36, 0.5, 0.68, 0.85, 1)
MONSTER_POSES = (("Move", 0.2), ("Attack", 0.36), ("Attack", 0.5), ("Die", 1))
WEAPON_OF_CLIP = {"Pistol": 105, "LongGun": 106, "Bow": 103, "Blade": 102, "Stab": 1003, "Slash": 102, "Backslash": 102, "Smash": 102}


def _snapshot(character, mesh, clip, t, yaw=215, size=160):
    low, high = character.mesh.bounds
    span = 1.6 * max(*(high - low), 1.1)
    return render(character.rig.posed(mesh, character.clips[clip].pose(t)), (size, size), (0, span * 0.24, 0), yaw, GAME_PITCH, height=span)


def _equipped(hero, clip):
    """The hero's mesh with what would hang from his sockets during the clip."""
    axe, pickaxe = map(weapons.in_hand, weapons.tools().values())
    things = {"BackSocket": hero_bag(), "AxeSocket": axe, "PickSocket": pickaxe, "BallSocket": pickups.catching_ball()}
    things |= {"WeaponSocket": weapons.in_hand(weapons.arsenal()[number][1]) for word, number in WEAPON_OF_CLIP.items() if word in clip}
    if clip == "Carry":
        things["CarrySocket"] = pickups.eggs()["Egg_Meadow"].scale(0.8)
    return Mesh.join(hero.mesh, (thing.move(*hero.figure.at(socket)).bone(socket) for socket, thing in things.items()))


def draw(cast, monsters, faces):
    contact_sheet("characters", {name: character.posed() for name, character in cast.items()}, 200, 9, pitch=GAME_PITCH, yaw=195)
    contact_sheet("character_faces", faces, 128, 11)
    hero = cast["Hero"]
    for page, clips in enumerate(np.array_split(list(hero.clips), 2), start=1):
        meshes = {clip: _equipped(hero, clip) for clip in clips}
        contact_sheet(f"hero_clips_{page}",
                      {f"{clip} {t}": _snapshot(hero, meshes[clip], clip, t, 235, 125)
                       for clip in clips for t in STRIP}, 125, 16)
    poses = {
        f"{name[2:14]} {clip[0]} {t}": _snapshot(cast[name], cast[name].mesh, clip, t, size=125)
        for name in monsters for clip, t in MONSTER_POSES
    }
    contact_sheet("monster_clips", poses, 125, 16)
