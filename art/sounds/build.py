"""Every sound effect. Those in Sound/SFX are played by name; a bullet's start sound is loaded from SFX."""
import wave

import numpy as np

from kit import asset_file

from .synth import (RATE, bell, horn, marimba, mastered, metal, mix, noise, note, room, run, sparkle, struck, swish, thump,
                    tone, wood)

# Loudness in dB: the more often a sound is heard, the quieter it is.
FAINT, FREQUENT, NORMAL, FANFARE = -28, -22, -19, -17


def step(pitch, seed):
    return mix(0.7 * thump(pitch, 0.07), noise((pitch * 9, pitch * 5), 0.09, attack=0.006, seed=seed))


def cut(pitch, seed):
    return mix(thump(pitch / 9), 0.9 * noise((pitch * 2.4, pitch), 0.13, seed=seed), 0.22 * metal(pitch, 0.18))


def shot(pitch, length, seed):
    return mix(thump(pitch, length), 1.3 * noise((pitch * 20, pitch * 5, pitch * 3), length, 0.9, decay=7, seed=seed))


def pop(pitch, length=0.08):
    return tone((pitch * 0.55, pitch, pitch * 1.12), length, (1, 0.15), decay=3.5)


def chord(voice, semitones, length):
    return run(voice, semitones, 0.008, length) / len(semitones) ** 0.5


def footsteps():
    return {f"Foley_FootStep{i + 1}": step(pitch, i) for i, pitch in enumerate((115, 135, 100))}


def attacks():
    return {
        "BA_Dagger1": swish((1800, 4200, 2600), 0.12, 1),
        "BA_Dagger2": swish((3800, 2800, 1500), 0.13, 2),
        "BA_Dagger3": swish((1400, 2600, 4600), 0.15, 3),
        "BA_Sword1": swish((600, 2000, 900), 0.22, 4),
        "BA_Sword2": swish((1700, 1300, 450), 0.22, 5),
        "BA_Sword3": swish((420, 1100, 1900), 0.25, 6),
        "BA_MorningSstar": mix(swish((220, 650, 240), 0.34, 7), *[(0.045 * i, 0.1 * metal(2100 + 260 * i, 0.07)) for i in range(3)]),
        "BA_CrossBow": mix(0.6 * wood(620, 0.05), tone((290, 215, 200), 0.18, (1, 0.7, 0.45, 0.3, 0.15)), (0.02, 0.4 * swish((3200, 1600), 0.14))),
        "BA_Gun1": shot(130, 0.2, 8),
        "BA_Gun2": shot(165, 0.16, 9),
        "BA_MagicWand": mix(tone((620, 1500, 1900), 0.26, (1, 0.2), 0.02, 3.5, vibrato=0.05), (0.05, sparkle(0.15, 4))),
        "AbsorbItem": pop(note(0)),
        "Pay": mix(pop(note(-5), 0.06), (0.02, 0.5 * marimba(note(7), 0.09))),
    }


def hits():
    return {
        "Hit_Player": mix(thump(150, 0.16), 0.7 * noise((1300, 500), 0.08)),
        "Hit_Sword": cut(1350, 1),
        "Hit_Sword1": cut(1600, 2),
        "Hit_Sword2": cut(1150, 3),
        "Hit_Sword3": cut(1900, 4),
        "Hit_BA_Crossbow": mix(wood(340), (0.015, 0.4 * tone(190, 0.18, (1, 0.6, 0.4), vibrato=0.12))),
        "Hit_Blunt": mix(thump(110, 0.2), 0.8 * wood(250, 0.13)),
        "Hit_Wood": mix(wood(410, 0.15), 0.6 * thump(140, 0.1), (0.03, 0.25 * noise((2200, 1300), 0.12))),
        "Hit_Rock": mix(0.7 * metal(1480, 0.17), 0.6 * thump(170, 0.08), (0.04, 0.25 * wood(900, 0.05)), (0.09, 0.15 * wood(1150, 0.05))),
        "Hit_Fire": mix(thump(85, 0.25), noise((1500, 450, 250), 0.38, 1, attack=0.01)),
        "Hit_Ice": mix(0.6 * noise((4500, 2500), 0.1), *[(0.028 * i, 0.5 * metal(p, 0.13)) for i, p in enumerate((2100, 2800, 1750, 2450))]),
        "Hit_Magic": mix(tone((1400, 500), 0.2, (1, 0.3), vibrato=0.08), 0.6 * thump(160), sparkle(0.12, 3, 2)),
    }


