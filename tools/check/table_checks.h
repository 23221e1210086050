#pragma once

namespace Check {

// Loads the data tables as the start-up does, and returns how many there were.
int LoadTables();

} // namespace Check
