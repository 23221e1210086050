#pragma once

namespace Testing {

// The highest level of the game's experience table and the experience that it needs. It is read from the table's file,
// so that a test may store a game at that level before the game has loaded its tables.
struct HighestLevel {
    int level = 1;
    int experience = 0;

    static HighestLevel OfTheTable();
};

} // namespace Testing
