"""The terrain and its scenery, the surface that units walk on, and the minimap's picture."""
import json

import numpy as np
from shapely.geometry import Point, box

from kit import ASSETS, Mesh, asset_file, palette as P, preview_file, save_image, save_model
from kit.mesh import rotation

from . import layout, previews, terrain
from .checks import check_landmarks, check_walkable
from .geography import BRIDGE_LENGTH, WALKABLE_MARGIN, Geography, bridge_place
from .ground import ground_layers
from .landmarks import bridge, landmarks
from .outlines import areas, grown, opened, polygons, union
from .scatter import Scatter
from .themes import sea, themes

CHUNK = 32
SEA_MARGIN = 16
SEA_TINTS = {layout.GRAVEYARD: (0.6, 0.42, 0.48), layout.INFERNO: (0.9, 0.25, 0.36)}
SEA_TINT_REACH = 26
MINIMAP = "ArcadeWorld/Minimap/WorldMap"
NECK = 0.3  # half the narrowest way that the walkable surface keeps
BRIDGE_COLOURS = {
    layout.DESERT: (P.WOOD_LIGHT, P.WOOD),
    layout.GRAVEYARD: (P.WOOD, P.DEADWOOD),
    layout.SNOWFIELD: (P.WOOD_LIGHT, P.BARK),
    layout.INFERNO: (P.SLATE, P.OBSIDIAN),
}


def build():
    scenery, walkable = _make_world()
    _save_chunks(_seen_from_the_south(scenery))
    save_model("Models/Terrain/Walkable", terrain.sheet(walkable, P.WHITE, cell=16))
    furnished = scenery + previews.furnishings()
    save_image(MINIMAP, previews.from_above(furnished, 768).convert("RGB"))
    previews.from_above(furnished + terrain.sheet(walkable.difference(grown(walkable, -0.15)), P.RED, 9), 1700).save(
        preview_file("world_walkable.png")
    )
    previews.clearing_sheets(furnished)
    check_walkable(walkable)


def _make_world():
    placed_landmarks = landmarks()
    check_landmarks(placed_landmarks)
    geography = Geography(placed_landmarks)
    scatter = Scatter(geography)
    for one in placed_landmarks:
        scatter.add_landmark(one.mesh, one.at)

    parts = []
    for stage, theme in themes().items():
        lowest, raised, bare = ground_layers(geography, stage, theme)
        scatter.fill(stage, theme, bare)
        shadows, halos = (
            union(shape for shape in shapes if layout.stage_at(*shape.centroid.coords[0]) == stage)
            for shapes in (scatter.shadows, scatter.halos)
        )
        parts.append(terrain.island(geography, stage, theme, lowest, raised, shadows, halos))
    for gate in layout.GATES:
        x, z = bridge_place(gate)
        parts.append(bridge(*BRIDGE_COLOURS[gate.stage], BRIDGE_LENGTH).move(x, 0, z))
    parts.append(_sea(geography, scatter))

    solids = grown(union(geography.solid, scatter.solids), WALKABLE_MARGIN)
    ground = opened(geography.open.difference(solids), NECK).simplify(0.08)
    return Mesh.join(parts, scatter.meshes), _reached_from_the_start(ground)


def _reached_from_the_start(ground):
    """Without the nooks that hang on by a neck too narrow to walk, which a unit could be sent to but never reach."""
    start = Point(layout.START)
    core = next(part for part in polygons(grown(ground, -NECK)) if part.contains(start))
    return next(part for part in polygons(grown(core, NECK).intersection(ground)) if part.contains(start))


def _sea(geography, scatter):
    (x, z), reach = layout.WORLD_CENTRE, layout.WORLD_SIZE / 2 + SEA_MARGIN
    islands = union(geography.islands.values())
    shape = areas(box(x - reach, z - reach, x + reach, z + reach).difference(islands))
    scatter.float_on(shape.intersection(grown(islands, 9)), sea(), 0.06)
    water = terrain.water(shape, islands, sea())
    for stage, tint in SEA_TINTS.items():
        coast = geography.islands[stage].convex_hull
        distances = np.array([coast.distance(Point(x, z)) for x, _, z in water.positions])
        depth = np.clip(1 - distances / SEA_TINT_REACH, 0, 1)[:, None] ** 2
        water = water.replace(colours=water.colours * (1 + (np.array((*tint, 1)) - 1) * depth))
    return water


def _seen_from_the_south(mesh):
    """Drops the faces that the game's camera, which never turns, cannot see."""
    sight_lines = np.array([rotation(pitch, yaw)[:, 2] for pitch in (30, 75) for yaw in (-40, 0, 40)])
    return mesh.keep((mesh.flat().normals[::3] @ sight_lines.T).min(axis=1) < 0)


def _save_chunks(scenery):
    for stale in (ASSETS / "Models" / "Terrain").glob("Chunk_*.glb"):
        stale.unlink()
    corner = np.array(layout.WORLD_CENTRE) - layout.WORLD_SIZE / 2
    last = layout.WORLD_SIZE // CHUNK
    squares = np.clip((scenery.centres[:, ::2] - corner) // CHUNK, 0, last).astype(int)
    children = []
    for column, row in np.unique(squares, axis=0):
        name = f"Chunk_{column}_{row}"
        save_model(f"Models/Terrain/{name}", scenery.keep((squares == (column, row)).all(axis=1)))
        children.append({"name": name, "components": {"MeshRenderer": {"model": f"Models/Terrain/{name}"}}})
    children.append({"name": "Walkable", "components": {"NavSurface": {"_model": "Models/Terrain/Walkable"}}})
    lines = ",\n".join("    " + json.dumps(child) for child in children)
    asset_file("World/Scenery.template.json").write_text(
        f'{{\n  "name": "Scenery",\n  "children": [\n{lines}\n  ]\n}}\n'
    )
    print(f"{scenery.triangle_count} triangles in {len(children) - 1} chunks")
