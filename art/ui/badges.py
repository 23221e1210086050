"""Ability and quest icons: a rendered item or a glyph, often with a small mark in the corner."""
from .glyphs import icon_picture

WEAPON = "ArcadeWorld/Weapon/Textures/Weapon_"
ITEM = "UserCurrency/"
GLYPH = "UI/Sprites/Icon_"

ABILITIES = {
    "Power": [GLYPH + "Swords"],
    "Cargo": [GLYPH + "Bag"],
    "MoveSpeed": [GLYPH + "Boot"],
    "Hp": [GLYPH + "Heart"],
    "Crit_Rate": [GLYPH + "Target"],
    "Mastery_MainWeapon": [GLYPH + "Sword", GLYPH + "Star"],
    "Mastery_SubWeapon": [WEAPON + "2003", GLYPH + "Star"],
    "WeaponTech": [GLYPH + "Anvil", GLYPH + "ArrowUp"],
    "WeaponTech_1": [GLYPH + "Fist"],
    **{f"WeaponTech_{level}": [f"{WEAPON}{100 + level}"] for level in range(2, 7)},
    "AttackSpeed": [GLYPH + "Sword", GLYPH + "Bolt"],
    "MonsterBallCount": [GLYPH + "MonsterBall", GLYPH + "PlusGreen"],
    "MonsterBallPower": [GLYPH + "MonsterBall", GLYPH + "Bolt"],
}

QUESTS = {
    "Unknown": [GLYPH + "Question"],
    "GatherStone": [GLYPH + "PowerStone_2"],
    "Build": [GLYPH + "Hammer"],
    "Kill": [GLYPH + "Swords"],
    "Collect": [GLYPH + "Bag"],
    "Upgrade": [GLYPH + "ArrowUp"],
    "Weapon_Get": [GLYPH + "Sword", GLYPH + "PlusGreen"],
    "Build_SpecificBuilding": [GLYPH + "Home", GLYPH + "Hammer"],
    "GetTreasureBox": [ITEM + "Egg_Meadow", GLYPH + "Home"],
    "Quest_Receive": [GLYPH + "Scroll", GLYPH + "QuestNew"],
    "Quest_Finish": [GLYPH + "Scroll", GLYPH + "Check"],
    "Kill_Elite": [GLYPH + "Skull", GLYPH + "Crown"],
    "Weapon_Equip": [GLYPH + "Sword", GLYPH + "Check"],
    "OpenTreasureBox": [ITEM + "Egg_Meadow", GLYPH + "Star"],
    "Ally_Get": [GLYPH + "MonsterBall"],
    "Ally_Equip": [GLYPH + "Paw", GLYPH + "Check"],
    "Build_BonFire": [GLYPH + "Campfire"],
    "Build_Smithy": [GLYPH + "Anvil"],
    "Guide_AcquireTutoDagger": [WEAPON + "1003"],
}


def _compose(subject, mark=None):
    if mark is None:
        return icon_picture().place(subject, 50, 50, 100)
    return icon_picture().place(subject, 46, 46, 92).place(mark, 74, 74, 52)


def build():
    for folder, icons in (("UI/Ability", ABILITIES), ("Quest/Icon", QUESTS)):
        for name, sources in icons.items():
            _compose(*sources).save(f"{folder}/{name}")
