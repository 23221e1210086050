"""The templates that put the game's objects into the world: one for each module of world/placement/."""
import importlib
import pkgutil

from world import placement


def build():
    for found in pkgutil.iter_modules(placement.__path__):
        module = importlib.import_module(f"{placement.__name__}.{found.name}")
        if hasattr(module, "build"):
            module.build()
