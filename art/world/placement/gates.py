"""World/Gates: the gate into each stage after the first."""
from .. import layout
from .writer import placed, write_template

DOOR_DEPTH = 0.5


def _gate(gate):
    stage = layout.STAGE_NAMES[gate.stage]
    return placed(
        f"Gate_{stage}",
        "ArcadeWorld/Gates/Gate",
        gate.at,
        components={"StageBlocker": {"_targetStage": gate.stage}},
        overrides={
            "Frame": {"components": {"MeshRenderer": {"model": f"Models/Buildings/Gate_{stage}"}}},
            "Door": {"components": {"MeshRenderer": {"model": f"Models/Buildings/GateDoor_{stage}"}}},
            "Blocker": {"components": {"NavObstacle": {"_size": [layout.GATE_WIDTH, 2, DOOR_DEPTH]}}},
        },
    )


def build():
    write_template("World/Gates", map(_gate, layout.GATES))
