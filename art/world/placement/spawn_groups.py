"""The spawn groups. Each is named after its row of the spawn-group table."""
from .. import layout
from .writer import placed, write_template


def build():
    write_template("World/SpawnGroups", [_group(group) for group in layout.SPAWN_GROUPS])


def _group(group):
    is_elite = group.monster.endswith(("_Elite", "_Boss"))
    fields = {
        "_enemyOrigin": f"@ArcadeWorld/Enemy/{group.monster}",
        "_maxSpawnCount": group.count,
        "_boundaryDistance": group.radius,
    }
    base = "ArcadeWorld/SpawnGroup/" + ("EliteSpawnGroup" if is_elite else "SpawnGroup")
    return placed(group.key, base, group.at, components={"EnemySpawnGroup": fields})
