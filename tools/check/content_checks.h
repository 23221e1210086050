#pragma once

// The rules that the game's code assumes of its tables, templates and scene, a source file to a subject. Each needs the
// tables loaded, logs an error for every rule broken and returns how many things it looked at.
namespace Check {

// Those that the code loads by a fixed path, often only when they are first needed.
int CheckNamedTemplates();
// Monsters and allies.
int CheckMonsters();
// Bullets, effects, sound names and the events of the units' clips.
int CheckBattle();
// Weapons, upgrades, slots, eggs and their rewards.
int CheckCollections();
// Abilities, experience and stages.
int CheckProgress();
int CheckQuests();
// Every kind of resource has its piece and icon, and every price can be paid from a renewable source.
int CheckEconomy();
// What must stand in the game scene.
int CheckPlacement();
// Every place can be walked to, and no gate or lock can be walked round.
int CheckWalking();

} // namespace Check
