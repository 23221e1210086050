#pragma once

namespace Check {

// Loads the data tables as the start-up does, checks their cells and keys, and returns how many there were.
int LoadTables();
// The build settings and the tuning asset.
int CheckSettings();

} // namespace Check
