#pragma once

#include <cstdint>

#include <boost/describe/class.hpp>

namespace Tavrel::ArcadeWorld::ForCharacter {

// The saved state of one spawn group.
struct EnemySpawnerStatus {
    int id = -1;
    int EnemyCount = 0;                // members alive
    int64_t LastRespawnedTimeTick = 0; // local wall clock, in ticks of 100 ns, at which the last spawn was due
};
BOOST_DESCRIBE_STRUCT(EnemySpawnerStatus, (), (id, EnemyCount, LastRespawnedTimeTick))

// Whether one monster is alive. It is not saved.
struct EnemyStatus {
    int ID = -1;
    bool IsAlive = true;

    explicit EnemyStatus(int id = -1) : ID(id) {}
};

} // namespace Tavrel::ArcadeWorld::ForCharacter

namespace Tavrel {
using ArcadeWorld::ForCharacter::EnemySpawnerStatus;
using ArcadeWorld::ForCharacter::EnemyStatus;
} // namespace Tavrel
