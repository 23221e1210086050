"""The flat art. Badges are composed from the icons of the items group, which is built earlier."""
from . import badges, effects, frames, glyphs, logos


def build():
    for module in (frames, glyphs, effects, logos, badges):
        module.build()
