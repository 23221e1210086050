"""Where outputs go."""
import pathlib

ROOT = pathlib.Path(__file__).resolve().parents[2]
ASSETS = ROOT / "assets"
PREVIEWS = ROOT / "build" / "art"


def asset_file(name):
    return _prepared(ASSETS / name)


def preview_file(name):
    return _prepared(PREVIEWS / name)


def _prepared(path):
    path.parent.mkdir(parents=True, exist_ok=True)
    return path
