"""ArcadeWorld/Minimap/Legend: the names of the stages and the camp's mark, laid over the minimap's picture."""
from .. import layout
from .writer import write_template

PICTURE_SIZE = 456


def _on_picture(at):
    return [round((at[axis] - layout.WORLD_CENTRE[axis]) * PICTURE_SIZE / layout.WORLD_SIZE) for axis in (0, 1)]


def _stage_name(stage, name):
    places = [clearing.at for clearing in layout.CLEARINGS.values() if layout.stage_at(*clearing.at) == stage]
    middle = [sum(axis) / len(places) for axis in zip(*places)]
    if stage == layout.MEADOW:
        middle[1] += 14  # clear of the camp
    return {
        "name": name,
        "base": "UI/Kit/Label",
        "components": {"RectTransform": {"_position": _on_picture(middle)}, "Text": {"_text": name, "_fontSize": 21}},
    }


def build():
    camp = {
        "name": "Camp",
        "base": "UI/Kit/Icon",
        "components": {
            "RectTransform": {"_position": _on_picture(layout.HOME_PLACE), "_size": 32},
            "Image": {"_sprite": "UI/Sprites/Icon_Campfire"},
        },
    }
    write_template("ArcadeWorld/Minimap/Legend", [*(_stage_name(*entry) for entry in layout.STAGE_NAMES.items()), camp])
