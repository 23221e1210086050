"""Writes the templates that place objects in the world. Plain Python with no dependencies."""
import json
import pathlib

ASSETS = pathlib.Path(__file__).resolve().parents[3] / "assets"
NOTICE = "Made by art/make placement from art/world/layout.py."


def position(at, height=0, origin=(0, 0)):
    """[x, y, z] of a place (x, z), as seen from an unturned parent that stands at `origin`."""
    return [round(at[0] - origin[0], 2), height, round(at[1] - origin[1], 2)]


def placed(name, base, at, **members):
    """One object; `members` are its further keys, such as components or overrides."""
    return {"name": name, "base": base, "position": position(at), **members}


def write_template(resource_path, children, abstract=False):
    """A template that holds these objects, one to a line. One that refers to objects outside itself is abstract."""
    lines = ",\n".join("    " + json.dumps(child) for child in children)
    file = ASSETS / f"{resource_path}.template.json"
    file.parent.mkdir(parents=True, exist_ok=True)
    mark = '  "abstract": true,\n' if abstract else ""
    file.write_text(f'{{\n  "//": "{NOTICE}",\n{mark}  "children": [\n{lines}\n  ]\n}}\n')
