#pragma once

#include "engine/scene/routine.h"
#include "foundation/namespaces.h"

namespace Tavrel::Common {

// Brings up the save records, the pools and the managers, once for the process, before the game scene starts.
class ProgramLoader {
public:
    // Does all its work in its first step, and ends a frame later.
    static Routine Co_Load();

    static void LoadDatas();
    static void LoadPools();
    static void InitSingletons();

private:
    static inline bool _isLoaded = false;
};

} // namespace Tavrel::Common

namespace Tavrel {
using Common::ProgramLoader;
} // namespace Tavrel
