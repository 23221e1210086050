"""The shapes, colours, rigs and exporters that all of the game's art shares."""
from . import palette
from .gltf import save_model
from .mesh import Mesh
from .paths import ASSETS, PREVIEWS, asset_file, preview_file
from .render import contact_sheet, outlined, render, render_icon, save_image
from .rig import Clip, Rig
from .shapes import boulder, box, capsule, cone, cylinder, lathe, polygon, prism, sphere, star, torus, tube
