#pragma once

#include <cstdint>

#include <boost/describe/class.hpp>

namespace Tavrel::Chest {

// The saved state of one nest.
struct ChestSpawnerStatus {
    int id = -1;                       // stays -1: the record's map key names the nest
    int SpawnedChestID = -1;           // the egg lying in the nest, or -1
    int64_t RespawnFinishTimeTick = 0; // local wall clock, in ticks of 100 ns, from which the next egg may appear
    int NextChestIndex = 0;            // position in the nest's respawn order

    bool IsChestSpawned() const { return SpawnedChestID != -1; }
};
BOOST_DESCRIBE_STRUCT(ChestSpawnerStatus, (),
                      (id, SpawnedChestID, RespawnFinishTimeTick, NextChestIndex, IsChestSpawned))

} // namespace Tavrel::Chest

namespace Tavrel {
using Chest::ChestSpawnerStatus;
} // namespace Tavrel
