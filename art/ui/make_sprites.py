"""Draws every sprite that needs no model."""

import effects
import frames
import glyphs
import logos

for module in (frames, glyphs, effects, logos):
    module.make()
