"""Makes every character's model and face icon, the animator controllers, measures.json and the contact sheets."""

import json
import pathlib

import numpy as np
from items.build import bold_icon
from kit import save_image, save_model

from . import beasts, controllers, oddities, people, sheets, warriors
from .hero_motions import hero_clips
from .motions import monster_clips, villager_clips

MONSTERS = {
    "CH_Lamb": beasts.lamb,
    "CH_Chicken": beasts.chicken,
    "CH_Rabbit": beasts.rabbit,
    "CH_Cat": beasts.cat,
    "CH1_Slime_Elite": oddities.slime_king,
    "CH_Penguin": beasts.penguin,
    "CH_YellowPanda": beasts.yellow_panda,
    "CH_Fox": beasts.fox,
    "CH1_Mushroom": oddities.mushroom,
    "CH2_Spider": oddities.spider,
    "CH_Stingray": oddities.stingray,
    "CH_Deer": beasts.deer,
    "CH2_Spider_Elite": oddities.spider_queen,
    "CH_Dino": beasts.dino,
    "CH2_Cactus": oddities.cactus,
    "CH2_Goblin": warriors.goblin,
    "CH2_Golem_Elite": oddities.sand_golem,
    "CH3_Pumpkin": oddities.pumpkin,
    "CH3_Ghost": oddities.ghost,
    "CH3_Wood_Elite": oddities.haunted_tree,
    "CH3_Skeleton": warriors.skeleton,
    "CH3_Skeleton_Elite": warriors.skeleton_captain,
    "CH3_Golem_Boss": oddities.tomb_golem,
    "CH4_Wolf": beasts.wolf,
    "CH4_IceGoblin": warriors.ice_goblin,
    "CH4_Skeleton": warriors.frost_skeleton,
    "CH4_SnowMan_Elite": oddities.snowman,
    "CH4_IceSkeleton_Elite": warriors.ice_lich,
    "CH4_WolfMan_Elite": beasts.wolf_man,
    "CH5_HellDog": beasts.hell_dog,
    "CH5_Orc": warriors.orc,
    "CH5_Devilknight": warriors.devil_knight,
    "CH5_HellDog_Elite": beasts.hell_dog_elite,
    "CH5_SkullGoblin_Elite": warriors.skull_goblin,
    "CH5_PigKing_Elite": warriors.pig_king,
    "CH5_Devil_Boss": warriors.devil_lord,
}
MODELS = "Models/Characters/"
FACES = "ArcadeWorld/EnemyFace/Face_"
HEAD_JOINTS = ("Head", "Eyes", "Ear_L", "Ear_R")


class Character:
    """A finished figure with its clips."""

    def __init__(self, figure, clips_of):
        self.figure, self.mesh, self.rig = figure, figure.mesh(), figure.rig()
        self.clips = {name: figure.clip(name, *entry) for name, entry in clips_of(figure).items()}

    def posed(self, clip="Idle", t=0.0):
        return self.rig.posed(self.mesh, self.clips[clip].pose(t))

    def face_icon(self):
        """The head alone and uncropped, so that the icon suits a frame of any shape; those who are mostly head show whole."""
        if self.figure.fall == "flat":
            return bold_icon(self.posed(), yaw=200, pitch=38)
        return bold_icon(self.mesh.keep(np.isin(self.mesh.bones[::3, 0], HEAD_JOINTS)), yaw=194, pitch=10)

    def measures(self):
        low, high = self.figure.trunk_bounds()
        centre, radius = self.figure.face()
        standing = self.posed()
        return {
            "rig": self.figure.rig_name, "height": round(standing.bounds[1][1], 2), "radius": round(
                (high - low)[[0, 2]].mean() / 2 * self.figure.size, 2),
            "centre": [0, round((max(low[1], 0) + high[1]) / 2 * self.figure.size, 2),
                       0], "muzzle": np.round(centre + (0, -0.3 * radius, radius), 2).tolist(), "attack": self.figure.attack,
            "walkSpeed": self.figure.walk_speed, "triangles": self.mesh.triangle_count
        }


def _write_measures(cast):
    rows = ",\n".join(f"  {json.dumps(name)}: {json.dumps(character.measures())}" for name, character in cast.items())
    pathlib.Path(__file__).with_name("measures.json").write_text("{\n" + rows + "\n}\n")


def assemble():
    cast = {"Hero": Character(people.hero(), hero_clips)}
    cast |= {name: Character(make(), villager_clips) for name, make in people.VILLAGERS.items()}
    return cast | {name: Character(make(), monster_clips) for name, make in MONSTERS.items()}


def build():
    cast = assemble()
    faces = {name: character.face_icon() for name, character in cast.items()}
    for name, character in cast.items():
        save_model(MODELS + name, character.mesh, character.rig, list(character.clips.values()))
        save_image(FACES + name, faces[name])
    save_model(MODELS + "HeroBag", people.hero_bag())
    controllers.write()
    _write_measures(cast)
    sheets.draw(cast, MONSTERS, faces)
