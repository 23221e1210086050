#pragma once

#include "drive/autoplay/menus.h"
#include "drive/autoplay/survey.h"

namespace Drive {

// What the autoplayer does in the field. An errand goes a short way toward its end and returns, so that the choice of
// what to do can be made afresh; it is false when nothing can be done about it for now.
class Errands {
public:
    Errands(Controls& controls, Menus& menus) : _controls(controls), _menus(menus) {}

    // Stops short when the hero dies, a screen opens or the time is up. True on arriving.
    bool WalkTo(Engine::Vec3 place, float within = 0.6F, double limitSeconds = 90);
    // Walks out of the zone first if the hero is in it, since zones notice only the entering.
    bool Enter(Engine::Vec3 zone);

    bool GoHome();
    bool Gather(Tavrel::E_StackableItemType kind, int amountWanted);
    bool Hunt(Tavrel::EnemySpawnGroup* group);
    bool Catch(int monsterId);
    bool Build(int buildingId);
    // Opens the smithy's screen and leaves it open.
    bool VisitSmithy();
    bool FetchEgg();
    bool HatchEgg();

private:
    bool Follow(const std::vector<Engine::Vec3>& corners, float within, double deadline);
    void LeanAside(Engine::Vec3 place, int side);
    bool TakeShortCut(Engine::Vec3 place);
    bool PickUpPieces();
    void Harvest(Tavrel::HarvestableObject& source);
    void Fight(Tavrel::Enemy& monster);
    void Throw(Tavrel::Enemy& monster);

    Controls& _controls;
    Menus& _menus;
};

} // namespace Drive