def interface():
    return {
        "UI_Open": mix(pop(note(0)), (0.055, 0.8 * marimba(note(7), 0.18))),
        "UI_Close": mix(0.8 * marimba(note(4), 0.1), (0.055, tone((note(-1), note(-7)), 0.11, (1, 0.2)))),
        "UI_Page": mix(0.6 * swish((1300, 3200), 0.1), (0.06, 0.6 * wood(880, 0.05))),
        "UI_Weapons": mix(0.7 * swish((2000, 5000), 0.15), (0.08, 0.5 * metal(note(19), 0.32))),
        "UI_Equip": mix(wood(440, 0.07), (0.07, 0.7 * metal(note(12), 0.22))),
        "UI_UnEquip": mix(0.5 * metal(note(7), 0.1), (0.07, wood(310, 0.1))),
        "UI_Craft": mix(metal(note(7), 0.18), (0.16, metal(note(7), 0.18)), (0.32, metal(note(12), 0.4))),
        "UI_Purchase": mix(0.5 * wood(700, 0.05), *[(0.03 + 0.035 * i, 0.3 * metal(2300 + 310 * i, 0.08)) for i in range(3)],
                           (0.14, chord(bell, (12, 16, 21), 0.45))),
        "UI_Done": room(run(bell, (4, 7, 12), 0.07, 0.4)),
        "UI_LevelUp": room(mix(0.4 * tone((300, 1050), 0.2, attack=0.05, decay=1), run(marimba, (0, 4, 7, 12), 0.05, 0.2), (0.2, bell(note(16))))),
        "UI_GachaGet": room(mix(pop(note(-3), 0.1), (0.08, chord(bell, (5, 9, 12), 0.5)), (0.14, sparkle(0.2, 4, 1)))),
        "UI_ClearCargo": mix(*[(0.04 * i, 0.7 * wood(note(n), 0.08)) for i, n in enumerate((-5, -3, 0, 2, 4, 7))], (0.26, 0.8 * bell(note(12), 0.35))),
        "ItemGet": mix(0.6 * pop(note(4), 0.06), (0.04, run(bell, (9, 16), 0.07, 0.3))),
        "Heal_0": room(mix(*[(0.08 * i, tone(note(n), 0.45, (1, 0.12), 0.05, 4, 0.006)) for i, n in enumerate((0, 7, 9, 14))]), 0.35),
        "Capture_Shake": mix(wood(520, 0.07), (0.09, 0.7 * wood(430, 0.08))),
        "Capture_Fail": mix(0.8 * noise((2400, 700), 0.16), pop(note(2)), (0.1, run(marimba, (-1, -3, -8), 0.1, 0.28))),
    }


def fanfares():
    return {
        "LevelUp": room(mix(run(horn, (-5, 0, 4, 2), 0.09, 0.15), (0.38, 1.3 * chord(horn, (-5, 0, 4, 7), 0.6)), (0.4, sparkle(0.4)))),
        "AreaOpened": room(mix(thump(70, 0.4), 0.4 * swish((300, 2400), 0.4), (0.15, chord(horn, (-7, -3, 0), 0.3)),
                               (0.42, chord(horn, (-5, 0, 4), 0.7)), (0.42, 0.5 * run(bell, (12, 16, 19), 0.08, 0.5))), 0.3),
        "PortalOpen": room(mix(tone((130, 260, 784), 0.75, (1, 0.5, 0.2), 0.35, 2, 0.04), 0.5 * swish((300, 900, 3500), 0.8), (0.45, sparkle(0.35, 6, 3))), 0.35),
        "UI_GachaGet_Good": room(mix(0.7 * run(bell, (0, 2, 4, 7, 9, 12), 0.045, 0.3), (0.3, 1.3 * chord(horn, (0, 4, 7, 12), 0.7)),
                                     (0.3, 1.5 * sparkle(0.6, 10, 4))), 0.3),
        "Capture_Success": room(mix(wood(760, 0.05), (0.08, run(marimba, (7, 4, 9), 0.09, 0.2)), (0.36, chord(bell, (4, 12, 16), 0.6)), (0.4, sparkle(0.3, 5, 5)))),
        "Build": room(mix(*[(0.11 * i, wood(300 + 60 * i, 0.11)) for i in range(3)], (0.35, thump(95, 0.25)), (0.37, chord(marimba, (0, 4, 7, 12), 0.5)))),
        "Hatch": room(mix(*[(t, noise(2600, 0.035, 2.5, seed=i)) for i, t in enumerate((0, 0.09, 0.14))], (0.22, pop(note(5), 0.12)),
                          (0.32, 0.7 * run(bell, (12, 14, 19), 0.06, 0.4)))),
    }


def bullet_starts():
    return {
        "Swing": swish((500, 1300, 500), 0.17, 11),
        "Throw": mix(swish((500, 1700), 0.22, 12), 0.25 * tone((380, 820), 0.22, attack=0.06, decay=2)),
        "Fire": mix(noise((300, 1100, 600), 0.35, 1.2, attack=0.07, decay=3), 0.4 * thump(90, 0.2)),
        "Ice": mix(0.6 * swish((2200, 4800), 0.22), struck(note(23), 0.25, ((1, 0.4), (1.34, 0.3), (2.1, 0.15)))),
        "Spirit": tone((520, 1180, 880), 0.32, (1, 0.25), 0.06, 3, 0.03),
        "Breath": mix(noise((500, 1200, 900, 500), 0.7, 1.2, attack=0.12, decay=2), 0.3 * tone((110, 85), 0.6, (1, 0.7, 0.5), 0.1, 2, 0.06)),
        "Slam": mix(thump(65, 0.4), noise((700, 200, 120), 0.45, 1)),
    }


def save_sound(resource, samples):
    with wave.open(str(asset_file(resource + ".wav")), "wb") as file:
        file.setparams((1, 2, RATE, 0, "NONE", ""))
        file.writeframes(np.round(samples * 32767).astype("<i2").tobytes())


def build():
    for folder, sounds, level in (("Sound/SFX", footsteps, FAINT), ("Sound/SFX", attacks, FREQUENT), ("Sound/SFX", hits, NORMAL - 1),
                                  ("Sound/SFX", interface, NORMAL), ("Sound/SFX", fanfares, FANFARE), ("SFX", bullet_starts, FREQUENT)):
        for name, sound in sounds().items():
            save_sound(f"{folder}/{name}", mastered(sound, level))
