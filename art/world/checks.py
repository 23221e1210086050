"""Refuses a world in which something cannot be reached, or can be reached too early."""
from shapely.geometry import Point, box

from . import layout
from .geography import footprint
from .outlines import disc, grown, placed, polygons, union

HERO_RADIUS = 0.5

# What each of the tutorial's steps lets the hero into; None is the start.
OPENED_BY_STEP = {
    None: ["glade", "camp"],
    "KillSheep": ["pasture", "fold"],
    "PickStone": ["quarry"],
    "CaptureChicken": ["coop", "field"],
    "CaptureRabbit": ["warren"],
}


def _reachable(walkable, locks=(), gates=(), radius=0.1):
    bars = [placed(box(-layout.LOCK_WIDTH / 2, -0.1, layout.LOCK_WIDTH / 2, 0.1), lock.at, lock.yaw) for lock in locks]
    bars += [placed(box(-layout.GATE_WIDTH / 2, -0.1, layout.GATE_WIDTH / 2, 0.1), gate.at) for gate in gates]
    return next(
        part
        for part in polygons(grown(walkable.difference(union(bars)), -radius))
        if part.contains(Point(layout.START))
    )


def _clearings_in(ground):
    return {name for name, clearing in layout.CLEARINGS.items() if ground.intersects(disc(clearing.at, 1))}


def _faults(walkable):
    everywhere = _reachable(walkable, radius=HERO_RADIUS)
    for at in layout.spots() + [one.at for one in layout.HARVESTABLES]:
        if not everywhere.contains(Point(at)):
            yield f"{at} cannot be walked to"
    for group in layout.SPAWN_GROUPS:
        if not everywhere.contains(disc(group.at, group.radius)):
            yield f"{group.key} can spawn off the walkable ground"

    shut, expected = layout.LOCKS, set()
    for step, clearings in OPENED_BY_STEP.items():
        shut = [lock for lock in shut if lock.step != step]
        expected.update(clearings)
        if wrong := _clearings_in(_reachable(walkable, locks=shut)) ^ expected:
            yield f"at step {step} the locks are wrong about {sorted(wrong)}"

    for stage in layout.STAGE_NAMES:
        expected = {name for name, clearing in layout.CLEARINGS.items() if layout.stage_at(*clearing.at) <= stage}
        if (
            wrong := _clearings_in(_reachable(walkable, gates=[gate for gate in layout.GATES if gate.stage > stage]))
            ^ expected
        ):
            yield f"in stage {stage} the gates are wrong about {sorted(wrong)}"


def _refuse(faults):
    if faults := list(faults):
        raise SystemExit("\n".join(faults))


def check_walkable(walkable):
    _refuse(_faults(walkable))


def check_landmarks(landmarks):
    places = layout.fixtures() + [(one.at, 0.8) for one in layout.HARVESTABLES]
    grounds = [(footprint(one.mesh, one.at), one.at) for one in landmarks]
    _refuse(
        f"the landmark at ({x:.1f}, {z:.1f}) stands on {at}"
        for ground, (x, z) in grounds
        for at, radius in places
        if ground.intersects(disc(at, radius))
    )
