#pragma once

#include "drive/autoplay/errands.h"
#include "drive/autoplay/timeline.h"
#include "guidance/quests/quest_instance.h"

namespace Drive {

struct Goal {
    std::function<bool()> isReached;
    // When given, the autoplayer heads for this stage as soon as its gate is open.
    std::optional<int> stage;
};

// Plays the game as a diligent player would, following the quests. It may read anything, but acts only through the
// pointer and by waiting. It works out what to do from the game as it stands, so it can take over from any save.
class Autoplayer {
public:
    // Boots if need be and plays until the goal holds. Throws DriveError when it gets nowhere.
    static void Play(Driver& driver, const Goal& goal);

    static bool IsGameFinished();

private:
    Autoplayer(Driver& driver, const Goal& goal);

    void Act();
    void Recover();
    bool Housekeep();
    bool HeadForStage();
    bool FollowQuests();
    bool FollowSideQuests();
    bool Pursue(const Tavrel::Quest::QuestInstance& quest);
    bool Train();
    bool Train(Tavrel::E_AbilityType ability);
    bool GainExperience();

    Controls _controls;
    Menus _menus{_controls};
    Errands _errands{_controls, _menus};
    Timeline _timeline;
    std::optional<int> _stage;
    // The count of upgrades to reach before going back to what killed the hero.
    int _upgradesWanted = 0;
    int _questsAtLastUnloading = 0;
};

} // namespace Drive
