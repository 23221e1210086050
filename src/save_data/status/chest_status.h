#pragma once

#include <cstdint>

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

namespace Tavrel::Chest {

enum class E_ChestOpenState : int { Unknown = -1, Idle = 0, Revealing = 1, RevealComplete = 2 };
BOOST_DESCRIBE_ENUM(E_ChestOpenState, Unknown, Idle, Revealing, RevealComplete)

// One occupied chest slot. Its times are the local wall clock in ticks of 100 ns.
struct ChestStatus {
    // The saved form names the fields themselves, not these.
    static constexpr const char* KEY_ID_CHEST = "id_c";
    static constexpr const char* KEY_SLOT_INDEX = "slot";
    static constexpr const char* KEY_STATE = "state";
    static constexpr const char* KEY_REVEAL_TIME_SEC = "t_rvl";
    static constexpr const char* KEY_REVEAL_START_TIME_TIC = "t_stt";
    static constexpr const char* KEY_REVEAL_FINISH_TIME_TIC = "t_fin";

    int ID_Chest = -1;
    int SlotIndex = -1;
    E_ChestOpenState State = E_ChestOpenState::Revealing;
    int RevealTimeSec = -1;
    int64_t RevealStartTimeTick = -1;
    int64_t RevealFinishTimeTick = -1;
};
BOOST_DESCRIBE_STRUCT(ChestStatus, (),
                      (ID_Chest, SlotIndex, State, RevealTimeSec, RevealStartTimeTick, RevealFinishTimeTick))

} // namespace Tavrel::Chest

namespace Tavrel {
using Chest::ChestStatus;
using Chest::E_ChestOpenState;
} // namespace Tavrel
