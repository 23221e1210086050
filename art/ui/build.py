"""The flat art. Badges and tips are composed from the icons of the items group, which is built earlier."""
from . import badges, effects, frames, glyphs, loading, logos


def build():
    for module in (frames, glyphs, effects, logos, badges, loading):
        module.build()
