/*
 * Records gains by comparing snapshots. Achievements describes the account as strings such as
 * "level 3", so a rise shows up as a string not seen before. The constructor keeps the first
 * snapshot without a note; Observe compares later ones against it, notes what is new and restarts
 * the time since the last gain.
 */
#include "drive/autoplay/timeline.h"

#include "common/account/ability_manager.h"
#include "common/account/user_data_manager.h"
#include "drive/autoplay/survey.h"
#include "drive/driver.h"
#include "engine/core/enum_names.h"
#include "engine/core/time.h"
#include "guidance/quests/quest_manager.h"
#include "progression/allies/ally_manager.h"
#include "progression/weapons/weapon_manager.h"
#include "world/world_manager.h"

#include <fmt/core.h>

namespace Drive {

using namespace Tavrel;

Timeline::Timeline() : _known(Achievements()), _lastGainAt(Time::Now()) {}

void Timeline::Observe() {
    _lowestHpRate = std::min(_lowestHpRate, Survey::Hero().HpRate());
    for (const std::string& achievement : Achievements()) {
        // The insertion is both the test and the record, so each string is noted once at most.
        if (!_known.insert(achievement).second)
            continue;
        // The exchange starts the low mark again at full health, so a quest's note covers the time
        // since the last such note.
        if (achievement.starts_with("quest"))
            Note(fmt::format("gained {}, lowest hp {:.0f}%", achievement, std::exchange(_lowestHpRate, 1) * 100));
        else
            Note("gained " + achievement);
        _lastGainAt = Time::Now();
    }
}

double Timeline::SecondsSinceGain() const {
    return Time::Now() - _lastGainAt;
}

void Timeline::Note(const std::string& text) {
    const auto seconds = static_cast<long>(Time::Now());
    // 125 seconds are written as 2:05.
    fmt::print(stderr, "timeline {}:{:02} {}\n", seconds / 60, seconds % 60, text);
}

std::set<std::string> Timeline::Achievements() {
    std::set<std::string> all{fmt::format("level {}", UserDataManager::Level()),
                              fmt::format("stage {}", WorldManager::UnlockedStage())};
    for (const int id : Need(QuestManager::CompletedQuestList(), "the quest record is missing"))
        all.insert(fmt::format("quest {}", id));
    // An ability adds nothing until it passes level 1.
    for (const auto& [ability, level] : Need(AbilityManager::GetAllAbilityLevel(), "the ability record is missing"))
        if (level > 1)
            all.insert(fmt::format("{} {}", EnumName(static_cast<E_AbilityType>(ability)), level));
    for (const auto& [id, status] : AllyManager::OwnList())
        all.insert(fmt::format("ally {}", id));
    for (const auto& [id, status] : WeaponManager::OwnList())
        all.insert(fmt::format("weapon {}", id));
    return all;
}

} // namespace Drive
