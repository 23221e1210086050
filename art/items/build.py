"""Items, weapons and projectiles with their icons."""
from kit import contact_sheet, render_icon, save_image, save_model

from . import pickups, projectiles, weapons

WEAPON_ICONS = "ArcadeWorld/Weapon/Textures"
CATEGORY_EMBLEMS = (1003, 1002, 2001, 104, 105, 3001, 102, 103, 106)


def bold_icon(mesh, size=128, **view):
    """Brighter and more heavily outlined than a plain render, to sit beside the drawn glyphs."""
    return render_icon(mesh.replace(colours=mesh.colours * (1.15, 1.15, 1.15, 0.9)), size, outline=size / 26, **view)


def build_pickups():
    icons = {}
    for name, (mesh, view) in pickups.pieces().items():
        if mesh.triangle_count > pickups.PIECE_TRIANGLE_LIMIT:
            raise ValueError(f"{name} has {mesh.triangle_count} triangles")
        save_model(f"Models/Items/{name}", pickups.on_ground(mesh))
        icons[f"UserCurrency/{name}"] = bold_icon(mesh, **view)
    for currency in ("Gold", "Gem"):
        icons[f"UserCurrency/icon_{currency.lower()}"] = icons[f"UserCurrency/Stackable_{currency}"]
    for name, mesh in {**pickups.eggs(), **pickups.chests()}.items():
        save_model(f"Models/Items/{name}", mesh.grounded(strength=0.3))
        icons[f"UserCurrency/{name}"] = bold_icon(mesh, 256)  # shown large when it opens
    for name, mesh in {**pickups.power_stones(), "MonsterBall": pickups.catching_ball()}.items():
        save_model(f"Models/Items/{name}", mesh)
        icons[f"UI/Sprites/Icon_{name}"] = bold_icon(mesh, yaw=185, pitch=10)
    save_model("Models/Items/GuideArrow", pickups.guide_arrow())
    return icons


def weapon_icon(category, mesh):
    if category == "CrossBow":
        mesh = mesh.turn(x=-80)  # from the side its bow would be a line
    tilt = 25 if category in ("Gun", "AssultRifle") else 45
    return bold_icon(mesh.turn(z=tilt), yaw=-12, pitch=8)


def build_weapons():
    icons = {}
    for number, (category, mesh) in weapons.arsenal().items():
        save_model(f"Models/Weapons/Weapon_{number}", weapons.in_hand(mesh))
        icon = icons[f"{WEAPON_ICONS}/Weapon_{number}"] = weapon_icon(category, mesh)
        save_image(f"{WEAPON_ICONS}/Category/Weapon_{number}", icon)  # reward frames look there
        if number in CATEGORY_EMBLEMS:
            save_image(f"{WEAPON_ICONS}/Category/{category}", icon)
    for name, mesh in weapons.tools().items():
        save_model(f"Models/Weapons/{name}", weapons.in_hand(mesh))
        icons[f"UI/Sprites/Icon_{name}"] = weapon_icon(name, mesh)
    return icons


def build():
    icons = {**build_pickups(), **build_weapons()}
    for resource, icon in icons.items():
        save_image(resource, icon)
    shots = projectiles.projectiles()
    for name, mesh in shots.items():
        save_model(f"Models/Items/Shot_{name}", mesh)
    labelled = {resource.rsplit("/", 1)[-1]: icon for resource, icon in icons.items()}
    contact_sheet("items", {**labelled, **shots, "GuideArrow": pickups.guide_arrow()}, cell=128, columns=12, yaw=240, pitch=35)
