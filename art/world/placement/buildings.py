"""World/Buildings: the camp's three buildings. Their prices are in their own templates."""
from .. import layout
from .writer import placed, position, write_template

# How much more ground than its model a building keeps the hero off: the body is wider than the walkable surface's
# clearance, and the navigation mesh rounds the edge of a hole a little way into it.
BLOCKER_MARGIN = 0.15


def _parts(building):
    """Where the parts that only this building has stand."""
    def spot(at):
        return {"position": position(at, origin=building.at)}

    if building.name == "Bonfire":
        return {
            "Flame": {"position": layout.BONFIRE_FLAME},
            "GuideSpot": spot(layout.GUIDE_AT_BONFIRE),
            "Zone": spot(layout.HOME_PLACE),
            "ChestSpot": spot(layout.HOME_CHEST),
            "Lid": {"position": layout.HOME_CHEST_HINGE},
        }
    if building.name == "Smithy":
        return {"EggSpot": {"position": layout.SMITHY_EGG}, "Zone": spot(building.purchase_place)}
    return {}


def _blocker(building):
    if building.ground is None:
        return {"_radius": building.radius + BLOCKER_MARGIN}
    west, south, east, north = building.ground
    size = [round(east - west + 2 * BLOCKER_MARGIN, 2), 2, round(north - south + 2 * BLOCKER_MARGIN, 2)]
    return {"_size": size, "_center": [round((west + east) / 2, 2), 0, round((south + north) / 2, 2)]}


def _building(building):
    component = "BonFire" if building.name == "Bonfire" else building.name
    return placed(
        building.name,
        f"ArcadeWorld/Buildings/{building.name}",
        building.at,
        components={component: {"_unlockingTutoProgress": building.unlock_step}, "NavObstacle": _blocker(building)},
        overrides={"PurchasePlace": {"position": position(building.purchase_place, origin=building.at)}, **_parts(building)},
    )


def build():
    write_template("World/Buildings", map(_building, layout.BUILDINGS))
